#!/bin/bash
# tools/setup-windows-qt as a dry run, in a copy of it and of its loader's
# build files beside stand-ins for dpkg, apt, the source tools, patch and
# CMake: it fetches both source packages through an apt configuration of its
# own from the suites it names, checks their versions, builds and installs
# Qt's base and then the UI loader into a folder of the cache named by a key,
# with Qt's licences beside them, marks it complete, points the target's link
# at it and prints it; a second run reuses it at once, and a change to the
# loader's files builds anew. It refuses another host Qt, a missing
# compiler, a source it cannot fetch or of another version, and marks nothing
# complete when a step fails; the next run builds afresh. It leaves nothing in
# the temporary folder.
# Usage: setup_windows_qt_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sources=$here/../..
source "$here/stand_ins.sh"

scratch "$1"
mkdir -p tools tmp elsewhere
cp "$sources/tools/setup-windows-qt" tools/
cp -r "$sources/tools/windows-qt" tools/
export TMPDIR=$PWD/tmp XDG_CACHE_HOME=$PWD/cache
cache=$XDG_CACHE_HOME/project1/qt-windows
link=$cache/i686-w64-mingw32

# Each stand-in notes its call in calls, with the run's temporary folder
# written WORK and without apt's options (-o, which apt's stand-in checks),
# and fails when the call is $FAIL_AT.
# Usage: logging_stand_in NAME SHELL-CODE
logging_stand_in() {
  cat >"bin/$1" <<EOT
#!/bin/bash
call=\$(echo "$1 \$*" | sed "s| -o [^ ]*||g; s|$TMPDIR/project1-windows-qt\.[^/ ]*|WORK|g")
echo "\$call" >>"$PWD/calls"
[ "\$call" != "\${FAIL_AT:-}" ] || exit 1
$2
EOT
  chmod +x "bin/$1"
}
mkdir bin
# dpkg-query gives the version in the file versions/PACKAGE, if there is one.
printf '#!/bin/sh\ncat "%s/versions/$3" 2>/dev/null\n' "$PWD" >bin/dpkg-query
chmod +x bin/dpkg-query
# apt reads the sources of its own configuration, in folders that are there,
# as the user who runs it; a source package is fetched into the folder src.
logging_stand_in apt-get '
options=$(printf "%s\n" "$@" | sed -n "s/^Dir::\(.*\)=/\1 /p")
while read -r name path; do
  [ -e "$path" ] || { echo "no $path for Dir::$name" >&2; exit 1; }
done <<<"$options"
for folder in lists/partial cache/archives/partial; do
  [ -d "$(dirname "$(grep "^Etc::SourceList " <<<"$options" | cut -d" " -f2)")/$folder" ] ||
    { echo "no apt folder $folder" >&2; exit 1; }
done
printf "%s\n" "$@" | grep -qx "APT::Sandbox::User=$(id -un)" || { echo "apt fetches as root" >&2; exit 1; }
case " $* " in
  *" update "*) sed "s/^/  /" "$(grep "^Etc::SourceList " <<<"$options" | cut -d" " -f2)" >>'"$PWD"'/calls ;;
  *" source "*)
    [ "$(basename "$PWD")" = src ] || { echo "fetched into $PWD" >&2; exit 1; }
    package=${!#}
    echo "${package#*=}" >"${package%%=*}_${package#*=}.dsc" ;;
esac'
# dpkg-source unpacks a tree whose changelog holds the .dsc's version (or
# another, for the package $CHANGED_SOURCE), with a licence and a copyright.
logging_stand_in dpkg-source '
mkdir -p "$3/debian" "$3/LICENSES"
version=$(cat "$2")
[ "$(basename "$2" | cut -d_ -f1)" != "${CHANGED_SOURCE:-}" ] || version=0.1-1
echo "$version" >"$3/debian/changelog"
echo "copyright of $(basename "$3")" >"$3/debian/copyright"
echo "licence of $(basename "$3")" >"$3/LICENSES/LicenseRef-$(basename "$3").txt"'
printf '#!/bin/sh\ncat "$2"\n' >bin/dpkg-parsechangelog
chmod +x bin/dpkg-parsechangelog
logging_stand_in patch ''
# CMake notes its tree's install prefix, and an install puts a file there
# named after the tree.
logging_stand_in cmake '
case $1 in
  -G)
    build=$(printf "%s\n" "$@" | sed -n "/^-B$/{n;p}")
    mkdir -p "$build"
    printf "%s\n" "$@" | sed -n "s/^-DCMAKE_INSTALL_PREFIX=//p" >"$build/prefix" ;;
  --install) mkdir -p "$(cat "$2/prefix")" && touch "$(cat "$2/prefix")/installed-from-$(basename "$2")" ;;
esac'
# Installs the host's Qt $1 and the compiler $2 (an empty one: none).
versions() {
  rm -rf versions
  mkdir versions
  [ -z "$1" ] || echo "$1" >versions/qt6-base-dev
  [ -z "$2" ] || echo "$2" >versions/g++-mingw-w64-i686-posix
}
qt=6.4.2+dfsg-10
compiler=12.2.0-14+25.2

# Runs the copy of the script from another folder, and fails unless it
# succeeded and left nothing in the temporary folder; its calls are in calls
# and the folder it printed in $prefix.
setup_qt() {
  rm -f calls
  touch calls
  (cd elsewhere && PATH="$PWD/../bin:$PATH" ../tools/setup-windows-qt >../stdout.txt 2>../stderr.txt) ||
    fail "tools/setup-windows-qt failed: $(cat stderr.txt)"
  [ -z "$(ls tmp)" ] || fail "tools/setup-windows-qt left $(ls tmp) in the temporary folder"
  prefix=$(cat stdout.txt)
}
# As setup_qt, but fails unless the script fails saying $1.
refused() {
  rm -f calls
  touch calls
  ! (cd elsewhere && PATH="$PWD/../bin:$PATH" ../tools/setup-windows-qt >../stdout.txt 2>../stderr.txt) ||
    fail "tools/setup-windows-qt passed, though it should say \"$1\""
  grep -qF "tools/setup-windows-qt: $1" stderr.txt || fail "tools/setup-windows-qt said $(cat stderr.txt), not $1"
  [ -z "$(ls tmp)" ] || fail "tools/setup-windows-qt left $(ls tmp) in the temporary folder"
  ! grep -q "^cmake --install" calls || fail "tools/setup-windows-qt installed, though it should say \"$1\""
}

# Built once, from the sources of its own apt configuration, with the
# machine's cores.
versions $qt $compiler
began=$SECONDS
setup_qt
took=$((SECONDS - began))
[[ "$prefix" =~ ^$cache/qt-6.4.2-i686-w64-mingw32-[0-9a-f]{12}$ ]] ||
  fail "Qt for Windows is installed in $prefix, not a folder of the cache named by its key"
cores=$(nproc)
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
built="apt-get -q update
  deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
  deb-src [signed-by=$keyring] http://deb.debian.org/debian trixie main
apt-get -q source --download-only qt6-base=6.4.2+dfsg-10
apt-get -q source --download-only qt6-tools=6.8.2-5
dpkg-source -x WORK/src/qt6-base_6.4.2+dfsg-10.dsc WORK/qtbase
dpkg-source -x WORK/src/qt6-tools_6.8.2-5.dsc WORK/qttools
cmake -G Ninja -S WORK/qtbase -B WORK/build-qtbase -DCMAKE_INSTALL_PREFIX=@PREFIX@
cmake --build WORK/build-qtbase --parallel $cores
cmake --install WORK/build-qtbase --strip
patch -d WORK/qttools -p1 --quiet
cmake -G Ninja -S tools/windows-qt/uitools -B WORK/build-uitools -DCMAKE_FIND_ROOT_PATH=/usr/i686-w64-mingw32;@PREFIX@ -DCMAKE_PREFIX_PATH=@PREFIX@ -DQTTOOLS_SOURCE_DIR=WORK/qttools -DCMAKE_INSTALL_PREFIX=@PREFIX@
cmake --build WORK/build-uitools --parallel $cores
cmake --install WORK/build-uitools --strip"
# The configure's options that say what Qt holds are left out of the calls.
diff -u <(echo "${built//@PREFIX@/$prefix}") \
  <(sed -E 's/ -D(CMAKE_(SYSTEM|C_|CXX_|RC_|FIND_ROOT_PATH_MODE|BUILD_TYPE)|QT_|Qt6|FEATURE_|BUILD_SHARED)[^ ]*//g; s/ -DCMAKE_FIND_ROOT_PATH=\/usr\/i686-w64-mingw32( |$)/\1/' calls) ||
  fail "tools/setup-windows-qt's calls are not those above"
for file in installed-from-build-qtbase installed-from-build-uitools .complete \
  LICENSES/LicenseRef-qtbase.txt LICENSES/qt6-base.copyright LICENSES/qt6-tools.copyright; do
  [ -e "$prefix/$file" ] || fail "no $file in $prefix"
done
[ "$(cat "$prefix/LICENSES/qt6-tools.copyright")" = "copyright of qttools" ] ||
  fail "qt6-tools.copyright is not the copyright of Qt's tools"
[ "$(readlink "$link")" = "$(basename "$prefix")" ] || fail "$link points at $(readlink "$link"), not the build"
# It says what it builds where, and then how long it took, in seconds and in
# CPU time (the shell's times: two lines of two).
[ "$(head -1 stderr.txt)" = "Building Qt for Windows into $prefix (once; about 17 minutes on 2 cores)" ] ||
  fail "the build does not say where it builds: $(head -1 stderr.txt)"
seconds=$(sed -n "s/^Qt for Windows built in \([0-9]*\) s on $cores cores; CPU time.*/\1/p" stderr.txt)
[ -n "$seconds" ] && [ "$seconds" -le "$took" ] ||
  fail "the build says it took ${seconds:-no} s, not at most the $took s it took: $(cat stderr.txt)"
[ "$(sed -n '/^Qt for Windows built in/,$p' stderr.txt | grep -Ec '^[0-9]+m[0-9.]+s [0-9]+m[0-9.]+s$')" -eq 2 ] ||
  fail "the build does not give its CPU time: $(cat stderr.txt)"

# Again: reused at once, and the link made again.
first=$prefix
rm "$link"
setup_qt
[ "$prefix" = "$first" ] || fail "a second run printed $prefix, not $first"
[ ! -s calls ] || fail "a second run built again: $(cat calls)"
[ "$(readlink "$link")" = "$(basename "$prefix")" ] || fail "a second run left $link at $(readlink "$link")"

# A change to the loader's build files builds anew, beside the first.
echo "# changed" >>tools/windows-qt/uitools/CMakeLists.txt
setup_qt
[ "$prefix" != "$first" ] && [ -e "$prefix/.complete" ] && [ -e "$first/.complete" ] ||
  fail "a change to the loader's files did not build anew beside $first"
[ "$(readlink "$link")" = "$(basename "$prefix")" ] || fail "$link points at $(readlink "$link"), not the new build"

# Refusals, each before anything is installed.
echo "# changed again" >>tools/windows-qt/uitools/CMakeLists.txt
versions 6.5.0-1 $compiler
refused "the host's Qt is 6.5.0-1, but Qt for Windows is built from 6.4.2+dfsg-10"
versions "" $compiler
refused "the host's Qt (qt6-base-dev) is not installed"
versions $qt ""
refused "g++-mingw-w64-i686-posix is not installed"
versions $qt $compiler
FAIL_AT="apt-get -q update" refused "apt could not read the source indexes of bookworm and trixie"
FAIL_AT="apt-get -q source --download-only qt6-tools=6.8.2-5" refused "the source package qt6-tools=6.8.2-5 cannot be fetched"
CHANGED_SOURCE=qt6-tools refused "qttools's source is 0.1-1, not 6.8.2-5"

# A build that fails marks nothing complete and leaves the link; the next
# run builds afresh, without what the failed one left.
rm -f calls
! (cd elsewhere && FAIL_AT="cmake --build WORK/build-uitools --parallel $cores" PATH="$PWD/../bin:$PATH" \
  ../tools/setup-windows-qt >../stdout.txt 2>../stderr.txt) || fail "tools/setup-windows-qt passed a failed build"
failed=$(sed -n 's/^cmake -G Ninja -S WORK\/qtbase .*-DCMAKE_INSTALL_PREFIX=//p' calls)
[ -d "$failed" ] && [ ! -e "$failed/.complete" ] || fail "a failed build is marked complete, or left nothing"
[ "$(readlink "$link")" = "$(basename "$prefix")" ] || fail "a failed build moved $link"
[ -z "$(ls tmp)" ] || fail "a failed build left $(ls tmp) in the temporary folder"
touch "$failed/left-by-the-failed-build"
setup_qt
[ "$prefix" = "$failed" ] && [ -e "$prefix/.complete" ] || fail "the run after a failed build did not build $failed"
[ ! -e "$prefix/left-by-the-failed-build" ] || fail "the build kept what the failed one left in $prefix"
echo "Qt for Windows is built once from its checked sources, reused, and built anew on a change"
