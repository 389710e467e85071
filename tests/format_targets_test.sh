#!/bin/sh
# cmake/format.cmake in a scratch git repository of SCRATCH-DIR's, with the
# checkout's .clang-format: `check-format` fails on a source not formatted in
# any of the folders it covers, `format` formats it in place, and a tree
# configured with the hook (an option the cache offers) has git refuse an
# unformatted commit (as format_hook_test.sh shows there); where no
# clang-format is found, configuring says so and makes neither target. On a
# machine without clang-format, only the last is tried.
# Usage: format_targets_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
source=$(cd "$1" && pwd)
. "$(dirname "$0")/scratch_dir.sh"
fresh_scratch_dir "$2"
cd "$2"
git init -q .
cp "$source/.clang-format" .
cat >CMakeLists.txt <<EOT
cmake_minimum_required(VERSION 3.25)
project(scratch NONE)
include($source/cmake/format.cmake)
EOT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cmake -S . -B build -DPROJECT1_FORMAT_HOOK=ON >configure.txt 2>&1 || fail "$(cat configure.txt)"

# Where no clang-format is found (its folders on the PATH hidden from CMake's
# search), configuring says so and makes neither target.
hidden=$(IFS=:; for dir in $PATH; do
  if [ -e "$dir/clang-format" ] || [ -e "$dir/clang-format-14" ]; then printf '%s;' "$dir"; fi
done)
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' build/CMakeCache.txt)
program=$(sed -n 's/^CMAKE_MAKE_PROGRAM:[A-Z]*=//p' build/CMakeCache.txt)
cmake -S . -B without -G "$generator" -DCMAKE_MAKE_PROGRAM="$program" -DCMAKE_IGNORE_PATH="$hidden" \
  >without.txt 2>&1 || fail "a tree without clang-format did not configure: $(cat without.txt)"
grep -qx -- "-- No clang-format: the targets format and check-format are left out" without.txt ||
  fail "configuring without clang-format did not say it leaves the targets out: $(cat without.txt)"
for name in format check-format; do
  ! grep -qx ".*/$name[.]dir" without/CMakeFiles/TargetDirectories.txt ||
    fail "a tree without clang-format has the target $name"
done
echo "without clang-format, configuring said so and made neither target"

# The rest needs a clang-format on the machine, which format.cmake must find.
if ! command -v clang-format-14 >/dev/null && ! command -v clang-format >/dev/null; then
  echo "no clang-format here: the targets themselves are not tried"
  exit 0
fi
grep -qx "PROJECT1_FORMAT_HOOK:BOOL=ON" build/CMakeCache.txt ||
  fail "the option PROJECT1_FORMAT_HOOK is not offered"
target() { cmake --build build --target "$1" >build.txt 2>&1; }

for file in base/a.cpp calc/b.h toolkit/room/c.cpp src/d.h tests/room/e.cpp bench/f.h; do
  mkdir -p "$(dirname "$file")"
  printf 'int  x ;\n' >"$file"
  ! target check-format || fail "check-format passed $file unformatted"
  target format || fail "$(cat build.txt)"
  [ "$(cat "$file")" = "int x;" ] || fail "format did not format $file: $(cat "$file")"
  target check-format || fail "check-format failed on $file formatted: $(cat build.txt)"
  rm "$file"
done
echo "check-format found and format formatted an unformatted source in every folder"
"$source/tests/format_hook_test.sh" . hook
