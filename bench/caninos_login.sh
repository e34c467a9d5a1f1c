#!/usr/bin/env bash
# caninos_login.sh BUILD_DIR [RUNS] [ROUNDS]: the desk with a setting of the default
# cost, as caninos-passwd writes it. Each round measures, RUNS runs each and side by
# side: the empty program to its end, caninos to its password prompt (where it
# waits for the user), and the whole run of caninos logging in and leaving, with
# the right password at the first try and after one wrong try. Prints the medians
# over ROUNDS rounds as ratios: the prompt against the empty program, and the
# hashes a login costs, one hash being what the wrong try adds.
set -euo pipefail
build=$1 runs=${2:-20} rounds=${3:-7}
measure=$build/bench/measure
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CANINOS_PASSWORD_FILE=$work/password
printf 'Lobo Sol\n' | "$build/vet/caninos-passwd" >/dev/null
: >"$work/empty.in"
printf 'Lobo Sol\n4\n' >"$work/right.in"
printf 'Lobo Mar\nLobo Sol\n4\n' >"$work/wrong_first.in"
prompt=$'Contrase\xf1a: '   # as the desk writes it, in Windows-1252

for ((i = 0; i < rounds; i++)); do
  read -r empty _ < <("$measure" -n "$runs" "$build/bench/empty" "$work/empty.in")
  read -r to_prompt _ < <("$measure" -n "$runs" --until "$prompt" "$build/vet/caninos")
  read -r right _ < <("$measure" -n "$runs" "$build/vet/caninos" "$work/right.in")
  read -r wrong_first _ < <("$measure" -n "$runs" "$build/vet/caninos" "$work/wrong_first.in")
  echo "$empty $to_prompt $right $wrong_first"
done | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin]
empty, to_prompt, right, wrong_first = (statistics.median(column) for column in zip(*rows))
setting = open(sys.argv[1]).read().split("$")[2]
hash_ = wrong_first - right
print(f"setting of the default cost (parameters {setting}); medians of {len(rows)} rounds of {sys.argv[2]} runs")
print(f"  caninos to its password prompt / empty program:         {to_prompt / empty:6.2f}")
print(f"  one hash (what one wrong try adds) / empty program:     {hash_ / empty:6.2f}")
print(f"  hashes in a login at the first try, from the start:     {(right - empty) / hash_:6.2f}")
print(f"  hashes in a login at the first try, after the prompt:   {(right - to_prompt) / hash_:6.2f}")
' "$CANINOS_PASSWORD_FILE" "$runs"
