#!/usr/bin/env bash
# Plays every route and a few intro and line-input scripts through
# gerippel-headless and prints one checksum line per file it wrote (pictures,
# tone logs, WAVs). The emulated PC may be rewritten at will underneath, but
# these files must stay byte for byte what tests/data/reference.sha256 holds:
#   tests/reference/outputs.sh BUILD/gerippel-headless            print the sums
#   tests/reference/outputs.sh BUILD/gerippel-headless --check    compare them
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=$1
routes=$here/../data/routes
expected=$here/../data/reference.sha256
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play NAME CLOCK KEYS [OPTIONS...]: one run into $work/NAME.
play() {
  local name=$1 clock=$2 keys=$3; shift 3
  mkdir -p "$work/$name"
  local code=0
  "$tool" --keys "$keys" --clock "$clock" --shots "$work/$name/shots" \
    --sound-log "$work/$name/tones.txt" --wav "$work/$name/sound.wav" "$@" \
    >/dev/null 2>&1 || code=$?
  echo "$code" >"$work/$name/exit-code"
}

for route in "$routes"/*.keys; do
  name=$(basename "$route" .keys)
  play "$name" 12:00:00.00 "$(cat "$route")"
  # Each key after the tune and a moment after the last: a picture of every turn.
  play "$name-stepped" 23:59:59.99 "+4000 enter +3000 $(tail -c +6 "$route" | sed 's/[^ ]\+/+150 &/g' | tr '\n' ' ')"
done
play intro 20:15:00.00 "+6000 enter" --shot-at 0,1,40,99,100,250,500,1000,2500,4999,5999
play intro-space 07:30:15.50 "+1234 space +5000 enter"
play title-typing 12:00:00.00 "enter +500 a b ü ß backspace x esc y ctrl-d enter up ctrl-f f1 home enter"
play break-in-tune 12:00:00.00 "enter +1000 ctrl-break"
play waits 12:00:00.00 "enter +3000 +7 left +13 up"

sums() { (cd "$work" && find . -type f | LC_ALL=C sort | xargs sha256sum); }
if [ "${2:-}" = --check ]; then
  if ! diff <(sums) "$expected"; then
    echo "FAIL: the headless outputs differ from $expected (lines above)" >&2
    exit 1
  fi
  echo "PASS: $(wc -l <"$expected") outputs byte-identical"
else
  sums
fi
