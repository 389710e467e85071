#!/bin/sh
# The pre-commit hook a developer's tree installs refuses a commit whose
# changed lines are not formatted, and lets a formatted one through: in a
# scratch repository of SCRATCH-DIR's, with the formatting and the hooks of
# the checkout at SOURCE-DIR. Usage: format_hook_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
source=$(cd "$1" && pwd)
hooks=$(cd "$source" && cd "$(git rev-parse --git-common-dir)/hooks" && pwd)
. "$(dirname "$0")/scratch_dir.sh"
fresh_scratch_dir "$2"
cd "$2"
git init -q .
cp -R "${hooks:?no hooks folder found}/." .git/hooks/
cp "$source/.clang-format" .
commit() { git -c user.name=test -c user.email=test@example.org commit -q "$@"; }
# The hook compares with the commit before.
git add .clang-format
commit --no-verify -m start

printf 'int  x ;\n' >changed.cpp
git add changed.cpp
if commit -m unformatted; then
  echo "FAIL: the hook let an unformatted change be committed" >&2
  exit 1
fi
printf 'int x;\n' >changed.cpp
git add changed.cpp
commit -m formatted || { echo "FAIL: the hook refused a formatted change" >&2; exit 1; }
echo "the hook refused the unformatted change and took the formatted one"
