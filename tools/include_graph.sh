#!/usr/bin/env bash
# The include graph of the two programs and common/, folder to folder, measured
# from the sources: one line "from -> to  N" per arrow, N the include lines
# behind it. With --check it prints only the arrows the layout forbids and fails
# when there is one:
#   - a simulator stage (init, equations, wells, output) includes the model,
#     common/ and itself only;
#   - the model includes common/ and itself only;
#   - of the driver, only default_stages.cpp (the stage table) includes a stage;
#   - common/ includes itself only, the post-processor common/ and itself only.
set -euo pipefail
cd "$(dirname "$0")/.."

edges() {  # "from to file" for every include of another folder
  find common simulator postprocessor \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 | sort -z |
    xargs -0 grep -H '^#include "' |
    awk -F: '
      # A source or an include path belongs to its folder: common/<x> and
      # simulator/<x> by their first two names, anything else by its first.
      function folder(path, n, part) {
        n = split(path, part, "/")
        if ((part[1] == "common" || part[1] == "simulator") && n > 2) return part[1] "/" part[2]
        return part[1]
      }
      {
        inc = $2
        sub(/^#include "/, "", inc)
        sub(/".*/, "", inc)
        from = folder($1)
        to = folder(inc)
        if (from != to) print from, to, $1
      }'
}

forbidden() {  # reads "from to file", prints the rows the layout forbids
  while read -r from to f; do
    case "$from" in
      simulator/init | simulator/equations | simulator/wells | simulator/output | simulator/model)
        case "$to" in simulator/model | common/*) ;; *) echo "$from -> $to  ($f)" ;; esac ;;
      simulator/driver)
        case "$to" in
          simulator/model | common/*) ;;
          simulator/init | simulator/equations | simulator/wells | simulator/output)
            if [ "${f##*/}" != default_stages.cpp ]; then echo "$from -> $to  ($f)"; fi ;;
          *) echo "$from -> $to  ($f)" ;;
        esac ;;
      common/* | postprocessor)
        case "$to" in common/*) ;; *) echo "$from -> $to  ($f)" ;; esac ;;
    esac
  done
}

if [ "${1:-}" = --check ]; then
  bad=$(edges | forbidden)
  [ -z "$bad" ] && exit 0
  echo "$bad"
  exit 1
fi
edges | awk '{print $1 " -> " $2}' | sort | uniq -c | awk '{printf "%-22s -> %-22s %4d\n", $2, $4, $1}'
