#!/bin/sh
# The project configured in SCRATCH-DIR as a user or a packager configures it,
# without a preset: a build that names no type is built for size, with the
# other types offered in the cache, and every option of the project's is
# offered off (the format hook's where clang-format is); a target of its own
# without the project's warnings fails it; a packager's type is left alone,
# as is a multi-config generator's choice at build time; and the summary of
# the tests left out says what it lists.
# Usage: default_build_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
. "$(dirname "$0")/scratch_dir.sh"
fresh_scratch_dir "$2"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Configures the project afresh in SCRATCH-DIR/NAME with the arguments given,
# its output in SCRATCH-DIR/NAME.txt.
configure() {
  name=$1
  shift
  cmake -S "$source" -B "$scratch/$name" "$@" >"$scratch/$name.txt" 2>&1 ||
    fail "$(cat "$scratch/$name.txt")"
}
# Fails unless the cache of SCRATCH-DIR/NAME holds the line given, whole.
expect_cache() {
  grep -qxF -- "$2" "$scratch/$1/CMakeCache.txt" ||
    fail "no \"$2\" in $1's cache: $(grep -F "${2%%:*}" "$scratch/$1/CMakeCache.txt")"
}
source=$(cd "$1" && pwd)
scratch=$(cd "$2" && pwd)

configure untyped -G Ninja
expect_cache untyped "CMAKE_BUILD_TYPE:STRING=MinSizeRel"
expect_cache untyped "CMAKE_BUILD_TYPE-STRINGS:INTERNAL=Debug;Release;RelWithDebInfo;MinSizeRel"
options="PROJECT1_DESIGNER_PLUGIN PROJECT1_BENCH PROJECT1_FUZZ PROJECT1_CORE_ONLY PROJECT1_EVERY_TEST"
# The format hook's, only where clang-format is.
! grep -q "^PROJECT1_CLANG_FORMAT:FILEPATH=/" "$scratch/untyped/CMakeCache.txt" ||
  options="$options PROJECT1_FORMAT_HOOK"
for option in $options; do
  expect_cache untyped "$option:BOOL=OFF"
done
grep -qx -- "-- The tests that need tools beyond the build's dependencies" "$scratch/untyped.txt" ||
  fail "the summary has no heading: $(cat "$scratch/untyped.txt")"
# A target of the project's own that does not take its warnings fails it.
printf 'int unwarned() { return 0; }\n' >"$scratch/unwarned.cpp"
printf 'add_library(unwarned STATIC %s)\n' "$scratch/unwarned.cpp" >"$scratch/unwarned.cmake"
! cmake -S "$source" -B "$scratch/unwarned" -G Ninja -DCMAKE_PROJECT_INCLUDE="$scratch/unwarned.cmake" \
  >"$scratch/unwarned.txt" 2>&1 || fail "the project configured with a target without its warnings"
tr -s ' \n' '  ' <"$scratch/unwarned.txt" | grep -qF "unwarned does not link project1_warnings" ||
  fail "the target without the warnings was not named: $(cat "$scratch/unwarned.txt")"
configure packaged -G Ninja -DCMAKE_BUILD_TYPE=None
expect_cache packaged "CMAKE_BUILD_TYPE:STRING=None"
configure multi -G "Ninja Multi-Config"
! grep -q "^CMAKE_BUILD_TYPE:" "$scratch/multi/CMakeCache.txt" ||
  fail "a multi-config tree has a build type: $(grep "^CMAKE_BUILD_TYPE:" "$scratch/multi/CMakeCache.txt")"
echo "a build without a type is built for size, every option off; a packager's type and a multi-config tree are left alone"
