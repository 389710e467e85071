#!/bin/bash
# What a Windows user downloads, under Wine: the ZIP unpacked into a folder
# whose path has a space, its program started and used; the installer run
# silently, as the user and for the user alone, and the program started
# through its Start-menu entry and used; the uninstaller run silently, which
# leaves nothing behind. Each use is the keyboard calculation of 2 × 3 × 4,
# judged by a screenshot against the reference windows_calculated.png. ZIP
# and INSTALLER are CPack's packages of the program PROJECT1, PACKAGE_COMMAND
# makes them; WINE runs a program in PREFIX, the scenario's own, made afresh
# (wine.sh); VERSION is the release's. Wine draws its windows well only under
# a window manager, so each scenario starts one.
# Usage: windows_package_test.sh SCENARIO (see lib.sh for the environment).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine.sh"

scenario=$1

# Packages older than the program hold an older one.
for package in "$ZIP" "$INSTALLER"; do
  [ -f "$package" ] || fail "no $package: make the packages with ${PACKAGE_COMMAND}"
  [ "$package" -nt "$PROJECT1" ] ||
    fail "$package is older than $PROJECT1: make the packages again with ${PACKAGE_COMMAND}"
done

start_window_manager
# A prefix of the scenario's own, made afresh, at 100 %.
rm -rf "$PREFIX"
prepare_wine_prefix 96

# The user's folders, as Windows names them and as they are in the prefix.
user=$($WINE cmd /c 'echo %USERNAME%' </dev/null | tr -d '\r')
[ -n "$user" ] || fail "Wine names no user"
home=$PREFIX/drive_c/users/$user
installed=$home/AppData/Local/Programs/project1
installed_windows="C:\\users\\$user\\AppData\\Local\\Programs\\project1"
start_menu='AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Objem a obsah kvádra.lnk'
shortcut="$home/${start_menu//\\//}"
shortcut_windows="C:\\users\\$user\\$start_menu"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\project1'

# Uses the program started last: once its window is up, the calculation of
# 2 × 3 × 4 by keyboard; the window must show the results as the reference
# does; then the window is closed.
calculate_and_close() {
  local form
  form=$(timeout=30 window Form1)
  focus "$form"
  calculate_2_3_4_by_keyboard
  like_reference "$form" windows_calculated
  "$CLOSE_WINDOW" "$form"
}

install_silently() {
  $WINE "$INSTALLER" /S </dev/null || fail "the installer failed"
  [ -f "$installed/project1.exe" ] || fail "the installer put no $installed/project1.exe"
}

# The value named $1 of the uninstall entry, as Windows' list of programs reads
# it (reg's export is UTF-16), or nothing when there is no such entry.
uninstall_value() {
  rm -f entry.reg
  $WINE reg export "$uninstall_key" 'Z:'"$(winepath_of entry.reg)" </dev/null >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 entry.reg | tr -d '\r' | sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" |
    sed 's/\\\(.\)/\1/g'
}

winepath_of() { realpath "$1" | tr / '\\'; }

case $scenario in
  zip_unpacked_and_used)
    folder="$OUT/Moje programy"
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder" && cmake -E tar xf "$ZIP") || fail "cannot unpack $ZIP"
    program=$(echo "$folder"/*/project1.exe)
    [ -f "$program" ] || fail "$ZIP holds no folder with project1.exe"
    start $WINE "$program"
    calculate_and_close
    expect_exit 0
    ;;

  installed_and_started_from_the_start_menu)
    install_silently
    [ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
    link=$(lnkinfo "$shortcut") || fail "lnkinfo cannot read $shortcut"
    # Each field of the entry and of the uninstall entry, and what it must be.
    expected=(
      "Local path" "$installed_windows\\project1.exe"
      "Icon location" "$installed_windows\\project1.exe"
      "Icon index" 0
    )
    for ((i = 0; i < ${#expected[@]}; i += 2)); do
      found=$(sed -n "s/^\t${expected[i]}[[:space:]]*: //p" <<<"$link")
      [ "$found" = "${expected[i + 1]}" ] ||
        fail "the Start-menu entry's ${expected[i]} is \"$found\", not \"${expected[i + 1]}\""
    done
    expected=(
      DisplayName "Objem a obsah kvádra"
      DisplayVersion "$VERSION"
      DisplayIcon "$installed_windows\\project1.exe,0"
      UninstallString "\"$installed_windows\\Uninstall.exe\""
    )
    for ((i = 0; i < ${#expected[@]}; i += 2)); do
      found=$(uninstall_value "${expected[i]}")
      [ "$found" = "${expected[i + 1]}" ] ||
        fail "the uninstall entry's ${expected[i]} is \"$found\", not \"${expected[i + 1]}\""
    done
    # Started as the Start menu starts it, by the shell, which hands the
    # program to no one: it is known by its window, and its end by its
    # process, which its parent may leave unreaped.
    $WINE start "$shortcut_windows" </dev/null ||
      fail "the Start-menu entry did not start"
    form_is_up() { [ -n "$(mapped_window Form1)" ]; }
    timeout=30 wait_for "no window Form1 came up from the Start-menu entry" form_is_up
    pid=$(xprop -id "$(mapped_window Form1)" _NET_WM_PID | awk '{print $3}')
    [ "$(ps -o args= -p "$pid")" = "$installed_windows\\project1.exe" ] ||
      fail "the Start-menu entry started $(ps -o args= -p "$pid"), not the installed program"
    calculate_and_close
    ended() { [[ "$(ps -o stat= -p "$pid")" =~ ^(Z|$) ]]; }
    timeout=20 poll ended || fail "the program did not end when its window was closed"
    ;;

  uninstalled_leaving_nothing)
    install_silently
    uninstaller=$(uninstall_value UninstallString)
    [ -n "$uninstaller" ] || fail "the installer wrote no uninstall entry under $uninstall_key"
    # As Windows' list of programs starts it. It copies itself away and
    # returns at once, while the copy removes the files.
    $WINE "${uninstaller//\"/}" /S </dev/null || fail "the uninstaller failed"
    gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ]; }
    timeout=30 poll gone || fail "the uninstaller left" "$(find "$installed" "$shortcut")"
    [ -z "$(uninstall_value DisplayName)" ] || fail "the uninstaller left $uninstall_key"
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
