#!/usr/bin/env bash
# A quick match against the computer played to its end through the real program under the test run's X
# server, from a fresh HOME and the shortest match the options allow (one set of three games): the loading
# and pre-match screens, the human's first serve with its meter and the rally that follows, then every
# later point given away so that the match ends soon (see lib/match.bash); the walk-off and the statistics
# screen, and back to the title screen. Screenshots stay in <build dir>/e2e-match-quick/.
#   match_quick.sh <path of corvanta-virodo> <build dir>
set -u
. "$(dirname "$0")/lib/drive.bash"
. "$(dirname "$0")/lib/match.bash"
drive_init "$1" "$2" e2e-match-quick

open_game 1
click 400 392 quick-panel
shot quick-panel
# Play sets the match up inside its click and waits on the loading screen: a raw press, then the log.
from="$(log_lines)"
press_at 660 471
play_match "$from" 400
grep -a "^SetUpMatch:" "$LOG" | tail -1 | grep -q "slot 0 human" || fail "the human does not play the first slot"
sleep 1.5
shot stats
[ "$(shot_colours stats)" -gt 16 ] || fail "the statistics screen is blank"
click 400 510 stats-continue     # back to the title screen
shot title-after
same stats title-after && fail "the statistics screen stayed up"
kill -TERM "$PID"
wait_exit || fail "the quit request did not end the program"
[ "$STATUS" = "0" ] || fail "the program ended with status $STATUS"
check_log 1
echo "PASS"
