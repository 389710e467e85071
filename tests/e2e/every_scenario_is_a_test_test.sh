#!/bin/sh
# Every scenario of the scripts given is a test of BUILD-DIR's, e2e.SCENARIO,
# in a tree that means to run every test: a scenario the script runs itself,
# as a step of another ("$0" SCENARIO), is none of its own.
# Usage: every_scenario_is_a_test_test.sh CTEST BUILD-DIR SCRIPT...
set -eu
ctest=$1
build=$2
shift 2
tests=$("$ctest" --test-dir "$build" -N -R '^e2e\.' | sed -n 's/^ *Test *#[0-9]*: e2e\.//p')
missing=""
for script in "$@"; do
  # A scenario's branch: "  name)" or "  name | name)".
  for scenario in $(sed -n 's/^  \([a-z0-9_ |]*\))$/\1/p' "$script" | tr -d ' ' | tr '|' ' '); do
    grep -qF "\"\$0\" $scenario" "$script" && continue
    echo "$tests" | grep -qx "$scenario" || missing="$missing $(basename "$script"):$scenario"
  done
done
if [ -n "$missing" ]; then
  echo "FAIL: scenarios that are no test of $build:$missing" >&2
  exit 1
fi
echo "every scenario of $* is a test"
