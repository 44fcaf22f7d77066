# Zorvtalk and Zorvset open at once on one Config.ini: a save of either changes only its own row of the
# file as the other one left it, so neither puts back what the other saved since it started.
source "$(dirname "$0")/lib.sh"

no_shake
bundled=$(tr -d '\r' <Config.ini)
# Row n of Config.ini, without its CR.
row() { sed -n "$1p" Config.ini | tr -d '\r'; }

start_zorvtalk
talk=$main
talk_pid=$pid
# Zorvset reads row 3, which does not read as on, and saves "Sound effect=No" at its start.
start_zorvset
set_window=$main
wait_until "Zorvset did not save row 3 at its start" [ "$(row 3)" = "Sound effect=No" ]

# Zorvset: its first box "Визуальные эффекты" has the focus; Space clears it, and row 2 is saved.
xdotool windowactivate --sync "$set_window"
wait_until "Zorvset's window is not active" is_active "$set_window"
keys space
wait_until "Zorvset did not save row 2" [ "$(row 2)" = "Visual effect=No" ]

# Zorvtalk, which loaded row 2 as "Yes": "Редактор", a path of its own typed, "Хорошо".
xdotool windowactivate --sync "$talk"
wait_until "Zorvtalk's window is not active" is_active "$talk"
keys F10 Right Right Down Cyrillic_de
wait_window "$talk_pid" "Редактор"
editor=$window
exchange="$PWD/Exchange.Dat"
click "$editor" 116 38
keys End shift+Home
xdotool type --delay 30 "$exchange"
sleep 0.3
click "$editor" 104 164
wait_until "\"Редактор\" stays open after \"Хорошо\"" is_gone "$talk_pid" "Редактор"
wait_until "Zorvtalk did not save Adres" [ "$(row 31)" = "Adres=$exchange" ]
expect "Zorvtalk's save put back row 2 as it had loaded it: $(row 2)" [ "$(row 2)" = "Visual effect=No" ]
expect "Zorvtalk's save put back row 3 as it had loaded it: $(row 3)" [ "$(row 3)" = "Sound effect=No" ]

# Zorvset, which loaded row 31 before Zorvtalk's save: Space checks the box again.
xdotool windowactivate --sync "$set_window"
wait_until "Zorvset's window is not active" is_active "$set_window"
keys space
wait_until "Zorvset did not save row 2 again" [ "$(row 2)" = "Visual effect=Yes" ]
expect "Zorvset's save put back row 31 as it had loaded it: $(row 31)" [ "$(row 31)" = "Adres=$exchange" ]

# Every other row is as bundled.
expected=$(echo "$bundled" | sed "3s/.*/Sound effect=No/; 31s|.*|Adres=$exchange|")
expect "Config.ini differs from the bundled file in more than its three rows: $(diff <(echo "$expected") <(tr -d '\r' <Config.ini))" \
  [ "$(tr -d '\r' <Config.ini)" = "$expected" ]
