# Every auxiliary window of Zorvtalk stays above the main window: it is transient for it, and a click on
# the disabled main window leaves it on top and brings it forward.
source "$(dirname "$0")/lib.sh"

no_shake
start_zorvtalk

# Opens an auxiliary window through the menu keys, checks it, and closes it the window manager's way
# (Alt+F4), which must give the main window back.
aux_window() {  # title keys...
  local title=$1; shift
  local aux
  open_aux "$title" "$@"
  aux=$window
  expect "\"$title\" is transient for $(transient_for "$aux"), not the main window $main" \
    [ "$(transient_for "$aux")" = "$main" ]
  wait_until "\"$title\" is not above the main window" above "$aux" "$main"
  click "$main" 300 150
  wait_until "\"$title\" is buried after a click on the main window" above "$aux" "$main"
  wait_until "\"$title\" is not the active window after a click on the main window" is_active "$aux"
  close_aux "$title"
}

aux_window "О программе" alt+Cyrillic_pe Cyrillic_o
aux_window "Виртуальная клавиатура" F10 Right Right Return Return
aux_window "Редактор" F10 Right Right Down Cyrillic_de
