# For a test of a script's steps, run in a copy of it beside stand-ins for
# what it calls: each stand-in notes how it was called, one line in the file
# calls of the folder the test made it in, and then runs the shell code
# given, if any. Sourced by bash; brings tools/window.sh's fail, poll and
# wait_for.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/window.sh"

# Usage: stand_in FILE NAME [SHELL-CODE]
stand_in() {
  mkdir -p "$(dirname "$1")"
  printf '#!/bin/sh\necho "%s${*:+ $*}" >>"%s/calls"\n%s\n' "$2" "$PWD" "${3:-}" >"$1"
  chmod +x "$1"
}

# Makes the folder $1 afresh, empty, and works in it.
# Usage: scratch DIR
scratch() {
  rm -rf "$1"
  mkdir -p "$1"
  cd "$1"
}
