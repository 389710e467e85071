# Sourced by the tests that work in a scratch directory of their own, which
# they empty first: fresh_scratch_dir DIR makes DIR afresh, but refuses a
# folder that holds a build tree, so that a test handed the tests' build
# folder itself, not a folder of its own in it, fails instead of emptying it.
fresh_scratch_dir() {
  if [ -e "$1/CMakeCache.txt" ] || [ -e "$1/CTestTestfile.cmake" ]; then
    echo "FAIL: $1 holds a build tree, not the test's own scratch directory" >&2
    exit 1
  fi
  rm -rf "$1"
  mkdir -p "$1"
}
