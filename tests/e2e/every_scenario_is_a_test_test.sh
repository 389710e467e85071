#!/bin/sh
# Every scenario of the scripts given is a test of BUILD-DIR's, e2e.SCENARIO,
# in a tree that means to run every test: a scenario the script runs itself,
# as a step of another ("$0" SCENARIO), is none of its own. A script of one
# scenario, without a branch for each, names it in its usage line.
# Usage: every_scenario_is_a_test_test.sh CTEST BUILD-DIR SCRIPT...
set -eu
ctest=$1
build=$2
shift 2
tests=$("$ctest" --test-dir "$build" -N -R '^e2e\.' | sed -n 's/^ *Test *#[0-9]*: e2e\.//p')
missing=""
for script in "$@"; do
  # A scenario's branch: "  name)" or "  name | name)".
  scenarios=$(sed -n 's/^  \([a-z0-9_ |]*\))$/\1/p' "$script" | tr -d ' ' | tr '|' ' ')
  [ -n "$scenarios" ] ||
    scenarios=$(sed -n "s/^# Usage: $(basename "$script") \([a-z0-9_]*\).*/\1/p" "$script")
  [ -n "$scenarios" ] || missing="$missing $(basename "$script"):(none)"
  for scenario in $scenarios; do
    grep -qF "\"\$0\" $scenario" "$script" && continue
    echo "$tests" | grep -qx "$scenario" || missing="$missing $(basename "$script"):$scenario"
  done
done
if [ -n "$missing" ]; then
  echo "FAIL: scenarios that are no test of $build:$missing" >&2
  exit 1
fi
echo "every scenario of $* is a test"
