# Frame hints as openbox sees them. The fixed main windows of both programs: minimise and close, but
# neither maximise nor resize. The auxiliary windows of Zorvtalk: the caption alone, no button at all.
source "$(dirname "$0")/lib.sh"

# Motif hints (flags, functions, decorations): function bits resize 2, minimise 8, maximise 16, close
# 32; decoration bits window menu 16, minimise 32, maximise 64.
motif_field() { prop "$1" _MOTIF_WM_HINTS | cut -d, -f"$2"; }

no_maximise() {  # window
  local actions functions decorations
  actions=$(prop "$1" _NET_WM_ALLOWED_ACTIONS)
  functions=$(motif_field "$1" 2)
  decorations=$(motif_field "$1" 3)
  expect "window $1 can be maximised: $actions" bash -c "! grep -q _NET_WM_ACTION_MAXIMIZE <<<'$actions'"
  expect "window $1 can be resized: $actions" bash -c "! grep -q _NET_WM_ACTION_RESIZE <<<'$actions'"
  expect "window $1 offers maximising or resizing: functions $functions" [ $((functions & 0x12)) -eq 0 ]
  expect "window $1 has a maximise button: decorations $decorations" [ $((decorations & 0x40)) -eq 0 ]
}

main_frame() {  # window
  no_maximise "$1"
  local functions decorations
  functions=$(motif_field "$1" 2)
  decorations=$(motif_field "$1" 3)
  expect "window $1 cannot be minimised and closed: functions $functions" [ $((functions & 0x28)) -eq $((0x28)) ]
  expect "window $1 lacks its window menu or minimise button: decorations $decorations" \
    [ $((decorations & 0x30)) -eq $((0x30)) ]
}

caption_alone() {  # title keys...
  local title=$1; shift
  open_aux "$title" "$@"
  no_maximise "$window"
  local functions decorations
  functions=$(motif_field "$window" 2)
  decorations=$(motif_field "$window" 3)
  expect "\"$title\" offers minimising or closing: functions $functions" [ $((functions & 0x28)) -eq 0 ]
  expect "\"$title\" has title-bar buttons: decorations $decorations" [ $((decorations & 0x70)) -eq 0 ]
  expect "\"$title\" has no title: decorations $decorations" [ $((decorations & 0x8)) -ne 0 ]
}

no_shake
start_zorvtalk
main_frame "$main"
caption_alone "О программе" alt+Cyrillic_pe Cyrillic_o
close_aux "О программе"
caption_alone "Виртуальная клавиатура" F10 Right Right Return Return
close_aux "Виртуальная клавиатура"
caption_alone "Редактор" F10 Right Right Down Cyrillic_de
close_aux "Редактор"
start_zorvset
main_frame "$main"
