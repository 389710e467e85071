#!/bin/bash
# bench/startup_profile.py beside stand-ins for valgrind, strace and the
# programs it profiles: its table, under its heading, holds each program's
# instructions to first paint and in all from callgrind's dumps, the loader's
# share, and the files and bytes strace saw; the second table, each object's
# instructions; a callgrind run that fails fails it.
# Usage: startup_profile_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/tools/stand_ins.sh"

scratch "$1"
# A program ends after its first paint, saying when on the monotonic clock.
printf '#!/usr/bin/python3\nimport time\nprint("first-paint-ns", time.monotonic_ns())\n' >program
chmod +x program
# callgrind's dumps: at the quit, 300 instructions in the loader and 700 in
# the program; 500 more by the end. It ends with $CALLGRIND_CODE.
stand_in bin/valgrind valgrind 'for argument; do case $argument in --callgrind-out-file=*) out=${argument#*=} ;; esac; done
out=$(echo "$out" | sed "s/%p/$$/")
printf "summary: 1000\nob=(1) /lib64/ld-linux-x86-64.so.2\n0 300\nob=(2) /bench/program\n0 700\n" >"$out.1"
printf "summary: 500\n" >"$out"
exit "${CALLGRIND_CODE:-0}"'
stand_in bin/strace strace 'while [ "$1" != -o ]; do shift; done
printf "1 openat(AT_FDCWD, \"a\", O_RDONLY) = 3\n1 openat(AT_FDCWD, \"b\", O_RDONLY) = -1 ENOENT\n1 read(3, \"\", 4096) = 4096\n1 connect(4, {}, 110) = 0\n" >"$2"'

PATH="$PWD/bin:$PATH" python3 "$here/startup_profile.py" offscreen 2 ./program >out.txt ||
  fail "startup_profile.py failed: $(cat out.txt)"
cat out.txt
grep -q "^offscreen, medians of 2 runs for the timed columns$" out.txt || fail "no heading"
row=$(grep -m1 "^| program | [0-9]" out.txt)
# ir_first_paint, ir_all, ir_ld_so, then past the timed and loader columns
# files_opened, bytes_read, connects.
[[ "$row" == "| program | 1,000 | 1,500 | 300 | "*" | 1 | 4,096 | 1 |" ]] ||
  fail "the program's row is $row"
grep -q "^| ld-linux-x86-64.so.2 | 300 |$" out.txt && grep -q "^| program | 700 |$" out.txt ||
  fail "the objects' table lacks the loader's 300 or the program's 700"
! CALLGRIND_CODE=1 PATH="$PWD/bin:$PATH" python3 "$here/startup_profile.py" offscreen 1 ./program >/dev/null 2>&1 ||
  fail "a failed callgrind run passed"
echo "the profile's tables hold what callgrind and strace gave"
