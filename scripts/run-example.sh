#!/usr/bin/env bash
# Builds the simulator and runs it on a shipped example; outputs go to out/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
example=${1:-ex3}
mkdir -p out/example
cp "examples/$example.dat" out/example/
cd out/example
printf '%s\n%s\n' "$example.dat" "$example" | ../../build/simulator/vorax
echo "Outputs are in out/example/ (Out.$example, Clog.$example, Rde.$example, ...)."
