#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, only when it is missing.
set -euo pipefail
need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
have_cmd cmake || need+=(cmake)
have_cmd ninja || need+=(ninja-build)
have_cmd g++ || need+=(g++)
have_cmd clang++ || need+=(clang)  # the fuzzing harnesses (libFuzzer)
have_cmd rsvg-convert || need+=(librsvg2-bin)  # renders a saved chart picture in a test
for p in libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev gcc-multilib libclang-rt-14-dev; do have_pkg "$p" || need+=("$p"); done
if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
