#!/usr/bin/env bash
# The window game's command line, without a display: --help and --version
# print and end with 0 (no window is tried, which would end with 1 here);
# every refusal is one line on stderr and exit code 2, before any window.
. "$E2E_DIR/lib.sh"
unset DISPLAY WAYLAND_DISPLAY

printf 'clock 12:00:00\n+3000 enter\n+50 bogus-key\n' >"$E2E_TMP/damaged.keys"
printf 'clock 12:00:00\n+3000 enter\n' >"$E2E_TMP/unreadable.keys"
chmod 000 "$E2E_TMP/unreadable.keys"
# A readable file for the cases that must refuse before reading it.
printf '+3000 enter\n' >"$E2E_TMP/good.keys"

# expected code <TAB> what stdout or stderr holds (grep -E) <TAB> arguments
while IFS=$'\t' read -r want pattern args; do
  eval "set -- $args"
  rc=0
  "$GERIPPEL" "$@" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
  [ "$rc" -eq "$want" ] || e2e_fail "gerippel $args: exit code $rc, not $want"
  if [ "$want" -eq 0 ]; then
    [ ! -s "$E2E_ERR" ] || e2e_fail "gerippel $args wrote to stderr"
    grep -qE "$pattern" "$E2E_OUT" || e2e_fail "gerippel $args: no \"$pattern\" in its output"
  else
    [ ! -s "$E2E_OUT" ] || e2e_fail "gerippel $args wrote to stdout"
    [ "$(wc -l <"$E2E_ERR")" -eq 1 ] && grep -qE "^gerippel: $pattern" "$E2E_ERR" ||
      e2e_fail "gerippel $args: not one line \"gerippel: $pattern\""
  fi
  echo "gerippel $args: $rc"
done <<EOF_CASES
0	^Usage: gerippel \[--record FILE \| --replay FILE\]	--help
0	^Usage: gerippel	-h
0	^gerippel [0-9]+\.[0-9]+\.[0-9]+$	--version
2	unknown option "--bogus" \(see --help\)	--bogus
2	unknown option "-x"	-x
2	unexpected argument "game.keys"	game.keys
2	--record needs a file name	--record
2	--replay needs a file name	--replay=
2	cannot read .*/no-such.keys: No such file or directory	--replay "$E2E_TMP/no-such.keys"
2	.*/damaged.keys, line 3, column 5: unknown key name "bogus-key"	--replay "$E2E_TMP/damaged.keys"
2	give either --record or --replay, not both	--record "$E2E_TMP/x.keys" --replay "$E2E_TMP/good.keys"
EOF_CASES

# Root reads any file; others are refused it.
if [ "$(id -u)" -ne 0 ]; then
  rc=0
  "$GERIPPEL" --replay "$E2E_TMP/unreadable.keys" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
  [ "$rc" -eq 2 ] && grep -q "^gerippel: cannot read .*unreadable.keys: Permission denied" "$E2E_ERR" ||
    e2e_fail "an unreadable --replay file: exit code $rc, $(cat "$E2E_ERR")"
fi

# A game that cannot start still writes its record, and keeps its code 1.
rc=0
"$GERIPPEL" --record "$E2E_TMP/no-display.keys" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
[ "$rc" -eq 1 ] || e2e_fail "without a display: exit code $rc, not 1"
[ -f "$E2E_TMP/no-display.keys" ] || e2e_fail "without a display: no record"
rc=0
"$GERIPPEL" --record "$E2E_TMP/no-such-folder/x.keys" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
[ "$rc" -eq 1 ] || e2e_fail "without a display and an unwritable record: exit code $rc, not 1"
grep -q "^gerippel: cannot write .*no-such-folder/x.keys" "$E2E_ERR" || e2e_fail "no line about the record: $(cat "$E2E_ERR")"
echo "without a display: 1 stays 1, with or without its record"
