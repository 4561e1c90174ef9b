#!/usr/bin/env bash
# Runs the README's examples as a new user meets them: every command of its
# ```sh blocks, each block from a clone where only ./play has run (so that a
# block that needs more than the game says how to build it), and checks what
# the README promises of them.
#
#   tests/readme_examples.sh --check   only checks that the plan below names
#                                      every command of the README, and no other
#   tests/readme_examples.sh           runs them: as root, in a fresh clone on a
#                                      machine with no display (scripts/fresh-machine.sh)
#
# A command the README gains or changes fails --check until the plan says
# how it is tried; one it loses, likewise.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
readme=$repo/README.md

# The plan: how each command is tried, one line each: "run" (exit status 0),
# "exit N" (that status), or "skip: where it runs instead"; then a tab and the
# command as the README has it, its lines joined and its comment left off.
plan() {
  cat <<'EOF'
exit 1	./play
skip: fresh-machine.sh runs it in a fresh clone of its own	./run-tests
run	(cd build && cpack -G DEB)
run	apt-get install ./build/gerippel_*.deb
run	apt-get remove gerippel
run	cmake --build --preset default -j "$(nproc)"
run	cmake --install build --strip
run	cmake -P build/uninstall.cmake
skip: apps/web/test in .ci/run builds the page with it (and Emscripten, 800 MB)	apps/web/build
skip: it serves the page of apps/web/build until stopped; apps/web/test serves and plays that page	python3 -m http.server --bind 127.0.0.1 -d build/web
skip: .ci/run runs it	apps/web/test
skip: .ci/run runs it (mingw-w64, SDL2 from source)	scripts/build-windows.sh
skip: .ci/run runs it (wine)	bash tests/windows/run.sh build-windows
skip: tests/e2e/test_game_record.sh records a game in the window under Xvfb	build/gerippel --record game.keys
skip: tests/e2e/test_game_record.sh replays its records with it	build/gerippel-headless --keys-file game.keys --shots shots
skip: tests/e2e/test_game_record.sh replays its records in the window	build/gerippel --replay game.keys
run	cmake --build --preset default --target gerippel-headless -j "$(nproc)"
run	out=$(mktemp -d)
run	build/gerippel-headless --keys "enter +3000 enter left left up down down down down down down down enter" --clock 12:00:00.00 --shots "$out/shots" --sound-log "$out/tones.txt" --wav "$out/game.wav"
run	build/gerippel-headless --keys-file tests/data/routes/won.keys --sound-log -
run	build/gerippel-headless --keys "$(scripts/replay-keys.sh tests/data/routes/won.keys)" --clock 20:15:10.00 --apng won.png
run	cmake --preset default -DGERIPPEL_TESTS=ON -DGERIPPEL_BENCH=ON
run	ctest --preset default -R install
skip: scripts/ci-robustness.sh builds it and runs every test in it	cmake --preset sanitize && cmake --build --preset sanitize -j "$(nproc)"
EOF
}

# The README's commands, "BLOCK<tab>COMMAND" in order: lines ending in a
# backslash are joined, a trailing "  # comment" is left off.
readme_commands() {
  awk '
    /^```sh$/ { inside = 1; block++; next }
    /^```/    { inside = 0; next }
    !inside   { next }
    {
      line = $0
      if (line ~ /\\$/) { sub(/[ \t]*\\$/, " ", line); held = held line; next }
      line = held line; held = ""
      sub(/^[ \t]+/, "", line)
      gsub(/[ \t][ \t]+/, " ", line)
      sub(/[ \t]+#[ \t].*$/, "", line)
      sub(/[ \t]+$/, "", line)
      if (line != "") print block "\t" line
    }' "$readme"
}

check_plan() {
  local listed in_readme missing stale
  listed=$(plan | cut -f2- | sort -u)
  in_readme=$(readme_commands | cut -f2- | sort -u)
  missing=$(comm -13 <(echo "$listed") <(echo "$in_readme"))
  stale=$(comm -23 <(echo "$listed") <(echo "$in_readme"))
  [ -z "$missing" ] || { echo "README commands the plan in $0 does not try:"; echo "$missing"; } >&2
  [ -z "$stale" ] || { echo "commands in the plan of $0 that the README no longer has:"; echo "$stale"; } >&2
  [ -z "$missing" ] && [ -z "$stale" ] || return 1
  echo "the plan names all $(echo "$in_readme" | wc -l) commands of the README's examples"
}

if [ "${1:-}" = --check ]; then
  check_plan
  exit
fi

[ "$(id -u)" -eq 0 ] || { echo "readme_examples.sh: run it as root, in a fresh clone" >&2; exit 1; }
cd "$repo"
# It resets and cleans the clone between blocks: never where work is.
[ ! -e build ] && [ -z "$(git status --porcelain)" ] ||
  { echo "readme_examples.sh: $repo has a build folder or changes; run it in a fresh clone" >&2; exit 1; }
check_plan

# What the README promises of some commands, checked after them; $log holds
# what the command printed.
promised() {
  case "$1" in
    'build/gerippel-headless --keys "enter +3000 enter'*)
      [ "$(ls "$out/shots" | tr '\n' ' ')" = "0001.png final.png " ] ||
        { echo "the pictures are $(ls "$out/shots"), not 0001.png and final.png"; return 1; }
      [ "$(wc -l <"$out/tones.txt")" -eq 5 ] || { echo "not the tune's five notes:"; cat "$out/tones.txt"; return 1; }
      [ -s "$out/game.wav" ] || { echo "no WAV"; return 1; } ;;
    'build/gerippel-headless --keys-file tests/data/routes/won.keys'*)
      grep -Eq '^[0-9.]+ 220 90$' "$log" || { echo "no beep of a torch among the tones"; return 1; } ;;
    'build/gerippel-headless --keys "$(scripts/replay-keys.sh'*)
      grep -q acTL won.png || { echo "won.png is no animated PNG"; return 1; } ;;
    'apt-get install '*|'cmake --install '*)
      [ -x "$(installed_game)" ] || { echo "no installed gerippel"; return 1; } ;;
    'ctest '*)
      grep -Eq '100% tests passed, 0 tests failed out of [1-9]' "$log" || { echo "no tests ran"; return 1; } ;;
  esac
}
installed_game() { ls /usr/games/gerippel /usr/local/games/gerippel 2>/dev/null | head -n 1 || true; }

# What lies outside the clone where an install goes: no block leaves a change.
system_tree() { find /usr/local /usr/games /usr/share/applications /usr/share/metainfo /usr/share/doc /usr/share/icons /usr/share/man -xdev 2>/dev/null | sort; }

log=$(mktemp)
answers=$(mktemp)
printf "y\n%.0s" {1..100} >"$answers"
after_play=$(mktemp -d)
trap 'rm -rf "$log" "$answers" "$after_play"' EXIT

# Each block from the state after ./play: the clone as committed, with the
# build folder ./play left.
fresh_state() {
  git reset -q --hard
  git clean -ffdxq
  cp -a "$after_play/build" build
}

# try HOW COMMAND: runs one command in this shell (a block's variables carry
# on to its next command) and checks its status and its promise. It is
# answered as a user would: yes (apt-get remove asks).
try() {
  local how=$1 cmd=$2 want=0 rc=0
  case "$how" in
    skip:*) echo "   skipped: $cmd (${how#skip: })"; return 0 ;;
    exit\ *) want=${how#exit } ;;
  esac
  echo "   $cmd"
  eval "$cmd" >"$log" 2>&1 <"$answers" || rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "FAILED: exit status $rc, not $want, of: $cmd" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  promised "$cmd" >&2 || { echo "FAILED: not as the README says: $cmd" >&2; tail -n 30 "$log" >&2; return 1; }
}

status=0
block=0
while IFS=$'\t' read -r n cmd; do
  if [ "$n" != "$block" ]; then
    if [ "$block" != 0 ]; then
      [ "$(system_tree)" = "$before" ] || { echo "FAILED: block $block left the system changed:" >&2
        diff <(echo "$before") <(system_tree) | head -n 20 >&2; status=1; }
    fi
    block=$n
    echo "== README block $block"
    if [ "$block" -gt 1 ]; then fresh_state; fi
    before=$(system_tree)
    block_failed=
  fi
  [ -z "$block_failed" ] || { echo "   not run after the failure: $cmd"; continue; }
  how=$(plan | awk -F'\t' -v c="$cmd" '$2 == c { print $1; exit }')
  if ! try "$how" "$cmd"; then status=1; block_failed=1; fi
  # What ./play leaves is where every later block starts.
  [ "$cmd" != ./play ] || cp -a build "$after_play/build"
done < <(readme_commands)
[ "$(system_tree)" = "$before" ] || { echo "FAILED: block $block left the system changed" >&2; status=1; }
[ $status -eq 0 ] && echo "every README example did what it says"
exit $status
