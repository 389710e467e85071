#!/bin/bash
# The real program against a hostile environment: its display or its window
# taken away, a debug log it must not write, a huge paste. Usage:
# environment_test.sh SCENARIO (see lib.sh for the environment).
source "$(dirname "$0")/lib.sh"

scenario=$1
app=$(basename "$PROJECT1")

# Presses Button1 on empty entries and waits for the error report; its window
# id is in $box.
show_report() {
  focus "$1"
  box=$(click_for_window "$1" Button1 "$app")
}

# Shows the report on window $1 and answers OK; the report then goes.
report_and_ok() {
  show_report "$1"
  focus "$box"
  xdotool key Return
  wait_for "the report stays after OK" no_report
}

no_report() { [ -z "$(mapped_window "$app")" ]; }

clipboard_owned() { xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1; }

# The CPU time the program started last has used, in clock ticks, and its
# resident memory in MB.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
resident_mb() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status"; }

# Checks that the program's standard error, kept in the file $1, holds $2.
said() {
  grep -qF -- "$2" "$1" || fail "standard error does not say \"$2\": $(cat "$1")"
}

case $scenario in
  display_lost_idle | display_lost_during_report | window_killed_idle | window_killed_during_report)
    # Qt ends the program when its X11 connection breaks, with exit code 1;
    # it must not die of a signal on the way out.
    start "$PROJECT1" 2>stderr.txt
    form=$(window Form1)
    case $scenario in *during_report) show_report "$form" ;; esac
    case $scenario in
      display_lost*) kill "$XVFB_PID" ;;
      window_killed*) xdotool windowkill "$form" ;;
    esac
    expect_exit 1
    said stderr.txt "The X11 connection broke"
    ;;

  window_destroyed)
    # A window destroyed by another client ends the program as closing it does.
    start "$PROJECT1"
    form=$(window Form1)
    xdotool windowclose "$form"
    expect_exit 0
    ;;

  report_destroyed | start_up_report_destroyed)
    # A report's box destroyed by another client is answered as closing it
    # is, as Cancel: the program ends, with 0 or, when it could not start,
    # with 217, instead of waiting for a box that is gone.
    if [ "$scenario" = report_destroyed ]; then
      start "$PROJECT1"
      show_report "$(window Form1)"
      expected=0
    else
      start "$PROJECT1_WITHOUT_LAYOUT"
      box=$(window "$(basename "$PROJECT1_WITHOUT_LAYOUT")")
      expected=217
    fi
    xdotool windowclose "$box"
    expect_exit "$expected"
    ;;

  no_display)
    # Qt chooses the platform; whichever it tries and cannot open, the program
    # says so in one line, each display named and escaped, and ends with exit
    # code 1 instead of aborting with Qt's list of plugins.
    free=$(cd /tmp/.X11-unix && for n in $(seq 31000 31999); do [ -e "X$n" ] || { echo $n; break; }; done)
    mkdir -p -m 700 runtime
    no_x=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$OUT/runtime")
    # Usage: ends_saying EXPECTED [NAME=VALUE...]
    ends_saying() {
      local expected=$1 code=0
      shift
      "${no_x[@]}" "$@" timeout 20 "$PROJECT1" 2>stderr.txt || code=$?
      [ "$code" -eq 1 ] || fail "$*: exit code $code, expected 1: $(cat stderr.txt)"
      [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "$*: not one line: $(cat stderr.txt)"
      [ "$(cat stderr.txt)" = "$app: $expected" ] ||
        fail "$*: standard error says \"$(cat stderr.txt)\", not \"$app: $expected\""
      echo "$*: $(cat stderr.txt)"
    }
    ends_saying "cannot open an X display: DISPLAY is not set"
    ends_saying "cannot open the X display \":$free\"" DISPLAY=":$free"
    ends_saying "cannot open the X display \":$free\\u001b]0;x\\u0007\"" DISPLAY=":$free"$'\e]0;x\a'
    # A Wayland session whose compositor is gone: Qt tries Wayland, then X11.
    ends_saying "cannot open the Wayland display \"gone\"; cannot open an X display: DISPLAY is not set" \
      XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=gone
    ends_saying "cannot open the Wayland display \"wayland-0\"" QT_QPA_PLATFORM=wayland
    echo '{"screens": []}' >no_screens.json
    ends_saying "cannot show a window: the display has no screen" \
      QT_QPA_PLATFORM="offscreen:configfile=$OUT/no_screens.json"

    # A platform Qt cannot find is no display's failure: Qt's own fatal words
    # reach standard error before it aborts, with what it warned of first.
    code=0
    "${no_x[@]}" QT_QPA_PLATFORM=nonexistent timeout 20 "$PROJECT1" 2>stderr.txt || code=$?
    [ "$code" -eq 134 ] || fail "an unknown platform: exit code $code, not Qt's abort: $(cat stderr.txt)"
    [ "$(head -n 1 stderr.txt)" = 'qt.qpa.plugin: Could not find the Qt platform plugin "nonexistent" in ""' ] ||
      fail "an unknown platform: Qt's warning is not said first: $(cat stderr.txt)"
    grep -q "no Qt platform plugin could be initialized" stderr.txt ||
      fail "an unknown platform: Qt's fatal message is not said: $(cat stderr.txt)"
    echo "an unknown platform: Qt's own words, then its abort"

    # Where Qt has another platform to fall back on, the program starts on
    # it: once Qt is up it passes on what it said on the way.
    start "${no_x[@]}" QT_QPA_PLATFORM="xcb;offscreen" DISPLAY=":$free" "$PROJECT1" 2>stderr.txt
    fell_back() { grep -q "could not connect to display :$free" stderr.txt; }
    wait_for "the program did not start on its second platform: $(cat stderr.txt)" fell_back
    running || fail "the program ended on its second platform: $(cat stderr.txt)"
    grep -q "cannot open" stderr.txt && fail "the program said it cannot open a display: $(cat stderr.txt)"
    kill "$pid"
    echo "fell back to the offscreen platform"
    ;;

  debug_log_targets)
    # Every case starts, shows its report twice, and ends normally; a log that
    # cannot be written is named once on standard error, with the reason. A
    # root user runs the program as nobody, so that permissions count.
    as_user=()
    rm -rf logs runtime && mkdir -m 1777 logs  # a shared folder, as /tmp is
    if [ "$(id -u)" -eq 0 ]; then
      # Qt refuses a runtime folder that another user owns: nobody gets its own.
      mkdir -m 700 runtime && chown 65534:65534 runtime
      as_user=(env "XDG_RUNTIME_DIR=$OUT/runtime" setpriv --reuid=65534 --regid=65534 --clear-groups --)
    fi
    echo secret >secret && chmod 600 secret
    ln -s "$OUT/secret" logs/planted.log
    mkfifo -m 666 logs/fifo
    # Another user's file: root's, for the program run as nobody.
    theirs=/etc/passwd
    if [ "$(id -u)" -eq 0 ]; then
      theirs=logs/theirs.log
      echo theirs >"$theirs" && chmod 644 "$theirs"
    fi
    theirs_before=$(md5sum <"$theirs")
    : >logs/read-only.log && chmod 444 logs/read-only.log
    [ "$(id -u)" -eq 0 ] && chown 65534 logs/read-only.log
    long=logs/$(printf 'a%.0s' $(seq 300)).log
    latin1=$(printf 'logs/caf\xe9.log')
    cannot="project1: cannot write the debug log"

    # case | the options | the log's variable | all the program says on
    # standard error, \n between lines: about the log, once however many
    # reports, and each unknown option, its escape sequence escaped so that
    # it cannot retitle the terminal.
    while IFS='|' read -r name options variable expected; do
      [ -n "$name" ] || continue
      # This shell reads the FIFO from before the start until after the first
      # report: opened for reading and writing, it does not wait for a writer.
      [ "$name" = fifo_with_reader ] && exec 3<>logs/fifo
      eval "options=($options)"
      start env ${variable:+"project1_debuglog=$variable"} "${as_user[@]}" "$PROJECT1" \
        "${options[@]}" 2>"$name.stderr" </dev/null 3<&-
      form=$(window Form1)
      report_and_ok "$form"
      [ "$name" = fifo_with_reader ] && exec 3<&-
      report_and_ok "$form"
      "$CLOSE_WINDOW" "$form"
      expect_exit 0
      expected=${expected//\\n/$'\n'}
      [ "$(cat "$name.stderr")" = "$expected" ] ||
        fail "$name: standard error says \"$(cat "$name.stderr")\", not \"$expected\""
      echo "$name: ${expected:-written}"
    done <<CASES
new_file|--debug-log=logs/new.log||
blank_instead_of_equals|--debug-log logs/blank.log||
environment||logs/environment.log|
option_before_environment|--debug-log=logs/option.log|logs/not-this.log|
unknown_option|--bogus $'--x\e]0;t\a' --debug-log=logs/unknown.log||project1: unknown option "--bogus" ignored\\nproject1: unknown option "--x\\u001b]0;t\\u0007" ignored
not_utf8|--debug-log="\$latin1"||
fifo_without_reader|--debug-log=logs/fifo||$cannot "logs/fifo": No such device or address
fifo_with_reader|--debug-log=logs/fifo||$cannot "logs/fifo": not a regular file
planted_symlink|--debug-log=logs/planted.log||$cannot "logs/planted.log": Too many levels of symbolic links
missing_folder|--debug-log=logs/missing/debug.log||$cannot "logs/missing/debug.log": No such file or directory
directory|--debug-log=logs||$cannot "logs": Is a directory
others_file|--debug-log="\$theirs"||$cannot "$theirs": Permission denied
unwritable_file|--debug-log=logs/read-only.log||$cannot "logs/read-only.log": Permission denied
very_long_path|--debug-log="\$long"||$cannot "$long": File name too long
dev_full|--debug-log=/dev/full||$cannot "/dev/full": not a regular file
CASES

    for log in new blank environment option unknown; do
      record=$(head -1 "logs/$log.log")
      [ "$record" = 'TApplication.HandleException "" is an invalid integer' ] ||
        fail "logs/$log.log begins \"$record\""
      [ "$(grep -c '^TApplication.HandleException ' "logs/$log.log")" -eq 2 ] ||
        fail "logs/$log.log does not hold two records"
      grep -q '^  #[0-9]* TApplication::HandleException([^)]*)+0x' \
        "logs/$log.log" || fail "logs/$log.log: the back-trace does not name HandleException"
      [ "$(stat -c %a "logs/$log.log")" = 600 ] || fail "logs/$log.log is not 0600"
    done
    [ ! -e logs/not-this.log ] || fail "the variable won over the option"
    [ -s "$latin1" ] || fail "no log under the name's own bytes: $(ls logs)"
    [ "$(cat secret)" = secret ] || fail "the planted link's target was written"
    [ "$(cat logs/read-only.log)" = "" ] || fail "the read-only log was written"
    [ "$(md5sum <"$theirs")" = "$theirs_before" ] || fail "$theirs was written"
    ;;

  huge_paste)
    # 10 MB of digits through the clipboard: the entry keeps Qt's 32,767
    # characters, the program stays idle with the focus there and its memory
    # bounded, and the report quotes what the entry holds.
    start "$PROJECT1" --debug-log=debug.log
    form=$(window Form1)
    focus "$form"
    head -c 10000000 /dev/zero | tr '\0' 7 >pasted.txt
    xclip -selection clipboard -quiet -i pasted.txt >/dev/null 2>&1 &
    clipboard=$!
    remember "$clipboard"
    wait_for "xclip does not own the clipboard" clipboard_owned
    click_control "$form" Edit1
    xdotool key --clearmodifiers ctrl+v
    wait_for "clicked $clicked and pasted: the entry does not hold the paste cut at 32,767 characters" \
      entry_holds "$(head -c 32767 pasted.txt)"
    kill "$clipboard" 2>/dev/null || true
    before=$(cpu_ticks)
    sleep 2  # the span measured, not a wait for a state
    idle=$(($(cpu_ticks) - before))
    echo "CPU time with the focus in the entry: $idle ticks in 2 s; resident: $(resident_mb) MB"
    [ "$idle" -le 40 ] || fail "busy with the focus in the entry: $idle ticks in 2 s"
    [ "$SANITIZED" = 1 ] || [ "$(resident_mb)" -lt 100 ] ||
      fail "$(resident_mb) MB resident after the paste"
    show_report "$form"
    focus "$box"
    xdotool key Return
    record=$(head -1 debug.log)
    [ "$record" = "TApplication.HandleException \"$(head -c 32767 pasted.txt)\" is an invalid integer" ] ||
      fail "the report does not quote the entry: ${record:0:80}..."
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  qt_warning_at_start)
    # A warning Qt gives while it starts reaches standard error as Qt prints
    # it, with nothing of the program's around it.
    start env XDG_RUNTIME_DIR="$OUT/gone/run" "$PROJECT1" 2>stderr.txt
    form=$(window Form1)
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    expected="QStandardPaths: error creating runtime directory '$OUT/gone/run' (No such file or directory)"
    [ "$(cat stderr.txt)" = "$expected" ] ||
      fail "standard error says \"$(cat stderr.txt)\", not \"$expected\""
    # Where Qt is told to abort at its first warning, or critical message, as
    # a developer may have it, nothing is held back: Qt says it, then aborts.
    said_then_aborted() {  # Usage: said_then_aborted FIRST_LINE NAME=VALUE...
      local first=$1 code=0
      shift
      env "$@" timeout 20 "$PROJECT1" 2>stderr.txt || code=$?
      [ "$code" -eq 134 ] || fail "$*: exit code $code, not Qt's abort: $(cat stderr.txt)"
      [ "$(head -n 1 stderr.txt)" = "$first" ] ||
        fail "$*: standard error says \"$(cat stderr.txt)\", not first \"$first\""
      echo "$*: $first"
    }
    said_then_aborted "$expected" XDG_RUNTIME_DIR="$OUT/gone/run" QT_FATAL_CRITICALS=1
    said_then_aborted 'qt.qpa.plugin: Could not find the Qt platform plugin "nonexistent" in ""' \
      QT_QPA_PLATFORM="nonexistent;xcb" QT_FATAL_WARNINGS=1
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
