#!/usr/bin/env bash
# A quick match from the title screen of the real program, once on each surface: the loading screen with
# the control bindings, continue, the pre-match screen over the court, continue; the court with its net and
# scoreboard; Tab changes the camera preset and saves it in Options.ini; Escape pauses; Quit gives the
# statistics screen over the blurred court. Screenshots stay in <build dir>/e2e-quickmatch/.
#   quickmatch.sh <path of corvanta-virodo> <build dir>
set -u

. "$(dirname "$0")/lib/drive.bash"
drive_init "$1" "$2" e2e-quickmatch

# The colour of one pixel as "r g b" (0..255).
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# A click at a point of the 800 by 600 design area, which the game centres on its display.
click() {
    local x=$(($2 + OX)) y=$(($3 + OY))
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
    xdotool mousemove --window "$1" "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# Court colour under the camera's default view: a surface's own hue.
court_ok() {
    local r g b
    read -r r g b <<<"$(pixel "$1" $((380 + OX)) $((440 + OY)))"
    case "$2" in
        2) [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ] && [ "$r" -gt 120 ] ;;   # clay: red-brown
        3) [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] ;;                        # grass: green
        *) [ "$b" -gt 60 ] || [ "$g" -gt "$r" ] ;;                          # hard: blue, green or purple
    esac
}

printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=30\r\nfullscreen=0\r\nlowdetail=0\r\nlanguage=en\r\ndebug=1\r\n' \
    >"$SETTINGS"
start_dialog 1
WIN="$DIALOG"
sleep 1.0
press "$WIN" Return
GAME=""
SIZE=""
for _ in $(seq 1 300); do
    GAME="$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
    SIZE=""
    [ -n "$GAME" ] && SIZE="$(window_size "$GAME")"
    if [ -n "$SIZE" ] && [ "$SIZE" != "600x400" ]; then break; fi
    kill -0 "$PID" 2>/dev/null || fail "the program ended after Enter"
    sleep 0.1
done
[ -n "$SIZE" ] && [ "$SIZE" != "600x400" ] || fail "the game display did not open"
OX=$(((${SIZE%x*} - 800) / 2))
OY=$(((${SIZE#*x} - 600) / 2))
echo "display $SIZE, design area at $OX,$OY" >"$OUT/display.txt"
LOG="$APP/$NAME.log"
# Start-up ends with the options file read; the title screen shows right after.
for _ in $(seq 1 600); do
    grep -a -q "^Load variable: camview" "$LOG" 2>/dev/null && break
    sleep 0.1
done
sleep 2.0

# How many log lines match a pattern; waiting (up to $3 s) for more than $2 of them.
count() {
    grep -a -c "$1" "$LOG" 2>/dev/null
}
wait_more() {
    for _ in $(seq 1 $(($3 * 10))); do
        [ "$(count "$1")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Under load a press can arrive before the program listens: each step is retried once when its log line
# does not follow.
step() {   # pattern, what to do
    local n
    n="$(count "$1")"
    eval "$2"
    wait_more "$1" "$n" 15 && return 0
    eval "$2"
    wait_more "$1" "$n" 15
}

# One match on each surface: hard, clay, grass. The title screen keeps its quick-match panel and surface
# between matches, so each next match takes one press of the surface button.
for SURF in 1 2 3; do
    P="s$SURF"
    if [ "$SURF" = 1 ]; then
        step "ButtonQuickGamePanel" 'click "$GAME" 400 392' || fail "the quick-match panel did not open"
    else
        click "$GAME" 608 359   # the surface button
    fi
    sleep 1.0
    shot "$GAME" "$P-title"
    tuned="$(count "Load variable: topspinspeed")"
    step "SetUpScreen_Match" 'click "$GAME" 660 471' || fail "surface $SURF: Play did not start a match"
    # The tuning is read again just before the loading screen asks to continue.
    wait_more "Load variable: topspinspeed" "$tuned" 60 || fail "surface $SURF: the match tuning was not read"
    sleep 1.0
    shot "$GAME" "$P-loading"
    [ "$(colours "$OUT/$P-loading.png")" -gt 16 ] || fail "surface $SURF: the loading screen is blank"

    step "ResetStatesAll" 'press "$GAME" space' || fail "surface $SURF: continue did not leave the loading screen"
    # A busy machine may take some frames to draw the next screen: look again for up to 15 s.
    for _ in $(seq 1 10); do
        sleep 1.5
        shot "$GAME" "$P-prematch"
        cmp -s "$OUT/$P-loading.png" "$OUT/$P-prematch.png" || break
    done
    cmp -s "$OUT/$P-loading.png" "$OUT/$P-prematch.png" && fail "surface $SURF: the loading screen stayed up"

    step '^Play.\?$' 'press "$GAME" space' || fail "surface $SURF: continue did not start play"
    sleep 1.5
    shot "$GAME" "$P-court"
    court_ok "$OUT/$P-court.png" "$SURF" || fail "surface $SURF: no court of that surface ($(pixel "$OUT/$P-court.png" $((380 + OX)) $((440 + OY))))"
    # The scoreboard: the yellow server marker of the first player's row.
    read -r r g b <<<"$(pixel "$OUT/$P-court.png" 12 20)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -lt 90 ] || fail "surface $SURF: no server marker ($r $g $b)"

    before="$(grep -a '^camview' "$OPTIONS" 2>/dev/null)"
    press "$GAME" Tab
    for _ in $(seq 1 100); do
        [ "$(grep -a '^camview' "$OPTIONS" 2>/dev/null)" != "$before" ] && break
        sleep 0.1
    done
    after="$(grep -a '^camview' "$OPTIONS" 2>/dev/null)"
    [ -n "$after" ] && [ "$before" != "$after" ] || fail "surface $SURF: Tab did not save a new camera ($before -> $after)"
    sleep 1.5
    shot "$GAME" "$P-tab"
    cmp -s "$OUT/$P-court.png" "$OUT/$P-tab.png" && fail "surface $SURF: the view did not change on Tab"

    step "Pause:1" 'press "$GAME" Escape' || fail "surface $SURF: Escape did not pause"
    sleep 1.0
    shot "$GAME" "$P-paused"
    step '^Quit.\?$' 'click "$GAME" 400 382' || fail "surface $SURF: the pause menu's Quit did not end the match"
    sleep 1.5
    shot "$GAME" "$P-stats"
    cmp -s "$OUT/$P-paused.png" "$OUT/$P-stats.png" && fail "surface $SURF: Quit left the pause menu up"
    kill -0 "$PID" 2>/dev/null || fail "surface $SURF: the program ended on Quit"
    click "$GAME" 400 510       # the statistics screen's Continue: back to the title screen
    sleep 1.5
done

kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
cp "$LOG" "$OUT/"
echo "PASS"
