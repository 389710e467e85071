#!/bin/bash
# cmake/wine-in-prefix in a new prefix: until the prefix is made, Wine's
# server and a program's first start each wait for the lock beside the prefix
# (PREFIX.lock), whose folder is there by then and still empty; the first
# program boots the prefix under it and marks it made; once it is made,
# programs and the server start without the lock. The test holds the lock
# itself and watches each start wait for it in the kernel's list of locks, so
# that no race decides the outcome. Then six programs started at once in
# another new prefix, with no server before them, as tests started in
# parallel are, each run and say what they were given.
# Usage: wine_in_prefix_test.sh RUNNER SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stand_ins.sh"

runner=$1
scratch "$2"
prefix=$PWD/prefix

# The test's hold of the lock, on descriptor 9, which what it starts does not
# inherit; the lock as the kernel's list of locks names it, by its file's
# inode alone: on a stacked file system such as overlayfs the list may name
# another device than stat does.
exec 9>"$prefix.lock"
lock=":$(stat -c %i "$prefix.lock")"
waits_for_lock() { grep -q -- "-> FLOCK .*[0-9a-f]$lock " /proc/locks; }

# Nothing of Wine stays behind, however the test ends (its server ended by
# Wine's own means, not by the runner under test).
end_wine() {
  local made
  for made in prefix parallel; do
    [ ! -d "$made" ] || WINEPREFIX=$PWD/$made /usr/lib/wine/wineserver --kill 2>/dev/null || true
  done
}
at_exit=end_wine

# Runs the runner in the prefix with the arguments after $1 in the
# background; its standard output goes to $1.out, its errors to $1.err.
start_in_prefix() {
  local name=$1
  shift
  "$runner" "$prefix" "$@" 9>&- </dev/null >"$name.out" 2>"$name.err" &
  pid=$!
  remember "$pid"
}

# Waits for the start named $1, begun last, to end, and fails unless it
# succeeded and said $2 (if given).
expect_success() {
  timeout=90 poll eval '! running' || fail "$1 did not end: $(cat "$1.err")"
  wait "$pid" || fail "$1 failed: $(cat "$1.err")"
  [ $# -lt 2 ] || [ "$(tr -d '\r' <"$1.out")" = "$2" ] ||
    fail "$1 said \"$(cat "$1.out")\", not $2"
}

# Starts the runner as start_in_prefix does while the test holds the lock;
# fails unless it waits for the lock with the prefix's folder there, and
# succeeds once the lock is free.
expect_start_under_lock() {
  flock 9
  start_in_prefix "$@"
  timeout=30 wait_for "$1 did not wait for the lock of a new prefix" waits_for_lock
  [ -d "$prefix" ] || fail "$1 did not make the prefix's folder before taking the lock"
  flock -u 9
}

# Starts the runner as start_in_prefix does while the test holds the lock;
# fails if it waits for the lock.
expect_start_without_lock() {
  flock 9
  start_in_prefix "$@"
  timeout=90 poll eval '! running || waits_for_lock' || fail "$1 did not end: $(cat "$1.err")"
  ! waits_for_lock || fail "$1 waited for the lock of a prefix that is made"
  flock -u 9
}

expect_start_under_lock new-server wineserver --persistent
expect_success new-server
expect_start_under_lock first-program cmd /c echo first
expect_success first-program first
[ -e "$prefix/.made-by-wine-in-prefix" ] || fail "the prefix is not marked made after its boot"
[ -d "$prefix/drive_c" ] || fail "the boot made no drive C: in the prefix"
expect_start_without_lock program cmd /c echo again
expect_success program again
expect_start_without_lock server-killed wineserver --kill
expect_success server-killed

# Six at once, as ctest -j starts them, in a new prefix with no server.
prefix=$PWD/parallel
pids=()
for n in 1 2 3 4 5 6; do
  start_in_prefix "parallel-$n" cmd /c echo "$n"
  pids+=("$pid")
done
for n in 1 2 3 4 5 6; do
  pid=${pids[n - 1]}
  expect_success "parallel-$n" "$n"
done
echo "a new prefix was made once under its lock, and a made one is used without it"
