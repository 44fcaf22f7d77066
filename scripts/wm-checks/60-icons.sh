# The program icons: each program's windows carry its own 32 x 32 picture of at most 16 colours.
source "$(dirname "$0")/lib.sh"

# The icon of a window as "width height colours", read from _NET_WM_ICON (the first picture in it).
icon_of() {  # window
  xprop -id "$1" -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/^[^=]*= //p' | tr -d ' ' | tr ',' '\n' \
    | awk 'NR == 1 {w = $1} NR == 2 {h = $1} NR > 2 && NR <= 2 + w * h {c[$1] = 1}
           END {n = 0; for (k in c) n++; print w + 0, h + 0, n}'
}

no_shake
start_zorvtalk
read -r w h colours < <(icon_of "$main")
expect "Zorvtalk's icon is ${w}x$h, not 32x32" [ "$w $h" = "32 32" ]
expect "Zorvtalk's icon has $colours colours, more than 16" [ "$colours" -le 16 ]
talk_icon=$(xprop -id "$main" -f _NET_WM_ICON 32c _NET_WM_ICON | md5sum)
open_aux "О программе" alt+Cyrillic_pe Cyrillic_o
expect "the about box does not show the program's icon" \
  [ "$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | md5sum)" = "$talk_icon" ]
close_aux "О программе"

start_zorvset
read -r w h colours < <(icon_of "$main")
expect "Zorvset's icon is ${w}x$h, not 32x32" [ "$w $h" = "32 32" ]
expect "Zorvset's icon has $colours colours, more than 16" [ "$colours" -le 16 ]
expect "Zorvset shows Zorvtalk's icon" [ "$(xprop -id "$main" -f _NET_WM_ICON 32c _NET_WM_ICON | md5sum)" != "$talk_icon" ]
