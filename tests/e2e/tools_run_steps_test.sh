#!/bin/bash
# tools/run's steps, in a copy of it beside stand-ins for what it calls: it
# installs what the program needs, configures with the user preset a build
# tree that is not there yet (and only that), builds the program alone, and
# starts it on the display there is, or else on a virtual one, saying so.
# Usage: tools_run_steps_test.sh SCRATCH-DIR
source "$(dirname "$0")/../tools/stand_ins.sh"
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)

rm -rf "$1"
mkdir -p "$1/tools" "$1/bin"
cd "$1"
cp "$tools/run" "$tools/window.sh" tools/
stand_in tools/setup setup
# The virtual display's stand-in notes all but the script it is to run there.
printf '#!/bin/sh\necho "with-xvfb $1 $2 (its script) $4 $5 $6" >>"%s/calls"\n' "$PWD" >tools/with-xvfb
chmod +x tools/with-xvfb
stand_in bin/cmake cmake '
case "$1" in
  --preset) mkdir -p "$4" && touch "$4/CMakeCache.txt" ;;
  --build) mkdir -p "$2/src" && cp "$0.project1" "$2/src/project1" ;;
esac'
stand_in bin/cmake.project1 project1

# Runs the copy of tools/run with the build tree tree/ and the environment
# given, and fails unless it made the calls on standard input in that order.
expect_calls() {
  rm -f calls
  env "$@" PATH="$PWD/bin:$PATH" PROJECT1_BUILD_DIR=tree tools/run >stdout.txt ||
    fail "tools/run failed"
  diff -u - calls || fail "tools/run's calls are not those above, with $*"
}

build="cmake --build tree --target project1 --parallel $(nproc)"
expect_calls DISPLAY=:9 <<EOT
setup program
cmake --preset user -B tree
$build
project1
EOT
expect_calls DISPLAY=:9 <<EOT
setup program
$build
project1
EOT
expect_calls -u DISPLAY -u WAYLAND_DISPLAY <<EOT
setup program
$build
with-xvfb bash -c (its script) run tree/project1-screenshot.png tree/src/project1
EOT
diff -u - stdout.txt <<EOT || fail "tools/run did not say where the window went"

There is no display here, so project1 ran on a virtual X display (Xvfb):
its window is saved in tree/project1-screenshot.png and it was closed again. In a desktop
session tools/run, or tree/src/project1 directly, starts it to use.
EOT
echo "tools/run installed, configured only once, built and started the program"
