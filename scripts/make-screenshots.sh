#!/usr/bin/env bash
# Makes the README's screenshots and its animated replay of the won game with
# gerippel-headless from the key routes in tests/data/routes, so anyone can
# make them anew:
#   scripts/make-screenshots.sh [path/to/gerippel-headless]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/gerippel-headless}
routes=tests/data/routes
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shoot NAME CLOCK PICTURE KEYS...: plays KEYS from the time of day CLOCK (it
# seeds the random colours) and keeps PICTURE, one of the files the tool wrote.
shoot() {
  local name=$1 clock=$2 picture=$3; shift 3
  rm -rf "$work/shots"
  "$tool" --keys "$*" --clock "$clock" --shots "$work/shots" --shot-at 2500 >/dev/null 2>&1 || true
  cp "$work/shots/$picture" "$out/$name.png"
}

keys() { tr -s ' \n' ' ' <"$routes/$1"; }
# The first N keys of a route; the tool stops when they run out, on that frame.
first() { keys "$1" | cut -d' ' -f1-"$2"; }

shoot intro 20:15:00.00 at-2500.png +3000 enter
shoot title 20:15:00.00 final.png enter
shoot game 20:15:00.00 final.png "$(first won.keys 36)"
shoot fallen 20:15:00.00 final.png "$(keys fallen-left.keys)"
shoot won 20:15:10.00 final.png "$(keys won.keys)"
shoot eaten 20:15:40.00 final.png "$(keys eaten-by-dog-step.keys)"
# The won game at a pace a viewer can follow, as an animated PNG.
"$tool" --keys "$(scripts/replay-keys.sh "$routes/won.keys")" --clock 20:15:10.00 \
  --apng docs/won-replay.png
echo "screenshots in $out, the replay in docs/won-replay.png"
