# Sourced by every check of the window-manager tier (scripts/wm-test). A check is a bash script in this
# folder named NN-name.sh; it runs in a fresh copy of assets/ as its working directory, on a display of
# its own with openbox managing it, and passes when it exits 0. Helpers:
#   start_zorvtalk / start_zorvset     start the real program here; sets $pid and $main (its window)
#   wait_window PID TITLE              waits for a mapped window of PID with that title; sets $window
#   stacking                           _NET_CLIENT_LIST_STACKING, bottom to top, one id a line
#   prop WINDOW NAME                   the value of one property as xprop prints it
#   keys KEYSYM...                     presses keys in the focused window, one after another
#   click WINDOW X Y                   a left click at client coordinates of WINDOW
#   frame_rect WINDOW                  "left top width height" of the outer frame, as the screen shows it
#   is_centred WINDOW                  the outer frame lies in the middle of the screen (to a pixel)
#   stop_wm                            ends the window manager: the rest of the check runs without one
#   open_aux TITLE KEYS...             opens an auxiliary window through the menu keys; sets $window
#   close_aux TITLE                    Alt+F4 (openbox's close) on the open auxiliary window TITLE, which
#                                      must go and give the main window back
#   expect TEXT CONDITION...           runs CONDITION; on failure reports TEXT and fails the check
#   wait_until TEXT CONDITION...       retries CONDITION for up to 10 seconds, then fails like expect
#   wait_within SECONDS TEXT CONDITION...  the same for up to SECONDS seconds
#   is_active WINDOW, is_shown PID TITLE, is_gone PID TITLE, above A B   conditions for the two above
set -uo pipefail

check_name=$(basename "$0" .sh)
started_pids=()

fail() {
  echo "$check_name: FAIL: $*" >&2
  exit 1
}

cleanup_started() {
  local p
  for p in "${started_pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${started_pids[@]}"; do wait "$p" 2>/dev/null; done
  return 0
}
trap cleanup_started EXIT

expect() {
  local text=$1; shift
  "$@" || fail "$text"
}

wait_within() {  # seconds text condition...
  local seconds=$1 text=$2; shift 2
  local i
  for i in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$text"
}

wait_until() { wait_within 10 "$@"; }

# Decimal window ids of PID's mapped windows titled TITLE.
windows_of() {  # pid title
  xdotool search --all --pid "$1" --onlyvisible --name "^$2\$" 2>/dev/null
}

wait_window() {  # pid title
  local i ids
  for i in $(seq 150); do
    ids=$(windows_of "$1" "$2")
    if [ -n "$ids" ]; then
      window=$(echo "$ids" | head -1)
      return 0
    fi
    kill -0 "$1" 2>/dev/null || fail "the program ended before its window \"$2\" appeared"
    sleep 0.1
  done
  local w
  for w in $(xdotool search --all --pid "$1" --name . 2>/dev/null); do
    echo "  window $w \"$(xdotool getwindowname "$w")\": $(xwininfo -id "$w" | grep -E "Map State" | tr -s ' ')" >&2
  done
  fail "no window \"$2\" appeared"
}

start_program() {  # binary title
  QT_QPA_PLATFORM=xcb "$1" >>"$check_log" 2>&1 &
  pid=$!
  started_pids+=("$pid")
  wait_window "$pid" "$2"
  main=$window
  # Keys go to the active window: wait until the new one is it, and its first timers have run.
  [ -n "${wm_stopped:-}" ] || wait_until "the window \"$2\" does not become active" is_active "$main"
  sleep 1.5
}

start_zorvtalk() { start_program "$ZORVTALK" Zorvtalk; }
start_zorvset() { start_program "$ZORVSET" "-=ZORVANE=-   Конфигурация программы   \\[v1.00\\]"; }

# Switches the start-up shake off in Config.ini (row 3), so that the window stays where it is shown.
no_shake() { sed -i '3s/=.*/=NO\r/' Config.ini; }

stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr ',' '\n' | sed 's/ //g' \
    | while read -r id; do [ -n "$id" ] && printf '%d\n' "$id"; done
}

# True when window A lies above window B in the window manager's stacking order.
above() {  # a b
  local order
  order=$(stacking)
  local ia ib
  ia=$(echo "$order" | grep -nx "$1" | cut -d: -f1)
  ib=$(echo "$order" | grep -nx "$2" | cut -d: -f1)
  [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}

prop() {  # window name
  xprop -id "$1" "$2" 2>/dev/null | sed 's/^[^=]*= //; s/^[^:]*:  *//'
}

# The window's transient-for window, decimal; empty when there is none.
transient_for() {
  local v
  v=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# *//p')
  [ -n "$v" ] && printf '%d\n' "$v"
}

active_window() {
  printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# *//; s/,.*//')"
}

# Conditions for expect and wait_until.
# Active for the window manager and holding the X input focus, so that the keys sent next reach it.
is_active() { [ "$(active_window)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }  # window
is_gone() { [ -z "$(windows_of "$1" "$2")" ]; }       # pid title
is_shown() { [ -n "$(windows_of "$1" "$2")" ]; }      # pid title

keys() {
  local k
  echo "keys: $*"
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    # Time for a menu to open and take the keyboard on a machine busy with builds.
    sleep 0.5
  done
}

click() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

close_aux() {  # title
  # Alt+F4 goes to the focused window: on a busy machine the window manager may not have focused the
  # new window yet.
  wait_window "$pid" "$1"
  wait_until "\"$1\" never became the active window" is_active "$window"
  keys alt+F4
  wait_until "\"$1\" stays open after Alt+F4" is_gone "$pid" "$1"
  wait_until "the main window is not active after \"$1\" closed" is_active "$main"
}

frame_rect() {  # window
  local x y w h extents l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

is_centred() {  # window
  local x y w h sw sh
  read -r x y w h < <(frame_rect "$1")
  read -r sw sh < <(xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')
  local dx=$((x - (sw - w) / 2)) dy=$((y - (sh - h) / 2))
  [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ]
}

stop_wm() {
  wm_stopped=1
  kill "$WM_PID" 2>/dev/null
  wait "$WM_PID" 2>/dev/null
  # The property that says a window manager runs outlives openbox.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
  return 0
}

open_aux() {  # title keys...
  local title=$1 attempt i
  shift
  for attempt in 1 2 3; do
    keys "$@"
    for i in $(seq 30); do
      is_shown "$pid" "$title" && break 2
      sleep 0.1
    done
    # Keys lost to a menu that opened late: leave the menus and try again.
    echo "open_aux: \"$title\" did not open at attempt $attempt"
    keys Escape Escape
  done
  wait_window "$pid" "$title"
}
