# One check's display session, run by scripts/wm-test under xvfb-run: starts openbox, gives the Russian
# letters keys of their own, runs the check and ends the window manager.
#   session.sh OUT_DIR CHECK
out=$1
check=$2
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm=$!
export WM_PID=$wm
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "#" && break
  sleep 0.1
done
# Russian letters on keys of their own, so that xdotool types them without changing the keyboard map
# at every key (the programs would see the map change under their feet): unused keys and multimedia keys.
free_keys=($(xmodmap -pke | awk '$3 == "" || $3 ~ /^XF86/ { print $2 }'))
i=0
for letter in a be ve ghe de ie io zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha shcha \
  hardsign yeru softsign e yu ya; do
  [ $i -lt ${#free_keys[@]} ] || break
  xmodmap -e "keycode ${free_keys[$i]} = Cyrillic_$letter Cyrillic_${letter^^}"
  i=$((i + 1))
done
bash "$check"
status=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $status
