#!/bin/sh
# Regenerates the reference tables of the formatting engine's tests with gfortran.
# Run by hand when cases are added; the tests read the committed tables and need
# no Fortran compiler.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/common/format"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gfortran -O0 -o "$work/fortran_format" "$here/fortran_format.f90"
(cd "$work" && ./fortran_format)
cp "$work/cases.tsv" "$work/layouts.txt" "$out/"
echo "wrote $out/cases.tsv ($(wc -l < "$out/cases.tsv") cases) and $out/layouts.txt"
