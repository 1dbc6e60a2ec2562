#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then under
# AddressSanitizer and UndefinedBehaviorSanitizer with array bounds checked;
# then each fuzzing harness briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORAX_BENCH=ON -DVORAX_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" </dev/null
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORAX_SANITIZE=ON -DVORAX_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" </dev/null
# A short run of each fuzzing harness on its seeds (scripts/fuzz.sh runs them long).
bash scripts/fuzz.sh --seconds 20
