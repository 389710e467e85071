#!/bin/sh
# The Windows program's fonts/ folder: a face of each family that stands in
# for a layout's font (src/narrow_faces.cpp), each an unchanged file of a
# Debian package whose copyright file is beside it, with the licence that
# file names first and a README naming the package's source and version.
# Usage: windows_fonts_test.sh FONTS-FOLDER SOURCE-DIR
set -eu
fonts=$1
faces=$(sed -n 's/.*insertSubstitution(u"[^"]*"_s, *u"\([^"]*\)"_s).*/\1/p' "$2/src/narrow_faces.cpp")
[ -n "$faces" ] || { echo "FAIL: cannot read the substitute faces in src/narrow_faces.cpp"; exit 1; }
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

families=$(for file in "$fonts"/*.ttf; do fc-scan --format '%{family}\n' "$file"; done)
newline='
'
IFS=$newline
for face in $faces; do
  printf '%s\n' "$families" | grep -qx "$face" || fail "no file in $fonts holds $face"
done
for file in "$fonts"/*.ttf; do
  name=$(basename "$file")
  original=$(dpkg-query --search "*/$name" 2>/dev/null | head -1)
  [ -n "$original" ] || { fail "$name is in no Debian package"; continue; }
  package=${original%%: *}
  cmp -s "$file" "${original#*: }" || fail "$name is not ${original#*: } of $package"
  cmp -s "$fonts/$package-copyright.txt" "/usr/share/doc/$package/copyright" ||
    fail "$name comes without $package's copyright file"
  # The licence the copyright file names first is the fonts' own; any other
  # is for the package's tools and packaging.
  licence=$(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*' "/usr/share/doc/$package/copyright" |
    head -1)
  cmp -s "$fonts/$(basename "$licence").txt" "$licence" ||
    fail "$name comes without the licence $(basename "$licence") that $package's copyright names"
  version=$(dpkg-query --show --showformat='${source:Package} ${Version}' "$package")
  grep -qF -- "$version" "$fonts/README.txt" || fail "the README does not name $version"
done
[ $status = 0 ] && echo "ok: $(printf '%s, ' $faces | sed 's/, $//') with their copyright and licences"
exit $status
