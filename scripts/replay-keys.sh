#!/usr/bin/env bash
# Prints a route of tests/data/routes as a key script with time between its
# keys, at a pace a viewer can follow: a second of the intro, the title
# while its tune plays, a turn every 300 ms and three seconds of the end
# screen. The README's animation and its benchmark play the won route so:
#   scripts/replay-keys.sh tests/data/routes/won.keys
set -euo pipefail
read -r -d '' -a keys <"$1" || true  # every word of the file
last=$((${#keys[@]} - 1))
script="+1000 ${keys[0]} +2600"
for ((i = 1; i < last; i++)); do script+=" ${keys[i]} +300"; done
echo "$script +2700 ${keys[last]}"
