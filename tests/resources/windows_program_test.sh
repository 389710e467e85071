#!/bin/sh
# project1.exe as Windows loads it, read from its headers: a 32-bit x86
# program in the GUI subsystem (no console), whose resources hold the group
# icon MAINICON, its six images, and the manifest Windows reads as it starts
# a process (of type RT_MANIFEST with the ID 1).
# Usage: windows_program_test.sh OBJDUMP PROGRAM.exe
set -eu
headers=$("$1" -p "$2") || { echo "$1 cannot read $2"; exit 1; }
failed=0
expect() {
  printf '%s\n' "$headers" | grep -Eq "$1" || { echo "$2"; failed=1; }
}
expect '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)$' "$2 is not a 32-bit program (PE32)"
expect '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)$' "$2 is not in the GUI subsystem"

# The resource tree as objdump prints it, a level deeper at each two blanks:
# each type with the IDs or names of its entries, the IDs in hexadecimal.
resources=$(printf '%s\n' "$headers" | sed -n '/^The .rsrc Resource Directory section:/,/^$/p' |
  awk '/^[0-9a-f]+   Entry: ID: / { type = $4; sub(/,$/, "", type); order[++types] = type }
       /^[0-9a-f]+     Entry: ID: / { id = $4; sub(/,$/, "", id); list[type] = list[type] " " id }
       /^[0-9a-f]+     Entry: name: / { name = $8; sub(/,$/, "", name); list[type] = list[type] " " name }
       END { for (i = 1; i <= types; ++i) print order[i] ":" list[order[i]] }')
echo "resources (type: entries):"
printf '%s\n' "$resources"
resource() {
  printf '%s\n' "$resources" | grep -qx "$1" || { echo "$2"; failed=1; }
}
resource "0x00000e: MAINICON" "no group icon (RT_GROUP_ICON, 14) MAINICON, or another beside it"
resource "0x000003: 0x000001 0x000002 0x000003 0x000004 0x000005 0x000006" "not six icon images (RT_ICON, 3)"
resource "0x000018: 0x000001" "no manifest (RT_MANIFEST, 24) for the process's start"
exit $failed
