# A Wine prefix as the Windows scenarios start it (sourced after lib.sh).
# prepare_wine_prefix DPI: a Wine server of the scenario's own for the prefix
# WINE runs in, which ends with the scenario and every Windows process it
# serves, so that Wine's desktop is on this scenario's display (Wine shows
# every window of a prefix on the display its first program started on). A
# prefix made afresh is filled in first, with Wine's services, which keep no
# output of the scenario's open. Its programs see the fonts of a Windows
# without the layout's own: Wine's, which stand in for Windows' (its
# interface font Tahoma among them), and the faces the program brings; none
# of the host's, which Wine would otherwise take from fontconfig
# (NO_HOST_FONTS is a configuration without fonts). Debian's Wine looks for
# its own fonts in no folder where its package puts them: the prefix is told
# where they are. Windows' scale is DPI dots per inch (96 is 100 %).
prepare_wine_prefix() {
  local dpi=$1 wine_fonts=/usr/share/wine/fonts
  export FONTCONFIG_FILE=$NO_HOST_FONTS
  $WINE wineserver --persistent </dev/null >/dev/null || fail "Wine's server did not start"
  at_exit="$WINE wineserver --kill"
  $WINE wineboot </dev/null >/dev/null 2>&1 || fail "Wine could not start in its prefix"
  [ -e "$wine_fonts/tahoma.ttf" ] || fail "Wine's own fonts are not in $wine_fonts: install fonts-wine"
  $WINE reg add 'HKCU\Software\Wine\Fonts' /v Path /t REG_SZ /d "Z:${wine_fonts//\//\\}" /f \
    </dev/null >/dev/null 2>&1 || fail "Wine's fonts could not be registered in its prefix"
  $WINE reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1 || fail "Wine's scale could not be set in its prefix"
}
