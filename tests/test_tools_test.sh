#!/bin/sh
# cmake/test_tools.cmake in a scratch project of SCRATCH-DIR's with a list of
# its own: a test whose tools are all found is added; one that lacks some is
# left out, and the configure's summary names them with their packages; a
# tool's variable set to where nothing is counts as missing; a build meant
# for every test fails to configure instead, naming them; a tool the list
# does not hold is an error; python3-xlib is the system's Python where it
# imports Xlib, and missing where it does not. Every test is asked for only
# by the option, which a packager sees off.
# Usage: test_tools_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
. "$(dirname "$0")/scratch_dir.sh"
fresh_scratch_dir "$2"
mkdir "$2/tests"
cd "$2"
cat >tests/tools.list <<EOT
# A comment, and a tool that is everywhere.
sh             dash
no-tool-a      package-a
no-tool-b      package-b
python3-xlib   python3-xlib
EOT
cat >CMakeLists.txt <<EOT
cmake_minimum_required(VERSION 3.25)
project(scratch NONE)
include($1/cmake/test_tools.cmake)
project1_tests_need(with_sh "the tests with sh" sh)
project1_tests_need(without_a_b "the tests with sh, a and b" sh no-tool-a no-tool-b)
if(UNLISTED)
  project1_tests_need(unlisted "the tests with c" no-tool-c)
endif()
message(STATUS "with_sh=\${with_sh} without_a_b=\${without_a_b} python3-xlib=\${PROJECT1_TOOL_python3-xlib}")
feature_summary(WHAT ENABLED_FEATURES DISABLED_FEATURES)
EOT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Configures the scratch project afresh with the arguments given, its output
# in out.txt.
configure() { cmake --fresh -S . -B build "$@" >out.txt 2>&1; }
# CMake wraps an error's message over lines.
expect_out() {
  tr -s ' \n' '  ' <out.txt | grep -qF -- "$1" || fail "no \"$1\" in: $(cat out.txt)"
}
python=python3-xlib-NOTFOUND
! /usr/bin/python3 -c "import Xlib" 2>/dev/null || python=/usr/bin/python3

configure || fail "$(cat out.txt)"
expect_out "with_sh=TRUE without_a_b=FALSE python3-xlib=$python"
expect_out "the tests with sh, a and b, for want of no-tool-a (package-a), no-tool-b (package-b)"
grep -qx "PROJECT1_EVERY_TEST:BOOL=OFF" build/CMakeCache.txt ||
  fail "the option PROJECT1_EVERY_TEST is not offered, off"
configure -DPROJECT1_TOOL_sh=none || fail "$(cat out.txt)"
expect_out "with_sh=FALSE"
expect_out "the tests with sh, for want of sh (dash)"

# An Xlib of its own that does not import stands in for none.
mkdir -p no-xlib/Xlib
echo 'raise ImportError("no Xlib here")' >no-xlib/Xlib/__init__.py
PYTHONPATH=$PWD/no-xlib configure || fail "$(cat out.txt)"
expect_out "python3-xlib=python3-xlib-NOTFOUND"

! configure -DPROJECT1_EVERY_TEST=ON || fail "a build for every test configured without a and b"
expect_out "the tests with sh, a and b need no-tool-a (package-a), no-tool-b (package-b), which tools/setup installs"
! configure -DUNLISTED=ON || fail "a tool the list does not hold was taken"
expect_out "the tests with c: no-tool-c is not in tests/tools.list"
echo "tests were left out, or the configure failed, for want of the tools missing, by name"
