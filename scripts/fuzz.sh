#!/usr/bin/env bash
# Builds the libFuzzer harnesses (build-fuzz/, clang with the address and
# undefined-behaviour sanitizers and bounds checks) and runs each one on seeds
# made from examples/ and tests/cases/:
#   input_fuzz       the input data file: pre-pass, groups 1, 2 and 3, checks
#   checkpoint_fuzz  the restart loader (an input: 8 bytes of restart time, then the file)
#   bcnfr_fuzz       the post-processor's reader of the boundary-node flow-rate file
#
#   bash scripts/fuzz.sh                  10^7 executions per harness (long runs)
#   bash scripts/fuzz.sh --runs N         N executions per harness
#   bash scripts/fuzz.sh --seconds S      S seconds per harness (the test command's short run)
#
# Corpora grow in build-fuzz/corpus/<harness>/; a finding is written to
# build-fuzz/findings/ and makes the script fail. A finding becomes a
# regression case of its own before it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-runs=10000000)
case "${1:-}" in
  --runs) limit=(-runs="$2") ;;
  --seconds) limit=(-max_total_time="$2") ;;
  "") ;;
  *) echo "usage: $0 [--runs N | --seconds S]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
jobs=$(nproc)
# The simulator of the normal build writes the seed files.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target vorax
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORAX_FUZZ=ON \
  -DVORAX_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target bcnfr_fuzz checkpoint_fuzz input_fuzz

top=$PWD
fuzz=$top/build-fuzz
seeds=$fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{input,checkpoint,bcnfr} "$fuzz/findings"

# Input data files as shipped.
for f in examples/*.dat tests/cases/*/input/*.dat; do
  cp "$f" "$seeds/input/$(echo "$f" | tr / _)"
done

# Runs whose checkpoint dumps and flow-rate files are seeds: every period of
# each dumps at its change time.
run_case() {  # name, input file, sed script for it
  local dir=$fuzz/runs/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  sed "$3" "$2" >"$dir/case.dat"
  (cd "$dir" && printf 'case.dat\nseed\n' | "$top/build/simulator/vorax" >terminal.txt)
}
# A restart time (8 bytes, little-endian) followed by a checkpoint file.
checkpoint_seed() {  # name, restart time as 8 octal-escaped bytes, file
  { printf "$2"; cat "$3"; } >"$seeds/checkpoint/$1"
}
run_case ex3 examples/ex3.dat 's/^F 0\. F$/T 0. F/'
run_case every_type tests/cases/talven_end_to_end/input/case.dat 's/^F 0\. F$/T 0. F/'
run_case iterative tests/cases/solver_equivalence/input/method3.dat 's/^F 0\. F$/T 0. F/'
run_case two_steps tests/cases/restart_equivalence/input/case.dat '110s/.*/4.E4/;126s/.*/8.E4/'
zero='\0\0\0\0\0\0\0\0'
checkpoint_seed restart_load '\0\0\0\0\0\0\0\100' tests/cases/restart_load/input/Rst.load  # 2 days
checkpoint_seed ex3_day10 '\0\0\0\0\0\0\044\100' "$fuzz/runs/ex3/Rst.seed"                # 10 days
checkpoint_seed every_type "$zero" "$fuzz/runs/every_type/Rst.seed"
checkpoint_seed iterative "$zero" "$fuzz/runs/iterative/Rst.seed"
checkpoint_seed two_steps '\0\0\0\0\0\210\343\100' "$fuzz/runs/two_steps/Rst.seed"        # 4e4 s
# A run keeps its flow-rate file only when it writes flow rates.
for run in "$fuzz"/runs/*; do
  if [ -s "$run/Bcnfr.seed" ]; then cp "$run/Bcnfr.seed" "$seeds/bcnfr/$(basename "$run")"; fi
done

status=0
for harness in input_fuzz checkpoint_fuzz bcnfr_fuzz; do
  seed_dir=$seeds/${harness%_fuzz}
  corpus=$fuzz/corpus/$harness
  mkdir -p "$corpus"
  echo "fuzz: $harness ${limit[*]}"
  "$fuzz/fuzz/$harness" "$corpus" "$seed_dir" "${limit[@]}" -max_len=131072 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$fuzz/findings/$harness-" >"$fuzz/$harness.log" 2>&1 || status=1
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|Done [0-9]+ runs' "$fuzz/$harness.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$fuzz/$harness.log"
    break
  fi
done
exit "$status"
