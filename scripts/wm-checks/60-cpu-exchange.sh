# Two real Zorvtalks, each in a working directory of its own, talk through one exchange file: both are set
# up through their windows ("Ре&дактор": the path, timer reading every second, "Хорошо"; then "C&pu\Cpu")
# and a third party puts phrases with the reserved characters "^", "_", ";" and "@" into the file between
# them. Afterwards neither knowledge base holds a line that breaks the entry grammar, the phrases were
# answered with their reserved characters blanked, each program still answers a file of its own, and both
# end with exit code 0 through "В&ыход".
# shellcheck shell=bash
# shellcheck source=scripts/wm-checks/lib.sh
source "$(dirname "$0")/lib.sh"

[ -x "${ZORVANE_LINES:-}" ] || fail "zorvane-lines is not built (ZORVANE_LINES=${ZORVANE_LINES:-})"

# The shared file lies in a private folder of its own; the working directories stay beside the check's
# output for a look after a failure.
exchange_dir=$(mktemp -d "${TMPDIR:-/tmp}/zorvane-cpu.XXXXXX") || fail "no temporary folder"
trap 'cleanup_started; rm -rf "$exchange_dir"' EXIT
exchange=$exchange_dir/Txt.Dat
out=$(cd .. && pwd)
for side in one two; do
  rm -rf "${out:?}/$side"
  cp -a . "$out/$side"
  (cd "$out/$side" && no_shake)
done

# Text in Windows-1251 from the UTF-8 of this script.
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251; }
utf8() { iconv -f CP1251 -t UTF-8; }

# Writes a phrase into a file as a third program would: plain Windows-1251 text, replaced at once, so
# that a poll reads either the old content or the new one.
put_phrase() {  # file text
  if ! { cp1251 "$2" && printf '\r\n'; } >"$1.third-party" || ! mv -f "$1.third-party" "$1"; then
    fail "cannot write $1"
  fi
}

# Conditions.
differs() { ! cmp -s "$1" "$2"; }                    # file copy
row31_is() { [ "$(sed -n '31{s/\r$//;p}' "$1")" = "Adres=$2" ]; }   # config path
window_titles() {                                    # pid: the titles of its shown windows
  xdotool search --all --pid "$1" --onlyvisible --name '' 2>/dev/null \
    | while read -r w; do xdotool getwindowname "$w" 2>/dev/null; done | sort -u | paste -sd '|'
}
# No error box or other window is shown. Polled: a search that meets a window going away at that moment
# (another program that has just ended) finds nothing, while an error box stays until it is answered.
only_main_window() { [ "$(window_titles "$1")" = "Zorvtalk" ]; }   # pid
shows_only_main_window() {                           # pid text: only_main_window within 10 s
  local i
  for i in $(seq 100); do
    only_main_window "$1" && return 0
    sleep 0.1
  done
  fail "$2 (shown: $(window_titles "$1"))"
}
running() { kill -0 "$1" 2>/dev/null; }              # pid
ended() { ! running "$1"; }                          # pid

has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }   # window
focus() {  # window
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  wait_until "window $1 does not become active" is_active "$1"
  wait_until "window $1 does not get the keyboard focus" has_focus "$1"
}

# The program answers a keyboard choice from its menus; keys pressed while it answers the exchange file
# are now and then lost, so a choice whose outcome does not come is made again, three times at most,
# after Esc has left whatever the lost keys left open.
menu_again() {  # what
  echo "$check_name: $1 did not come after the menu keys; Esc, and again" >&2
  keys Escape Escape
}

# "В&ыход" (Система, "В&ыход") from the keyboard; waits for the program's end.
leave() {  # pid main
  local i
  for _ in 1 2 3; do
    focus "$2"
    keys alt+Cyrillic_es Cyrillic_yeru
    for i in $(seq 100); do
      ended "$1" && return 0
      sleep 0.1
    done
    menu_again "the end of the program"
  done
  fail "\"В&ыход\" did not end program $1"
}

# Opens "Ре&дактор" (Сервис, "Ре&дактор"); sets $window to the dialog.
open_editor() {  # pid main
  local i
  for _ in 1 2 3; do
    focus "$2"
    keys F10 Right Right Down Cyrillic_de
    for i in $(seq 50); do
      is_shown "$1" "Редактор" && { wait_window "$1" "Редактор"; return 0; }
      sleep 0.1
    done
    menu_again "\"Редактор\""
  done
  fail "the menu keys did not open \"Редактор\" of program $1"
}

# Sets the exchange path of the program through "Ре&дактор" with timer reading at the field's one
# second, and waits until "Хорошо" has stored the path in its Config.ini.
set_exchange() {  # pid main config path
  open_editor "$1" "$2"
  local dialog=$window
  # The path field, emptied by selecting its whole text, then typed anew.
  click "$dialog" 150 38
  keys End shift+Home
  xdotool type --delay 40 "$4"
  click "$dialog" 24 120   # "По таймеру  каждые:"
  click "$dialog" 104 164  # "Хорошо"
  wait_until "\"Редактор\" stays open after \"Хорошо\"" is_gone "$1" "Редактор"
  wait_until "\"Хорошо\" did not store the path $4 in $3" row31_is "$3" "$4"
  wait_until "the main window is not active after \"Редактор\" closed" is_active "$2"
}

# Chooses "C&pu\Cpu" and waits until the program has answered the file of its path, which it alone reads.
switch_to_cpu() {  # pid main file
  local i
  cp "$3" "$exchange_dir/before"
  for _ in 1 2 3; do
    focus "$2"
    keys F10 Right Right Down Cyrillic_er p   # Сервис, "&Режим", "C&pu\Cpu"
    for i in $(seq 100); do
      differs "$3" "$exchange_dir/before" && return 0
      sleep 0.1
    done
    menu_again "an answer in the mode Cpu\\Cpu"
  done
  fail "program $1 does not answer $3 after \"C&pu\\Cpu\""
}

# Waits until the file has changed COUNT times: the programs answer what it holds.
wait_changes() {  # file count seconds text
  local seen=$exchange_dir/seen count=0 i
  cp "$1" "$seen"
  for i in $(seq $(($3 * 10))); do
    if differs "$1" "$seen"; then
      count=$((count + 1))
      [ $count -ge "$2" ] && return 0
      cp "$1" "$seen"
    fi
    sleep 0.1
  done
  fail "$4 (the file changed $count of $2 times in $3 s)"
}

# Lines of a line-list file from line 1 on that break the entry grammar of the knowledge base: depth
# marks, a key of at least one character without reserved characters, "^", then either nothing (a key
# learned without replies) or replies, each non-empty, free of reserved characters and ended by ";",
# with an optional leave marker "@" after the last one.
grammar_breaks() {
  tail -n +2 | LC_ALL=C grep -v -E '^_*[^^_;@]+\^(([^^_;@]+;)+@?)?$'
}

# The grammar test itself must catch the lines that phrases with reserved characters once wrote.
bad_lines=$(printf '%s\n' "КЛЮЧ^ОТВЕТ.^" "Я^.^" "ФРАЗА;.^" "ПОКА^До свидания!;@Абракадабра.;" \
  "КЛЮЧ^ответ;.^" "^" "" "КЛЮЧ^ответ" "КЛЮЧ^;" "КЛЮЧ^а;;б;")
expect "the grammar test passes a broken line" \
  [ "$(printf 'header\n%s\n' "$bad_lines" | grammar_breaks | wc -l)" = "$(echo "$bad_lines" | wc -l)" ]
asset_breaks=$("$ZORVANE_LINES" Base/Words.Dat | grammar_breaks | utf8)
expect "the grammar test refuses the bundled knowledge base:
$asset_breaks" [ -z "$asset_breaks" ]

# The conversation starts with a phrase in the shared file.
put_phrase "$exchange" "Привет! Как дела?"
declare -A pids mains
for side in one two; do
  cd "$out/$side" || fail "no folder $out/$side"
  start_zorvtalk
  pids[$side]=$pid mains[$side]=$main
done

# First each program alone on a file of its own: an answer there proves its mode and its reading.
declare -A probe=([one]="Первый, ты здесь?" [two]="Второй, ты здесь?")
declare -A again=([one]="Первый, ты ещё здесь?" [two]="Второй, ты ещё здесь?")
for side in one two; do
  pid=${pids[$side]} main=${mains[$side]}
  put_phrase "$exchange_dir/$side.Dat" "${probe[$side]}"
  set_exchange "$pid" "$main" "$out/$side/Config.ini" "$exchange_dir/$side.Dat"
  switch_to_cpu "$pid" "$main" "$exchange_dir/$side.Dat"
done
# Then both on the shared file.
for side in one two; do
  set_exchange "${pids[$side]}" "${mains[$side]}" "$out/$side/Config.ini" "$exchange"
done
wait_changes "$exchange" 6 60 "the two programs do not talk through the exchange file"

# The third party's phrases, and the user line each becomes once its reserved characters are blanks.
# (A phrase of reserved characters alone is not answered at all; the headless tests show that.)
phrases=("ключ^ответ;@" "я^" "_зюзя^кракозябра;" "как дела;" "@привет")
answered=("Ключ ответ  ." "Я ." " зюзя кракозябра ." "Как дела ." " привет.")
# A poll that read the file just before the third party wrote it may write its reply over the phrase
# unread; so the phrases go round more than once, and each must be answered at least once.
for round in 1 2 3; do
  for phrase in "${phrases[@]}"; do
    put_phrase "$exchange" "$phrase"
    cp "$exchange" "$exchange_dir/put"
    wait_within 30 "the phrase «$phrase» (round $round) is not answered" differs "$exchange" "$exchange_dir/put"
  done
done
wait_changes "$exchange" 4 60 "the two programs stop talking after the third party's phrases"
for side in one two; do
  pid=${pids[$side]}
  expect "program $side ended during the exchange" running "$pid"
  shows_only_main_window "$pid" "program $side shows another window during the exchange"
done

# Each program alone on its own file again: answering it proves that this program still answers.
for side in one two; do
  pid=${pids[$side]} main=${mains[$side]}
  put_phrase "$exchange_dir/$side.Dat" "${again[$side]}"
  cp "$exchange_dir/$side.Dat" "$exchange_dir/put"
  set_exchange "$pid" "$main" "$out/$side/Config.ini" "$exchange_dir/$side.Dat"
  wait_within 30 "program $side does not answer its own file" differs "$exchange_dir/$side.Dat" "$exchange_dir/put"
done

for side in one two; do
  pid=${pids[$side]} main=${mains[$side]}
  shows_only_main_window "$pid" "program $side shows another window before leaving"
  leave "$pid" "$main"
  wait "$pid"
  status=$?
  expect "program $side ended with exit code $status through \"В&ыход\"" [ $status -eq 0 ]
done

# What each program knows and logged.
for side in one two; do
  words=$("$ZORVANE_LINES" "$out/$side/Base/Words.Dat") || fail "cannot read $side/Base/Words.Dat"
  broken=$(printf '%s\n' "$words" | grammar_breaks | utf8)
  expect "program $side wrote lines that break the entry grammar into Base\\Words.Dat:
$broken" [ -z "$broken" ]
  "$ZORVANE_LINES" "$out/$side/Base/Log.Bralto" >"$exchange_dir/$side.log" || fail "no log of program $side"
  user_lines=$(LC_ALL=C grep -F "$(cp1251 "USER:     ")" "$exchange_dir/$side.log")
  reserved=$(printf '%s\n' "$user_lines" | LC_ALL=C grep '[_^;@]' | utf8)
  expect "program $side answered phrases holding reserved characters:
$reserved" [ -z "$reserved" ]
  for said in "${probe[$side]}" "${again[$side]}"; do
    expect "program $side did not log the phrase «$said» of its own file" \
      env LC_ALL=C grep -qF "$(cp1251 "USER:     $said")" "$exchange_dir/$side.log"
  done
done
for i in "${!phrases[@]}"; do
  expect "neither program answered «${phrases[$i]}» as «${answered[$i]}»" \
    env LC_ALL=C grep -qxF -e "$(cp1251 "USER:     ${answered[$i]}")" \
      <(sed 's/^\[[^]]*\] //' "$exchange_dir/one.log" "$exchange_dir/two.log")
done
