# The desktop's clipboard and Zorvtalk: text put on the clipboard by another program (xclip) is pasted
# into the input line by Ctrl+V and Shift+Insert, Shift+Home and Ctrl+C copy it back out (a double click
# selects a word), and the dialogue view's text, selected through its context menu, is copied by its
# "Копировать" and by Ctrl+C.
source "$(dirname "$0")/lib.sh"

# Puts text on the clipboard; xclip serves it until another program takes the clipboard over.
put_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; sleep 0.2; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_holds() { grep -qF -- "$1" <<<"$(clipboard)"; }

no_shake
start_zorvtalk
sleep 1.5

put_clipboard "привет"
keys ctrl+v
put_clipboard " мир"
keys shift+Insert x
# The whole line selected and copied: it holds what was pasted and typed.
keys shift+Home ctrl+c
wait_until "the input line did not take the pasted text: the clipboard holds \"$(clipboard)\"" \
  clipboard_is "привет мирx"

# A double click on the input line selects its first word, which Ctrl+C copies.
eval "$(xdotool getwindowgeometry --shell "$main")"
input_x=40
input_y=$((HEIGHT - 34))
xdotool mousemove --window "$main" $input_x $input_y click --repeat 2 --delay 60 1
sleep 0.3
keys ctrl+c
wait_until "a double click on the input line did not select its word: the clipboard holds \"$(clipboard)\"" \
  clipboard_is "привет"

# Sent, the phrase stands in the dialogue view ("Привет мирx." after normalisation).
keys End Return
sleep 1
view_x=293
view_y=160
# The view's context menu: "Выделить все", then "Копировать" (a menu that opened too slowly for its key
# is tried again).
view_menu() {  # access letter
  xdotool mousemove --window "$main" $view_x $view_y click 3
  sleep 0.8
  keys "$1"
  sleep 0.3
}
copied_by_menu() {
  put_clipboard "SENTINEL"
  view_menu Cyrillic_ve
  view_menu Cyrillic_ka
  clipboard_holds "Привет мирx"
}
copied=no
for _ in 1 2 3; do
  if copied_by_menu; then copied=yes; break; fi
  keys Escape
done
expect "the view's \"Копировать\" did not copy its text: the clipboard holds \"$(clipboard)\"" [ $copied = yes ]
# Ctrl+C copies the view's selection too, while the focus is back in the input line.
put_clipboard "SENTINEL"
keys ctrl+c
wait_until "Ctrl+C did not copy the view's selection: the clipboard holds \"$(clipboard)\"" \
  clipboard_holds "Привет мирx"
