#!/bin/bash
# The test stages', tools/designer's and the benchmarks' steps, each script
# in a copy of the project beside stand-ins for what it calls, started from a
# folder of the project that is not its root: tools/test runs every stage in
# its order with the machine's cores, and stops at the first that fails;
# tools/test-i386 (with the machine's cores too) and tools/fuzz set up and
# run their presets; tools/test-windows builds, makes the packages and runs
# the tests around a Wine server of its own, which ends however they do;
# tools/test-package builds the package and runs each check on what it
# built, the installed program's last; tools/designer sets up, configures a
# tree that is not there yet, builds the plugin and opens the layout, or the
# file given, in Designer with the plugin, and refuses a tree without it;
# bench/run builds the benchmarks and prints every table, the X ones on a
# virtual display, with a runtime folder of its own where there is none,
# gone at the end; bench/run-windows prints the Windows start-up table under
# Wine, and bench/windows-packages the packages' sizes. None leaves a file in
# the temporary folder.
# Usage: steps_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stand_ins.sh"

scratch "$1"
cores=$(nproc)
# The stages' own defaults, unless a row sets them.
unset CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
stand_in bin/cmake cmake 'echo "  cores $CMAKE_BUILD_PARALLEL_LEVEL $CTEST_PARALLEL_LEVEL" >>"'"$PWD"'/calls"
case "$1 $2" in
  "--preset designer") mkdir -p "$4" && echo "PROJECT1_DESIGNER_PLUGIN:BOOL=ON" >"$4/CMakeCache.txt" ;;
  "--preset windows") mkdir -p build-windows && echo "set(CPACK_PACKAGE_FILE_NAME \"project1-1.0-win32\")" >build-windows/CPackConfig.cmake ;;
  "--build build"*) mkdir -p "$2/plugins" ;;
esac
[ "$*" != "${FAIL_AT:-}" ]'
# Qt's tools, Designer among them, are in qt/.
stand_in bin/qtpaths6 qtpaths6 'echo "'"$PWD"'/qt"'
stand_in qt/designer designer 'echo "  plugins $QT_PLUGIN_PATH" >>"'"$PWD"'/calls"'
mkdir -p src tmp
touch src/unit1.ui other.ui
# bench/run's tables, each noting whether it had a runtime folder.
stand_in bench/report.py report '[ -d "${XDG_RUNTIME_DIR:-}" ] && echo "  runtime" >>"'"$PWD"'/calls"'
stand_in tools/with-xvfb with-xvfb 'exec "$@"'
stand_in bin/ctest ctest '[ "$*" != "${FAIL_AT:-}" ]'
stand_in cmake/wine-in-prefix wine-in-prefix
stand_in bench/package_sizes.py package_sizes
stand_in bin/lintian lintian
for tool in setup fuzz test-i386 test-windows test-package; do
  stand_in "tools/$tool" "$tool"
done
stand_in tools/package package 'mkdir -p build-package
touch build-package/project1_1.0_amd64.deb build-package/project1-dbgsym_1.0_amd64.deb build-package/project1_1.0_amd64.changes'
for check in hardening depends symbols; do
  stand_in "tests/package/${check}_test.sh" "$check"
done
stand_in tests/package/with_package_installed.sh with_package_installed

# Runs a copy of the project's script $1 with the arguments after it, started
# from the folder src/ as a user may start it, and fails unless it made the
# calls on standard input in that order, or, with "! SCRIPT", unless it
# failed after making them; or left a file in the temporary folder.
expect_calls() {
  local fails=false
  [ "$1" != ! ] || { fails=true && shift; }
  rm -f calls build-package build-designer -r
  cp "$here/../../$1" "$1"
  local code=0
  (cd src && PATH="$OLDPWD/bin:$PATH" TMPDIR="$OLDPWD/tmp" "../$1" "${@:2}") >/dev/null 2>stderr.txt || code=$?
  if $fails; then
    [ "$code" -ne 0 ] || fail "$* passed, though a step failed"
  else
    [ "$code" -eq 0 ] || fail "$* failed: $(cat stderr.txt)"
  fi
  diff -u - calls || fail "$*'s calls are not those above"
  [ -z "$(ls tmp)" ] || fail "$* left $(ls tmp) in the temporary folder"
  stand_in "$1" "$(basename "$1")"
}

stages="setup
cmake --workflow --preset ci
  cores $cores $cores
cmake --build --preset ci --target check-format
  cores $cores $cores
cmake --workflow --preset sanitize
  cores $cores $cores
fuzz 30
test-i386
test-windows
test-package"
expect_calls tools/test <<<"$stages"
# Up to the sanitizer workflow, which fails.
FAIL_AT="--workflow --preset sanitize" expect_calls ! tools/test < <(head -7 <<<"$stages")
expect_calls tools/test-i386 <<EOT
setup i386
cmake --workflow --preset i386
  cores $cores $cores
EOT
CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=3 expect_calls tools/test-i386 <<EOT
setup i386
cmake --workflow --preset i386
  cores 2 3
EOT
expect_calls tools/fuzz 5 <<EOT
setup fuzz
cmake --preset fuzz -DPROJECT1_FUZZ_SECONDS=5
  cores  
cmake --build --preset fuzz --parallel $cores
  cores  
ctest --preset fuzz
EOT
FAIL_AT="--build --preset fuzz --parallel $cores" expect_calls ! tools/fuzz <<EOT
setup fuzz
cmake --preset fuzz -DPROJECT1_FUZZ_SECONDS=30
  cores  
cmake --build --preset fuzz --parallel $cores
  cores  
EOT
deb=build-package/project1_1.0_amd64.deb
expect_calls tools/test-package <<EOT
package
lintian --fail-on error,warning --display-info build-package/project1_1.0_amd64.changes
hardening $deb
depends $deb
symbols $deb build-package/project1-dbgsym_1.0_amd64.deb
with_package_installed $deb env PROJECT1=/usr/bin/project1 CLOSE_WINDOW=$PWD/tools/close-window REFERENCES=$PWD/tests/e2e/reference OUT=$PWD/build-package/installed QT_QPA_PLATFORM=xcb tools/with-xvfb $PWD/tests/e2e/e2e_test.sh start_and_close
EOT
# The Windows stage runs its tests around a Wine server of its own, which
# ends however the tests do.
windows_packages="setup windows
cmake --preset windows
  cores  
cmake --build --preset windows --parallel $cores
  cores  
cmake --build --preset windows --target package
  cores  "
windows="$windows_packages
wine-in-prefix $PWD/build-windows/wineprefix wineserver --persistent
wine-in-prefix $PWD/build-windows/wineprefix wineboot
ctest --preset windows --parallel $cores
wine-in-prefix $PWD/build-windows/wineprefix wineserver --kill"
expect_calls tools/test-windows <<<"$windows"
FAIL_AT="--preset windows --parallel $cores" expect_calls ! tools/test-windows <<<"$windows"
plugin="cmake --build build-designer --target project1_designer --parallel $cores"
expect_calls tools/designer <<EOT
setup designer
cmake --preset designer -B build-designer
  cores  
$plugin
  cores  
qtpaths6 --query QT_INSTALL_BINS
designer $PWD/src/unit1.ui
  plugins $PWD/build-designer/plugins
EOT
mkdir -p tree/plugins
echo "PROJECT1_DESIGNER_PLUGIN:BOOL=ON" >tree/CMakeCache.txt
PROJECT1_BUILD_DIR=tree QT_PLUGIN_PATH=/qt expect_calls tools/designer ../other.ui <<EOT
setup designer
cmake --build tree --target project1_designer --parallel $cores
  cores  
qtpaths6 --query QT_INSTALL_BINS
designer $PWD/other.ui
  plugins $PWD/tree/plugins:/qt
EOT
echo "PROJECT1_DESIGNER_PLUGIN:BOOL=OFF" >tree/CMakeCache.txt
PROJECT1_BUILD_DIR=tree expect_calls ! tools/designer <<EOT
setup designer
EOT
grep -q "tree is configured without the Designer plugin" stderr.txt || fail "$(cat stderr.txt)"
# bench/run builds the benchmarks and prints every table, with a runtime
# folder of its own where there is none, gone at the end.
tables="setup
cmake --preset bench
  cores  
cmake --build --preset bench --parallel $cores
  cores  
report build-bench startup offscreen RUNS
  runtime
with-xvfb bench/report.py build-bench startup xcb RUNS
report build-bench startup xcb RUNS
  runtime
with-xvfb bench/report.py build-bench viewable RUNS
report build-bench viewable RUNS
  runtime
report build-bench click
  runtime
report build-bench conversions
  runtime"
(unset XDG_RUNTIME_DIR && expect_calls bench/run 3 <<<"${tables//RUNS/3}")
mkdir own
XDG_RUNTIME_DIR=$PWD/own expect_calls bench/run <<<"${tables//RUNS/21}"
[ -d own ] || fail "bench/run removed the runtime folder it was given"
# bench/run-windows builds the benchmarks for Windows and prints the start-up
# table under Wine, around a server of its own; bench/windows-packages
# makes the packages and prints their sizes.
bench=build-windows-bench
windows_tables="setup windows
cmake --preset windows -B $bench -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DPROJECT1_BENCH=ON
  cores  
cmake --build $bench --parallel $cores
  cores  
wine-in-prefix $PWD/$bench/wineprefix wineserver --persistent
wine-in-prefix $PWD/$bench/wineprefix wineboot
with-xvfb bench/report.py $bench viewable RUNS cmake/wine-in-prefix $PWD/$bench/wineprefix
report $bench viewable RUNS cmake/wine-in-prefix $PWD/$bench/wineprefix
  runtime
wine-in-prefix $PWD/$bench/wineprefix wineserver --kill"
XDG_RUNTIME_DIR=$PWD/own expect_calls bench/run-windows 5 <<<"${windows_tables//RUNS/5}"
XDG_RUNTIME_DIR=$PWD/own expect_calls bench/run-windows <<<"${windows_tables//RUNS/21}"
expect_calls bench/windows-packages <<EOT
$windows_packages
package_sizes build-windows/project1-1.0-win32.zip build-windows/project1-1.0-win32.exe
EOT
echo "each stage ran its steps in order, and stopped at a step that failed; Designer opened the layout"
