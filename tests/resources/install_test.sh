#!/bin/sh
# Installs the build into a fresh folder and checks that every file is there.
# Usage: install_test.sh BUILD-DIR PREFIX
set -eu
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null

status=0
for file in bin/project1 \
    share/applications/sk.project1.Project1.desktop \
    share/metainfo/sk.project1.Project1.metainfo.xml \
    share/icons/hicolor/16x16/apps/sk.project1.Project1.png \
    share/icons/hicolor/32x32/apps/sk.project1.Project1.png \
    share/icons/hicolor/48x48/apps/sk.project1.Project1.png \
    share/icons/hicolor/64x64/apps/sk.project1.Project1.png \
    share/icons/hicolor/128x128/apps/sk.project1.Project1.png \
    share/icons/hicolor/256x256/apps/sk.project1.Project1.png \
    share/man/man1/project1.1.gz; do
  if [ -f "$prefix/$file" ]; then echo "installed: $file"; else echo "MISSING: $file"; status=1; fi
done
[ -x "$prefix/bin/project1" ] || { echo "bin/project1 is not executable"; status=1; }
exit $status
