#!/bin/sh
# Every C++ source in the FOLDERs is compiled in BUILD-DIR, by its
# compile_commands.json: a test source dropped from its target's list fails
# here rather than taking its cases with it unseen.
# Usage: every_test_source_is_built_test.sh BUILD-DIR FOLDER... (absolute, as
# CMake names them)
set -eu
commands=$1/compile_commands.json
shift
unbuilt=""
for source in $(find "$@" -name '*.cpp' | sort); do
  grep -qF "\"file\": \"$source\"" "$commands" || unbuilt="$unbuilt $source"
done
if [ -n "$unbuilt" ]; then
  echo "FAIL: sources that no target of $commands compiles:$unbuilt" >&2
  exit 1
fi
echo "every source in $* is compiled"
