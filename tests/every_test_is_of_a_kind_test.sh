#!/bin/sh
# Every test of BUILD-DIR carries a label of one of the KINDS (a regular
# expression), so that selecting the kinds by label selects every test.
# Usage: every_test_is_of_a_kind_test.sh CTEST BUILD-DIR KINDS
set -eu
unkind=$("$1" --test-dir "$2" -N -LE "$3" | grep ' Test *#' || true)
if [ -n "$unkind" ]; then
  echo "FAIL: tests of no kind ($3):" >&2
  echo "$unkind" >&2
  exit 1
fi
echo "every test of $2 is of a kind: $3"
