#!/usr/bin/env bash
# Builds everything (the programs, the tests, the benchmarks) at every
# optimisation level CMake knows, with any compiler warning an error: GCC
# finds some faults only when it optimises (-Wrestrict, loop bounds).
#   scripts/check-warnings.sh [BUILD_TYPE...]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "needed to build the game" $BUILD_PACKAGES
ensure_packages "needed to build the tests" $TEST_PACKAGES
types=("$@")
[ ${#types[@]} -gt 0 ] || types=(Debug RelWithDebInfo Release MinSizeRel)
for type in "${types[@]}"; do
  dir=build-warnings/$type
  echo "== $type" >&2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DGERIPPEL_TESTS=ON -DGERIPPEL_BENCH=ON >/dev/null
  if ! cmake --build "$dir" -j "$(nproc)" >"$dir.log" 2>&1; then
    grep -E -A4 "(warning|error)[: ]" "$dir.log" | head -n 80 >&2
    echo "FAIL: the $type build warns (all of it in $dir.log)" >&2
    exit 1
  fi
done
echo "no warnings at ${types[*]}" >&2
