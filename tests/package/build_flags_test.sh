#!/bin/sh
# Fails when a package build compiles the project's code at another
# optimisation level than dpkg-buildflags gives, as Debian's own flags and
# DEB_BUILD_OPTIONS=noopt ask for it: each is configured in a folder of its
# own (tools/configure-package) and every compile line of the project's
# sources read from its compile_commands.json.
# Usage: build_flags_test.sh
set -eu
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for options in "" noopt; do
  build=$scratch/build${options:+-$options}
  DEB_BUILD_OPTIONS=$options tools/configure-package "$build" > "$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; exit 1; }
  expected=$(DEB_BUILD_OPTIONS=$options dpkg-buildflags --get CXXFLAGS | grep -o -- '-O[0-9sgz]*')
  if ! python3 - "$build" "$expected" "$PWD" <<'PYTHON'; then
import json, os, re, sys
build, expected, source = sys.argv[1], sys.argv[2], sys.argv[3]
commands = json.load(open(os.path.join(build, "compile_commands.json")))
# The project's own sources, not what the build generates (moc's, the resources').
ours = [c for c in commands
        if c["file"].startswith(source + "/") and not c["file"].startswith(build + "/")]
if not ours:
    sys.exit("no compile line of the project's sources")
for command in ours:
    levels = re.findall(r"(?<!\S)-O[0-9sgz]*(?!\S)", command["command"])
    if levels != [expected]:
        sys.exit(f"{command['file']}: {' '.join(levels) or 'no -O'}, not {expected} alone:\n"
                 f"  {command['command']}")
PYTHON
    echo "DEB_BUILD_OPTIONS='$options': the compile lines above are not at dpkg-buildflags' $expected"
    failed=1
  else
    echo "DEB_BUILD_OPTIONS='$options': every compile line of the project's sources at $expected"
  fi
done
exit $failed
