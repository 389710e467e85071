#!/bin/sh
# Installs a Debian package with apt, runs COMMAND, then removes the package
# and every package its installation brought along, whether COMMAND passed or
# not, and checks that they are gone and that every package installed before
# still is. Installing needs root: as another user it goes through sudo, as
# tools/setup does.
# Usage: with_package_installed.sh PACKAGE.deb COMMAND [ARGUMENT...]
set -eu
deb=$(realpath "$1")
shift
name=$(dpkg-deb --field "$deb" Package)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get --yes --quiet -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$@"
}
installed_packages() {
  dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p' | sort -u
}

if installed_packages | grep -qx "$name"; then
  echo "FAIL: $name is installed on this machine already; remove it before this test" >&2
  exit 1
fi

before=$(mktemp)
brought=$(mktemp)
restore() {
  status=$?
  echo "Removing:" $(cat "$brought")
  # shellcheck disable=SC2046 # one argument a package
  apt purge $(cat "$brought") >/dev/null || status=1
  left=$(installed_packages | comm -12 - "$brought")
  [ -z "$left" ] || { echo "FAIL: still installed after the test:" $left >&2; status=1; }
  lost=$(installed_packages | comm -13 - "$before")
  [ -z "$lost" ] || { echo "FAIL: removed by the test:" $lost >&2; status=1; }
  rm -f "$before" "$brought"
  exit $status
}
trap restore EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

installed_packages >"$before"
# What apt is going to install: the package and the dependencies it lacks.
apt install --simulate "$deb" | sed -n 's/^Inst \([^ :]*\).*/\1/p' | sort -u >"$brought"
apt install "$deb"
"$@"
