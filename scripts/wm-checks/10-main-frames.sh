# The fixed main windows of both programs: openbox offers minimise and close, but neither maximise nor
# resize, and draws no maximise button.
source "$(dirname "$0")/lib.sh"

fixed_frame() {  # window
  local actions
  actions=$(prop "$1" _NET_WM_ALLOWED_ACTIONS)
  expect "window $1 cannot be minimised: $actions" grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"
  expect "window $1 cannot be closed: $actions" grep -q _NET_WM_ACTION_CLOSE <<<"$actions"
  expect "window $1 can be maximised: $actions" bash -c "! grep -q _NET_WM_ACTION_MAXIMIZE <<<'$actions'"
  expect "window $1 can be resized: $actions" bash -c "! grep -q _NET_WM_ACTION_RESIZE <<<'$actions'"
  # Motif hints (flags, functions, decorations): the maximise function is 0x10, its button 0x40.
  local motif functions decorations
  motif=$(prop "$1" _MOTIF_WM_HINTS)
  functions=$(echo "$motif" | cut -d, -f2)
  decorations=$(echo "$motif" | cut -d, -f3)
  expect "window $1 offers maximising: $motif" [ $((functions & 0x10)) -eq 0 ]
  expect "window $1 has a maximise button: $motif" [ $((decorations & 0x40)) -eq 0 ]
}

no_shake
start_zorvtalk
fixed_frame "$main"
start_zorvset
fixed_frame "$main"
