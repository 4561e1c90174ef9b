#!/usr/bin/env bash
# Real key presses reach the program as the PC's keyboard codes: characters
# by the keyboard layout in code page 437, control keys, keys without a
# character as 0 and their scan code, the cursor keys and letters with
# Shift, Ctrl and Alt as the enhanced keyboard gives them (the table of
# tests/data/modifier_keys.tsv). Alt+Enter is the window's own.
. "$E2E_DIR/lib.sh"

e2e_xvfb
SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
e2e_window

# key name, then what the program reads for it
cases=(
  a "97"  A "65"  udiaeresis "129"  ssharp "225"  space "32"
  Return "13"  KP_Enter "13"  BackSpace "8"  Tab "9"
  ctrl+a "1"  ctrl+z "26"
  Up "0 72"  Left "0 75"  Right "0 77"  Down "0 80"
  F1 "0 59"  F10 "0 68"  F11 "0 133"  F12 "0 134"
  Home "0 71"  End "0 79"  Prior "0 73"  Next "0 81"  Insert "0 82"  Delete "0 83"
  KP_Home "0 71"  KP_Begin "0 76"  KP_Delete "0 83"
  alt+Return ""
)
keys=()
expected=$E2E_TMP/expected
: >"$expected"
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  keys+=("${cases[i]}")
  [ -z "${cases[i + 1]}" ] || echo "key ${cases[i + 1]}" >>"$expected"
done
while IFS=$'\t' read -r name ascii scan; do
  e2e_x_keys "$name"
  keys+=("${E2E_X_KEYS[@]}")
  if [ "$ascii" -eq 0 ]; then echo "key 0 $scan"; else echo "key $ascii"; fi >>"$expected"
done <"$E2E_DIR/../data/modifier_keys.tsv"
# Escape ends the probe.
keys+=(Escape)
echo "key 27" >>"$expected"

e2e_keys "${keys[@]}"
e2e_wait_exit 60
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC after Esc"
diff -u "$expected" "$E2E_OUT" || e2e_fail "keys read differ from the keys typed"
