# No caption is cut in any window of either program, drawn on this display with its fonts: the programs'
# own caption checks (their Qt tests), run here under the window manager instead of offscreen.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$(dirname "$ZORVTALK")")
for test in "$build/conversation/zorvtalk_qt_test" "$build/configuration/zorvset_qt_test"; do
  [ -x "$test" ] || fail "$test is not built"
  output=$(QT_QPA_PLATFORM=xcb timeout 120 "$test" --gtest_filter='*NoCaption*' 2>&1)
  status=$?
  echo "$output" >>"$check_log"
  [ $status -eq 0 ] || fail "a caption is cut in $(basename "$test"): $(grep -A3 Failure <<<"$output")"
  grep -q "PASSED.*1 test" <<<"$output" || fail "$(basename "$test") ran no caption check"
done
