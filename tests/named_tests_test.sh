#!/bin/sh
# Every test the documentation names in full, as `lint.every_test_is_of_a_kind`,
# is one CTest lists in BUILD-DIR, a tree meant to run every test, so that a
# reader who copies the name finds the test and a test the pages speak of
# cannot drop out of the tree unseen.
# Usage: named_tests_test.sh CTEST BUILD-DIR DOCUMENT...
set -eu
ctest=$1
build=$2
shift 2
listed=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
# A name is a kind's prefix and more, in backquotes; a file's name is not one.
named=$(cat "$@" | grep -o '`[^`]*`' | tr -d '`' | sort -u |
  grep -E '^(calc|toolkit|unit1|designer_plugin|support|e2e|fuzz|lint|package|tools)[.][A-Za-z][^ *]*$' |
  grep -vE '[.](cpp|h|ui|sh|py|md|png|cmake|txt|json|in)$' || true)
[ -n "$named" ] || { echo "FAIL: the documents name no test" >&2; exit 1; }
missing=$(printf '%s\n' "$named" | while read -r name; do
  printf '%s\n' "$listed" | grep -qxF -- "$name" || echo "$name"
done)
if [ -n "$missing" ]; then
  echo "FAIL: tests the documents name that $build does not list:" >&2
  echo "$missing" >&2
  exit 1
fi
echo "each of the $(echo "$named" | wc -l) tests the documents name is listed"
