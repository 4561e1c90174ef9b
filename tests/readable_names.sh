#!/usr/bin/env bash
# Every test's name is printable ASCII and short: ctest pads each line of
# ./run-tests to the longest name, so one long name makes every line long
# (a line is the name and about 50 characters more; 200 at most).
#
#   readable_names.sh BUILD_DIR
set -euo pipefail
max=140
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "no tests listed in $1" >&2; exit 1; }
bad=$(LC_ALL=C grep -n '[^ -~]' <<<"$names" | cat -v || true)
[ -z "$bad" ] || { echo "test names with bytes that are not printable ASCII:"; echo "$bad"; exit 1; } >&2
long=$(awk -v max=$max 'length($0) > max' <<<"$names")
[ -z "$long" ] || { echo "test names over $max characters:"; echo "$long"; exit 1; } >&2
echo "$(wc -l <<<"$names") test names, printable, at most $max characters"
