#!/bin/sh
# cmake/warnings_everywhere.cmake in a scratch project of SCRATCH-DIR's: a
# project whose every target of each kind links project1_warnings, in its
# folders and theirs, configures, as do an interface library and a folder
# from outside the project that do not; a target of any kind that does not,
# however deep, fails configuring, named.
# Usage: warnings_everywhere_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
source=$(cd "$1" && pwd)
. "$(dirname "$0")/scratch_dir.sh"
fresh_scratch_dir "$2"
mkdir -p "$2/project/room/inner" "$2/outside"
cd "$2"
echo 'int main() { return 0; }' >project/main.cpp
cat >project/CMakeLists.txt <<EOT
cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES CXX)
add_library(project1_warnings INTERFACE)
add_executable(program main.cpp)
target_link_libraries(program PRIVATE project1_warnings)
add_library(headers INTERFACE)
add_subdirectory(room)
add_subdirectory(\${CMAKE_CURRENT_SOURCE_DIR}/../outside outside)
include($source/cmake/warnings_everywhere.cmake)
project1_check_warnings(\${PROJECT_SOURCE_DIR})
EOT
# Each kind of target, linked; and BAD, of the kind KIND, not.
cat >project/room/CMakeLists.txt <<EOT
foreach(kind STATIC SHARED MODULE OBJECT)
  add_library(\${kind}_library \${kind} ../main.cpp)
  target_link_libraries(\${kind}_library PRIVATE project1_warnings)
endforeach()
add_subdirectory(inner)
EOT
cat >project/room/inner/CMakeLists.txt <<EOT
if(KIND STREQUAL EXECUTABLE)
  add_executable(bad ../../main.cpp)
elseif(KIND)
  add_library(bad \${KIND} ../../main.cpp)
endif()
EOT
cat >outside/CMakeLists.txt <<EOT
add_library(outside_library STATIC \${CMAKE_CURRENT_LIST_DIR}/../project/main.cpp)
EOT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Configures the scratch project with the kind of target given, its output
# in out.txt.
configure() { cmake -S project -B build -DKIND="$1" >out.txt 2>&1; }

configure "" || fail "every target linked, and it failed: $(cat out.txt)"
for kind in EXECUTABLE STATIC SHARED MODULE OBJECT; do
  ! configure $kind || fail "a $kind target without the warnings configured"
  tr -s ' \n' '  ' <out.txt | grep -qF "bad does not link project1_warnings, the project's warnings" ||
    fail "the $kind target was not named: $(cat out.txt)"
done
echo "every kind of target without the project's warnings failed configuring, named"
