#!/usr/bin/env bash
# Times gridops end to end on piped input: products of n x n by n x n matrices.
# usage: bench/gridops_product.sh PATH_TO_GRIDOPS
# Prints, per size, the wall time and the peak resident memory of the run.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH_TO_GRIDOPS" >&2
    exit 2
fi
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The inputs are written by a process of their own, so the one that starts
# gridops stays small.
python3 - "$work" <<'PY'
import sys
for n in (100, 200, 400, 800):
    # Choose the product, give both sizes, every element, then leave with 2.
    with open(f"{sys.argv[1]}/{n}.in", "w") as f:
        f.write(f"3\n{n}\n{n}\n{n}\n{n}\n")
        for m in (1, 2):
            for r in range(n):
                f.write("".join(f"{((r * 7 + c * 3 + m) % 19 - 9) / 4}\n" for c in range(n)))
        f.write("2\n")
PY

exec python3 - "$program" "$work" <<'PY'
import os, subprocess, sys, time

program, work = sys.argv[1], sys.argv[2]
# GNU time reports the peak of gridops alone; without it the figure from
# wait4 also holds the pages of the forked launcher, so it is an upper bound.
gnu_time = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None

for n in (100, 200, 400, 800):
    report = f"{work}/{n}.time"
    command = [gnu_time, "-f", "%M", "-o", report, program] if gnu_time else [program]
    with open(f"{work}/{n}.in", "rb") as stdin:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL,
                                 start_new_session=True)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if gnu_time:
        with open(report) as f:
            peak_kib = int(f.read().split()[-1])
        bound = ""
    else:
        peak_kib = usage.ru_maxrss          # KiB on Linux
        bound = " (at most)"
    note = "" if code == 0 else f"  exit status {code}"
    print(f"{n:4d} x {n:<4d} product: {wall:8.3f} s wall, "
          f"{peak_kib / 1024:7.1f} MiB peak{bound}{note}", flush=True)
PY
