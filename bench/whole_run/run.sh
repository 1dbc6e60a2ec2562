#!/usr/bin/env bash
# Whole runs of the confined-aquifer benchmark (make_deck.sh): wall time,
# solver iterations, time per iteration and peak memory of each run.
#
#   bench/whole_run/run.sh [-b NAME=VORAX]... [-g "NXxNY ..."] [-m "3 1"]
#                          [-t "1 4"] [-w POLICY] [-r REPEATS] [-e EPSSLV] [-d DIR]
#
# -b  a simulator to time, under a name (repeatable; default
#     now=build/simulator/vorax). Give the build before a change and the one
#     after it: the runs go round the simulators in turn (before, after,
#     before, after), so that a machine shared with other work slows both
#     alike.
# -g  grids of NX x NY x 10 nodes (default "100x100 316x316": 1e5 and 1e6 cells)
# -m  solution methods (default "3 1"; the direct method 1 only on grids up
#     to 1e5 cells, as its envelope at 1e6 cells does not fit in memory)
# -t  OpenMP thread counts (default 1), held fixed (OMP_DYNAMIC=false)
# -w  OMP_WAIT_POLICY of the runs (default: the library's own, busy waiting;
#     "passive" keeps waiting threads off the cores that other work shares)
# -r  rounds over every combination (default 1)
# -e  EPSSLV of the conjugate-gradient runs (default 1.E-13)
# -d  working directory (default a fresh temporary one, removed at the end)
#
# One line per run; "listing" is a checksum of the pressure listing, equal
# between runs that print the same digits. Peak memory needs GNU time
# (/usr/bin/time, Debian package "time").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

names=()
bins=()
grids="100x100 316x316"
methods="3 1"
threads=1
rounds=1
epsslv=1.E-13
dir=""
policy=""
while getopts "b:g:m:t:w:r:e:d:" opt; do
  case $opt in
    b) names+=("${OPTARG%%=*}"); bins+=("$(realpath "${OPTARG#*=}")") ;;
    g) grids=$OPTARG ;;
    m) methods=$OPTARG ;;
    t) threads=$OPTARG ;;
    w) policy=$OPTARG ;;
    r) rounds=$OPTARG ;;
    e) epsslv=$OPTARG ;;
    d) dir=$OPTARG ;;
    *) sed -n '2,24p' "$0"; exit 2 ;;
  esac
done
if [ ${#bins[@]} -eq 0 ]; then
  names=(now)
  bins=("$root/build/simulator/vorax")
fi
for b in "${bins[@]}"; do [ -x "$b" ] || { echo "run.sh: no simulator $b" >&2; exit 2; }; done

if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir"
cd "$dir"

timer=()
waiting=()
[ -n "$policy" ] && waiting=(OMP_WAIT_POLICY="$policy")
[ -x /usr/bin/time ] && timer=(/usr/bin/time -o time.txt -f "%e %M")

printf '%-8s %-9s %6s %7s %9s %7s %9s %9s  %s\n' simulator grid method threads "wall s" iters "ms/iter" "peak MiB" listing
for ((round = 1; round <= rounds; ++round)); do
  for grid in $grids; do
    nx=${grid%x*}
    ny=${grid#*x}
    for method in $methods; do
      if [ "$method" = 1 ] && [ $((nx * ny * 10)) -gt 100000 ]; then continue; fi
      deck=case_${nx}_${ny}_${method}.dat
      [ -f "$deck" ] || bash "$here/make_deck.sh" "$nx" "$ny" "$method" "$epsslv" > "$deck"
      for t in $threads; do
        for ((b = 0; b < ${#bins[@]}; ++b)); do
          id=r${b}
          rm -f ./*."$id" time.txt
          start=$(date +%s.%N)
          printf '%s\n%s\n' "$deck" "$id" |
            env OMP_NUM_THREADS=$t OMP_DYNAMIC=false OMP_PROC_BIND=false "${waiting[@]}" "${timer[@]}" "${bins[$b]}" > terminal.txt
          end=$(date +%s.%N)
          grep -q "Simulation completed" terminal.txt || { echo "run.sh: ${names[$b]} failed on $deck" >&2; tail terminal.txt >&2; exit 1; }
          wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
          peak=n/a
          [ -f time.txt ] && peak=$(awk '{ printf "%.0f", $2 / 1024 }' time.txt)
          iters=$(awk '/No. of solver iterations:/ { n += $5 } END { print n + 0 }' "Clog.$id")
          per=-
          [ "$iters" -gt 0 ] && per=$(awk -v w="$wall" -v n="$iters" 'BEGIN { printf "%.2f", 1000 * w / n }')
          sum=$(md5sum < "O.p.$id" | cut -c1-12)
          printf '%-8s %-9s %6s %7s %9s %7s %9s %9s  %s\n' "${names[$b]}" "$grid" "$method" "$t" "$wall" "$iters" "$per" \
            "$peak" "$sum"
        done
      done
    done
  done
done
