#!/usr/bin/env bash
# Start-up of the real program under the test run's X server: the default settings file, the settings
# dialog, Escape leaving it without a change, Enter opening the game display, and a quit request ending
# the program with status 0. Screenshots stay in <build dir>/e2e-startup/.
#   startup.sh <path of corvanta-virodo> <build dir>
set -u

EXE="$1"
BUILD="$2"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$BUILD/e2e-startup"
NAME="corvanta-virodo"

rm -rf "$OUT"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
PID=""
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill -KILL "$PID" 2>/dev/null; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$APP/$NAME.log" ] && cp "$APP/$NAME.log" "$OUT/" 2>/dev/null
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display"

# The program runs from a folder of its own, so its log and its data root are this test's.
APP="$WORK/app"
DATA_SRC="$(dirname "$EXE")/$NAME.app/Contents/Resources/Data"
DATA="$APP/$NAME.app/Contents/Resources/Data"
mkdir -p "$DATA"
cp "$EXE" "$APP/$NAME"
for entry in "$DATA_SRC"/*; do ln -s "$entry" "$DATA/$(basename "$entry")"; done
if [ ! -f "$DATA_SRC/Languages/Languages.kvt" ]; then
    # Until the language table is assembled, build one from the English texts of data/lang.
    rm -f "$DATA/Languages"
    mkdir -p "$DATA/Languages"
    cat "$SRC"/data/lang/*.en.tsv | awk -F '\t' '
        function esc(t) { gsub(/&/, "\\&amp;", t); gsub(/</, "\\&lt;", t); gsub(/>/, "\\&gt;", t); gsub(/"/, "\\&quot;", t); return t }
        BEGIN { print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; print "<languages>" }
        NF >= 2 { text = substr($0, length($1) + 2); printf "\t<tag name=\"%s\">\n\t\t<trans lang=\"en\">%s</trans>\n\t</tag>\n", esc($1), esc(text) }
        END { print "</languages>" }' >"$DATA/Languages/Languages.kvt" || fail "cannot build a language table"
fi

export HOME="$WORK/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
# The user data root is the Documents folder, or HOME itself when it has none.
SETTINGS="$HOME/Corvanta Virodo/Settings/Settings.ini"

source "$(dirname "$0")/x11-helpers.bash"

# --- Run 1: a fresh user folder gets the default settings; Escape leaves without a change. ---
start 1
WIN="$(wait_window)" || fail "the settings dialog did not open"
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
printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
    >"$SETTINGS"
start 2
WIN="$(wait_window)" || fail "the settings dialog did not open the second time"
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
echo "PASS"
