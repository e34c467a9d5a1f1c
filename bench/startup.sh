#!/usr/bin/env bash
# startup.sh BUILD_DIR [RUNS]: each program's whole process on its full dialogue,
# against the empty program that has only the start-up, as a ratio. The empty
# program is timed again beside each program, so a change of load between programs
# does not move the ratios.
set -euo pipefail
build=$1 runs=${2:-300}
top=$(cd "$(dirname "$0")/.." && pwd)
measure=$build/bench/measure
empty_input=$(mktemp)
# The desk logs in with a copy of the tests' own setting.
export CANINOS_PASSWORD_FILE=$(mktemp)
cp "$top/tests/vet/fixtures/password" "$CANINOS_PASSWORD_FILE"
trap 'rm -f "$empty_input" "$CANINOS_PASSWORD_FILE"' EXIT
printf '%-14s %10s %10s %7s\n' program "µs/run" "empty µs" ratio
for dialogue in "$top"/tests/*/*.in; do
  folder=$(basename "$(dirname "$dialogue")") name=$(basename "$dialogue" .in)
  exe=$build/$folder/$name
  [ -x "$exe" ] || continue
  read -r base _ < <("$measure" -n "$runs" "$build/bench/empty" "$empty_input")
  read -r t _ < <("$measure" -n "$runs" "$exe" "$dialogue")
  printf '%-14s %10.1f %10.1f %7.2f\n' "$name" "$(awk "BEGIN{print $t * 1000000}")" \
    "$(awk "BEGIN{print $base * 1000000}")" "$(awk "BEGIN{print $t / $base}")"
done
