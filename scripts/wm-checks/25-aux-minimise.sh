# What openbox still allows never strands the user with a disabled main window: an auxiliary window
# minimised on its own or with the main window comes back when the main window is restored or clicked.
source "$(dirname "$0")/lib.sh"

is_iconic() { xprop -id "$1" WM_STATE | grep -q "state: Iconic"; }
is_normal() { xprop -id "$1" WM_STATE | grep -q "state: Normal"; }

no_shake
start_zorvtalk
for way in aux main; do
  open_aux "Виртуальная клавиатура" F10 Right Right Return Return
  aux=$window
  if [ $way = aux ]; then xdotool windowminimize "$aux"; else xdotool windowminimize "$main"; fi
  wait_until "the keyboard is not minimised (way: $way)" is_iconic "$aux"
  # What a task bar does to restore the main window.
  xdotool windowactivate "$main" 2>/dev/null
  wait_until "the main window is not restored (way: $way)" is_normal "$main"
  wait_until "the keyboard is not restored with the main window (way: $way)" is_normal "$aux"
  wait_until "the keyboard is not the active window after the restore (way: $way)" is_active "$aux"
  wait_until "the keyboard is not above the main window after the restore (way: $way)" above "$aux" "$main"
  close_aux "Виртуальная клавиатура"
done
