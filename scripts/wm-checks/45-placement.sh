# Windows are placed by their outer frame from their first show on: the about box stays where it is when
# "История" folds it open and shut, and the start-up shake ends where the main window was first shown,
# in the middle of the screen, with a window manager and without one.
source "$(dirname "$0")/lib.sh"

# Waits for the start-up shake (the window jumps about near the top left corner of the screen) to end;
# true when the window then rests in the middle.
shake_ends_centred() {
  local i x y w h
  for i in $(seq 30); do
    read -r x y w h < <(frame_rect "$main")
    [ "$x" -lt 200 ] && break
    sleep 0.1
  done
  for i in $(seq 100); do
    is_centred "$main" && sleep 1 && is_centred "$main" && return 0
    sleep 0.1
  done
  return 1
}

wait_stable() {  # window
  local before now i
  before=$(frame_rect "$1")
  for i in $(seq 20); do
    sleep 0.2
    now=$(frame_rect "$1")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}

start_zorvtalk
expect "the start-up shake does not end where the main window was first shown: $(frame_rect "$main")" \
  shake_ends_centred
open_aux "О программе" alt+Cyrillic_pe Cyrillic_o
about=$window
wait_stable "$about"
read -r left top width height < <(frame_rect "$about")
expect "the about box is not centred: $left $top $width $height" is_centred "$about"
for fold in open shut open; do
  click "$about" 280 100  # "История"
  wait_stable "$about"
  read -r l t w h < <(frame_rect "$about")
  expect "the about box moved when folding $fold: from $left $top to $l $t" [ "$l $t" = "$left $top" ]
done
close_aux "О программе"
kill "$pid"
wait "$pid" 2>/dev/null

stop_wm
start_zorvtalk
expect "without a window manager the start-up shake does not end centred: $(frame_rect "$main")" \
  shake_ends_centred
