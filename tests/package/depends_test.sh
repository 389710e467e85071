#!/bin/sh
# The package depends on the font packages that hold the faces the program
# puts in place of its Windows fonts (src/narrow_faces.cpp): no library links a
# font, so dpkg-shlibdeps cannot find them.
# Usage: depends_test.sh PACKAGE.deb
set -eu
sources=$(cd "$(dirname "$0")/../.." && pwd)
depends=$(dpkg-deb --field "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
faces=$(sed -n 's/.*insertSubstitution(u"[^"]*"_s, *u"\([^"]*\)"_s).*/\1/p' \
  "$sources/src/narrow_faces.cpp")
# Every substitution, so that none written another way goes unchecked.
[ -n "$faces" ] &&
  [ "$(printf '%s\n' "$faces" | wc -l)" -eq "$(grep -c insertSubstitution "$sources/src/narrow_faces.cpp")" ] ||
  { echo "FAIL: cannot read each substitute face in src/narrow_faces.cpp"; exit 1; }

status=0
newline='
'
IFS=$newline
for face in $faces; do
  family=$(fc-match --format='%{family}' "$face")
  case ",$family," in
    *",$face,"*) ;;
    *) echo "FAIL: $face is not installed here (fontconfig offers $family)"; status=1; continue ;;
  esac
  package=$(dpkg-query --search "$(fc-match --format='%{file}' "$face")" | cut -d: -f1)
  if printf '%s\n' "$depends" | grep -qx "$package"; then
    echo "ok: $face is in $package, which the package depends on"
  else
    echo "FAIL: $face is in $package, which the package does not depend on"
    status=1
  fi
done
exit $status
