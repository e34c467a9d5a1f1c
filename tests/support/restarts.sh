#!/usr/bin/env bash
# restarts.sh MEASURE PROGRAM DIALOGUE PASS [LINES]: a program that starts again must
# use no more memory for 10,000 passes than for 10. The input is the first LINES
# lines of the full dialogue, the pass N times, then the rest of the dialogue.
set -euo pipefail
measure=$1 program=$2 dialogue=$3 pass=$4 lines=${5:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Under the sanitizers a block given back waits in a quarantine, which would count
# here as growth of the program's own.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0
one_pass=$(cat "$pass"; echo .)
one_pass=${one_pass%.}
make_input() {
  head -n "$lines" "$dialogue"
  for ((i = 0; i < $1; i++)); do printf '%s' "$one_pass"; done
  tail -n +"$((lines + 1))" "$dialogue"
}
make_input 10 >"$work/few"
make_input 10000 >"$work/many"
read -r t_few kib_few < <("$measure" "$program" "$work/few")
read -r t_many kib_many < <("$measure" "$program" "$work/many")
echo "$(basename "$program"): 10 passes ${kib_few} KiB peak (${t_few} s), 10000 passes ${kib_many} KiB peak (${t_many} s)"
# A few percent, and 256 KiB for pages of code that a longer run happens to touch.
limit=$((kib_few + kib_few / 20 + 256))
if ((kib_many > limit)); then
  echo "FAILED: peak memory grew from ${kib_few} KiB to ${kib_many} KiB (limit ${limit} KiB)"
  exit 1
fi
