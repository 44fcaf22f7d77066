# The menus from the keyboard: F10 or Alt alone selects the menu bar, the arrows move through the four
# menus (also with a menu open, and round from the last to the first), Enter opens and chooses, an
# access letter chooses inside an open menu, Esc steps back out.
source "$(dirname "$0")/lib.sh"

no_shake
start_zorvtalk

# Chooses through KEYS and waits for the window TITLE; then closes it with CLOSE_KEYS.
opens() {  # title close_keys keys...
  local title=$1 close=$2; shift 2
  keys "$@"
  local aux
  echo "expecting \"$title\" after: $*"
  wait_window "$pid" "$title"
  aux=$window
  # The closing keys go to the focused window, which on a busy machine may not be the new one yet.
  wait_until "\"$title\" never became the active window" is_active "$aux"
  # shellcheck disable=SC2086
  keys $close
  wait_until "\"$title\" stays open after: $close" is_gone "$pid" "$title"
  wait_until "the main window is not active again after \"$title\" closed" is_active "$main"
}

# Сервис, the third menu, has no access letter: reached by the arrows only. Its first item is the
# on-screen keyboard, whose own menu closes it again.
opens "Виртуальная клавиатура" "F10 Return Return" F10 Right Right Return Return
# From an open menu the arrows go on to the next menus; Left from the first goes round to the last.
opens "О программе" "alt+F4" F10 Down Right Right Right Return
opens "О программе" "alt+F4" alt Left Return Return
# Esc closes the open menu and keeps the bar selected, so Right and Enter go on from there; F10 leaves
# the bar, after which Alt with a letter opens a menu again.
opens "Виртуальная клавиатура" "F10 Return Return" F10 Down Escape Right Right Return Return
opens "О программе" "alt+F4" F10 F10 alt+Cyrillic_pe Cyrillic_o
# An access letter inside an open menu: Сервис, then "Ре&дактор".
opens "Редактор" "alt+F4" F10 Right Right Down Cyrillic_de
# Система by its access letter, "В&ыход" by its own: the program ends.
keys alt+Cyrillic_es Cyrillic_yeru
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
expect "\"В&ыход\" chosen from the keyboard did not end the program" bash -c "! kill -0 $pid 2>/dev/null"
expect "\"В&ыход\" wrote no log" [ -s Base/Log.Bralto ]
