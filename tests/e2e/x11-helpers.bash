# Helpers shared by the end-to-end scripts: driving the real program under the test run's X server.
# The sourcing script sets PID (the program's process), OUT (the screenshot folder), APP and NAME.

start() {
    "$APP/$NAME" >"$OUT/stdout-$1.txt" 2>"$OUT/stderr-$1.txt" &
    PID=$!
}

# The id of the program's visible window, waited for up to 30 s.
wait_window() {
    local id=""
    for _ in $(seq 1 300); do
        id="$(timeout 5 xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

window_size() {
    timeout 5 xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# Waits for the program's end (up to 20 s) and puts its exit status in STATUS.
wait_exit() {
    for _ in $(seq 1 200); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PID" 2>/dev/null && return 1
    wait "$PID"
    STATUS=$?
    PID=""
}

shot() {
    timeout 20 import -window "$1" "$OUT/$2.png" 2>/dev/null || timeout 20 import -window root "$OUT/$2.png"
}

# A picture with more than a few colours has been drawn (a blank window has one or two).
colours() {
    convert "$1" -format %k info:
}

press() {
    # Without a window manager focus can fail to arrive: never wait on it for long.
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$2"
}
