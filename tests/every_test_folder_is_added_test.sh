#!/bin/sh
# Every folder of SOURCE-DIR with a CMakeLists.txt, but the LEFT-OUT ones, is
# added to the build: BUILD-DIR's CTestTestfile.cmake names it, as CTest
# writes it afresh at each configure.
# Usage: every_test_folder_is_added_test.sh SOURCE-DIR BUILD-DIR [LEFT-OUT...]
set -eu
source=$1
testfile=$2/CTestTestfile.cmake
shift 2
missing=""
for list in "$source"/*/CMakeLists.txt; do
  folder=$(basename "$(dirname "$list")")
  case " $* " in *" $folder "*) continue ;; esac
  grep -qxF "subdirs(\"$folder\")" "$testfile" || missing="$missing $folder"
done
if [ -n "$missing" ]; then
  echo "FAIL: folders of $source that the build does not add:$missing" >&2
  exit 1
fi
echo "every folder of $source but those left out ($*) is added"
