#!/usr/bin/env bash
# Start-up of the real program under the test run's X server: the default settings file, the settings
# dialog, Escape leaving it without a change, Enter opening the game display, and a quit request ending
# the program with status 0; without the language table the error shows in a box of the program's own,
# whose answer ends it with status 1. Screenshots stay in <build dir>/e2e-startup/.
#   startup.sh <path of corvanta-virodo> <build dir>
set -u

. "$(dirname "$0")/lib/drive.bash"
e2e_init "$1" "$2" e2e-startup

# --- Run 1: a fresh user folder gets the default settings; Escape leaves without a change. ---
start_dialog 1
WIN="$DIALOG"
sleep 1.5
[ -f "$SETTINGS" ] || fail "no settings file at $SETTINGS"
printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlowdetail=0\r\nlanguage=en\r\ndebug=0\r\n' \
    >"$WORK/expected.ini"
cmp -s "$SETTINGS" "$WORK/expected.ini" || fail "the default settings file differs"
[ "$(window_size "$WIN")" = "600x400" ] || fail "the dialog window is $(window_size "$WIN"), not 600x400"
sleep 1.0   # past the first joystick check
shot "$WIN" dialog
[ "$(colours "$OUT/dialog.png")" -gt 16 ] || fail "the settings dialog is blank"
# Open the resolution list to see its items.
xdotool mousemove --window "$WIN" 320 233
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
sleep 0.8
shot "$WIN" dialog-resolutions
cmp -s "$OUT/dialog.png" "$OUT/dialog-resolutions.png" && fail "the resolution list did not open"
press "$WIN" Escape
wait_exit || fail "Escape did not end the program"
[ "$STATUS" = "0" ] || fail "Escape ended with status $STATUS"
cmp -s "$SETTINGS" "$WORK/expected.ini" || fail "Escape changed the settings file"

# --- Run 2: window mode and logging on; Enter opens the game display; a quit request ends it. ---
printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=30\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
    >"$SETTINGS"
start_dialog 2
WIN="$DIALOG"
sleep 1.0
shot "$WIN" dialog-debug
press "$WIN" Return
GAME=""
for _ in $(seq 1 100); do
    GAME="$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
    if [ -n "$GAME" ] && [ "$(window_size "$GAME")" != "600x400" ]; then break; fi
    kill -0 "$PID" 2>/dev/null || fail "the program ended after Enter"
    sleep 0.1
done
[ -n "$GAME" ] && [ "$(window_size "$GAME")" != "600x400" ] || fail "the game display did not open"
sleep 2.0
shot "$GAME" mainloop
[ "$(colours "$OUT/mainloop.png")" -gt 16 ] || fail "the main loop's frame is blank"
grep -q "^fullscreen=0" "$SETTINGS" || fail "the confirmed settings were not written"
kill -TERM "$PID"   # the system's request to quit
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the quit request ended with status $STATUS"

LOG="$APP/$NAME.log"
[ -f "$LOG" ] || fail "debug=1 wrote no log"
cp "$LOG" "$OUT/"
if grep -a -E "Cannot see image|could not be loaded" "$LOG" >"$OUT/missing.txt"; then
    cat "$OUT/missing.txt" >&2
    fail "images were missing at start-up"
fi
grep -a -q "AudioDriver: DozaRader" "$LOG" || fail "no audio driver line in the log"

# --- Run 3: no language table. It is read once the start-up window is open, and the server has neither
# the system box's helper nor its fonts: the program's own box must show the error, and answering it
# ends the program with status 1. ---
DATA="$APP/$NAME.app/Contents/Resources/Data"
LANGS="$(readlink -f "$DATA/Languages")"
rm "$DATA/Languages"
mkdir "$DATA/Languages"
for entry in "$LANGS"/*; do
    [ "$(basename "$entry")" = "Languages.kvt" ] || ln -s "$entry" "$DATA/Languages/$(basename "$entry")"
done
start 3
# The box is 560 wide; the start-up window (600x400) comes and goes before it.
ALERT=""
for _ in $(seq 1 900); do
    for id in $(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
        case "$(window_size "$id")" in 560x*) ALERT="$id" ;; esac
    done
    [ -n "$ALERT" ] && break
    kill -0 "$PID" 2>/dev/null || fail "the program ended without showing the missing language table"
    sleep 0.1
done
[ -n "$ALERT" ] || fail "no alert window for the missing language table"
[ "$(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l)" = "1" ] ||
    fail "another window stayed open beside the alert"
[ "$(timeout 5 xdotool getwindowname "$ALERT")" = "Corvanta Virodo" ] || fail "the alert window has another name"
# The text (white on the box's dark grey) is drawn once the box runs its frames.
LIT=0
for _ in $(seq 1 60); do
    timeout 20 import -window "$ALERT" "$OUT/alert-no-language.png" 2>/dev/null &&
        LIT="$(convert "$OUT/alert-no-language.png" -colorspace gray -threshold 78% -format '%[fx:round(mean*w*h)]' info:)"
    [ "${LIT:-0}" -gt 1500 ] && break
    alive "while it showed the missing language table"
    sleep 0.2
done
[ "${LIT:-0}" -gt 1500 ] || fail "the alert window shows no text (${LIT:-0} lit pixels)"
grep -q "kvt file '.*Languages/Languages.kvt' not found" "$OUT/stderr-3.txt" || fail "the error was not on standard error"
press "$ALERT" Return
wait_exit || fail "Enter did not answer the alert"
[ "$STATUS" = "1" ] || fail "the missing language table ended with status $STATUS"
rm -r "$DATA/Languages"
ln -s "$LANGS" "$DATA/Languages"
echo "PASS"
