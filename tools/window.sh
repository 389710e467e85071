# Steps on an X display for a bash script that starts a program, waits for
# its window, photographs it and closes it: tools/run's without a display,
# and the end-to-end scenarios' (tests/e2e/lib.sh). Every wait polls for the
# state it needs and fails with a message when it does not come. Sourcing it
# sets the script's EXIT trap, which ends what it started.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs COMMAND... every tenth of a second until it succeeds, for at most
# $timeout seconds (default 10); returns 1 when it never does.
# Usage: poll COMMAND [ARGUMENT...]
poll() {
  local deadline=$((SECONDS + ${timeout:-10}))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# As poll, but fails with MESSAGE when the state never comes.
# Usage: wait_for MESSAGE COMMAND [ARGUMENT...]
wait_for() {
  local message=$1
  shift
  poll "$@" || fail "$message (waited ${timeout:-10} s)"
}

# Starts a program in the background; its pid is in $pid. Nothing started
# is left behind, however the script ends: what it started is killed, and
# then the command in $at_exit runs, for what ends otherwise.
started=()
at_exit=:
trap 'kill "${started[@]}" 2>/dev/null || true; $at_exit' EXIT
start() {
  "$@" &
  pid=$!
  remember "$pid"
}

# Adds $1 to what is killed at the end, and forgets what has ended since, so
# that no number the system has given to another process since is killed.
remember() {
  local alive=() started_pid
  for started_pid in "${started[@]}"; do
    kill -0 "$started_pid" 2>/dev/null && alive+=("$started_pid")
  done
  started=("${alive[@]}" "$1")
}

running() { kill -0 "$pid" 2>/dev/null; }

# Prints the id of the mapped window named exactly $1, if there is one.
mapped_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

window_is_up() {
  local id
  id=$(mapped_window "$1")
  [ -n "$id" ] && return
  running || fail "the program ended before showing $1"
  return 1
}

# Waits until a window named exactly $1 is mapped, and prints its id.
window() {
  wait_for "no window named $1" window_is_up "$1"
  mapped_window "$1"
}

# Waits for the program started last to end, and checks its exit code.
expect_exit() {
  local code=0
  if ! timeout=${timeout:-20} poll eval '! running'; then
    kill "$pid"
    fail "the program did not end"
  fi
  wait "$pid" || code=$?
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
  echo "exit code $code as expected"
}

# Saves a screenshot of window $1 as $2 once the window is painted and two
# screenshots in a row agree, so that no half-drawn frame is kept; the one
# before, $2.before.png, is kept only to show a window that never settled.
settled_screenshot() {
  local window=$1 file=$2
  rm -f "$file.before.png"
  settled() {
    import -window "$window" "$file"
    [ "$(convert "$file" -format %k info:)" -gt 1 ] && [ -e "$file.before.png" ] &&
      [ "$(compare -metric AE "$file.before.png" "$file" null: 2>&1)" = 0 ] &&
      rm "$file.before.png" && return
    mv "$file" "$file.before.png"
    return 1
  }
  timeout=${timeout:-5} wait_for "$file did not stay the same; see $(realpath "$file.before.png")" \
    settled
}
