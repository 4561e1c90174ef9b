#!/usr/bin/env bash
# The robustness checks CI runs after the tests, in about ten minutes on two
# cores:
#   1. every unit, whole-game and end-to-end test built with AddressSanitizer
#      and UBSan; any report fails its test;
#   2. each libFuzzer target for a minute from its seed corpus; a crash, a
#      broken check, a leak or a hang fails;
#   3. a game of a million turns on the headless host whose memory must not
#      grow after its first thousand turns; prints the time per turn;
#   4. whole games through gerippel-headless under valgrind's memcheck: no
#      errors, no definite leaks.
# The build folders can be moved with SANITIZE_DIR, FUZZ_DIR and RELEASE_DIR;
# FUZZ_SECONDS and SOAK_LAPS shorten the fuzzing and the soak.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "needed to build the game" $BUILD_PACKAGES
ensure_packages "needed by the tests" $TEST_PACKAGES
ensure_packages "needed by the fuzzers and memcheck" $ROBUSTNESS_PACKAGES

SANITIZE_DIR=${SANITIZE_DIR:-build-sanitize}
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
RELEASE_DIR=${RELEASE_DIR:-build}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
SOAK_LAPS=${SOAK_LAPS:-10204}  # 1,000,059 turns
jobs=$(nproc)

step() { printf '\n== %s\n' "$*"; }

sanitized_tests() {
  step "tests under AddressSanitizer and UBSan"
  cmake --preset sanitize -B "$SANITIZE_DIR" >/dev/null
  cmake --build "$SANITIZE_DIR" -j "$jobs"
  ctest --preset sanitize --test-dir "$SANITIZE_DIR" -j "$jobs"
}

# run_fuzzer NAME: one target for FUZZ_SECONDS; its new inputs go to a
# corpus in the build folder, the committed seeds stay as they are. The
# program's own output (the BGI's complaints) is muted, reports are not.
run_fuzzer() {
  local name=$1
  local corpus="$FUZZ_DIR/corpus/$name" artifacts="$FUZZ_DIR/artifacts"
  mkdir -p "$corpus" "$artifacts"
  if "$FUZZ_DIR/fuzz/fuzz_$name" "$corpus" "fuzz/corpus/$name" \
      -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 -close_fd_mask=1 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" >"$FUZZ_DIR/fuzz_$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'number_of_executed_units: [0-9]*' "$FUZZ_DIR/fuzz_$name.log" | cut -d' ' -f2) inputs, no finding"
  else
    echo "fuzz_$name failed; its log:" >&2
    tail -n 60 "$FUZZ_DIR/fuzz_$name.log" >&2
    return 1
  fi
}

fuzzing() {
  step "fuzzing, ${FUZZ_SECONDS} s per target"
  cmake --preset fuzz -B "$FUZZ_DIR" >/dev/null
  cmake --build "$FUZZ_DIR" -j "$jobs" --target fuzz_graphics fuzz_console fuzz_script
  # As many at once as there are cores.
  local pids=() name failed=0
  for name in graphics console script; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_fuzzer "$name" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}

soak() {
  step "soak: $SOAK_LAPS laps of the field's rim"
  cmake --preset default -B "$RELEASE_DIR" >/dev/null
  cmake --build "$RELEASE_DIR" -j "$jobs" --target gerippel-soak gerippel-headless
  "$RELEASE_DIR/tests/soak/gerippel-soak" "$SOAK_LAPS"
}

# memcheck EXPECTED-EXIT-CODE ARGS...: one game; valgrind's own findings
# give exit code 99, told apart from the game's codes.
memcheck() {
  local expected=$1; shift
  local code=0
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite -q "$RELEASE_DIR/gerippel-headless" --clock 12:00:00 "$@" || code=$?
  if [ "$code" -ne "$expected" ]; then
    echo "memcheck: gerippel-headless $* ended with $code, not $expected" >&2
    return 1
  fi
}

memchecked_games() {
  step "whole games under valgrind memcheck"
  local out="$RELEASE_DIR/memcheck"
  rm -rf "$out" && mkdir -p "$out"
  # Every ending, keys a tenth of a second apart, so that the game waits for
  # each and every wait is a picture; with shots at times, the tone log and the WAV.
  local route
  for route in tests/data/routes/*.keys; do
    local keys
    keys=$(tr -s ' \n' '\n' <"$route" | sed '/^$/d' | sed 's/$/ +100/' | tr '\n' ' ')
    memcheck 0 --keys "$keys" --shots "$out/$(basename "$route" .keys)" --shot-at 500,3000 \
      --sound-log "$out/tones.txt" --wav "$out/game.wav"
  done
  # A break in the middle of the tune, and a script that runs out of keys.
  memcheck 255 --keys "enter +1000 ctrl-break"
  memcheck 124 --keys "enter +4000 up left"
  echo "memcheck: $(ls tests/data/routes/*.keys | wc -l) games and 2 cut short, no errors and no leaks"
}

sanitized_tests
fuzzing
soak
memchecked_games
step "robustness checks passed"
