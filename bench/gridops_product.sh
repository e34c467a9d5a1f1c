#!/usr/bin/env bash
# Times gridops end to end on piped input, products of n x n by n x n matrices,
# against the yardstick plainproduct: the same dialogue in plain C++ with no flush
# before each read.
# usage: bench/gridops_product.sh PATH_TO_GRIDOPS PATH_TO_PLAINPRODUCT [PAIRS]
# The two run in turn, pair by pair, PAIRS times a size (7 unless given). Prints,
# per size, the best wall time of each, the ratio of the two best times, the median
# of the ratios of the pairs, and gridops' peak resident memory.
set -euo pipefail

if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
    echo "usage: $0 PATH_TO_GRIDOPS PATH_TO_PLAINPRODUCT [PAIRS]" >&2
    exit 2
fi
program=$(realpath "$1")
yardstick=$(realpath "$2")
pairs=${3:-7}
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

exec python3 - "$program" "$yardstick" "$work" "$pairs" <<'PY'
import filecmp, os, statistics, subprocess, sys, time

program, yardstick, work, pairs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
# GNU time reports the peak of gridops alone; without it the figure from
# wait4 also holds the pages of the forked launcher, so it is an upper bound.
gnu_time = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None

def run(exe, n, out=subprocess.DEVNULL):
    report = f"{work}/{n}.time"
    command = [gnu_time, "-f", "%M", "-o", report, exe] if gnu_time else [exe]
    with open(f"{work}/{n}.in", "rb") as stdin:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=out, start_new_session=True)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if gnu_time:
        with open(report) as f:
            peak_kib = int(f.read().split()[-1])
    else:
        peak_kib = usage.ru_maxrss          # KiB on Linux
    return wall, peak_kib, os.waitstatus_to_exitcode(status)

print(f"{'size':11s} {'gridops':>9s} {'yardstick':>9s} {'best/best':>9s} "
      f"{'median':>7s} {'peak':>9s}   (best of {pairs} pairs; median of the pairs' ratios)")
for n in (100, 200, 400, 800):
    # The yardstick is a fair one only while it writes what gridops writes.
    outputs = []
    for exe, name in ((program, "gridops"), (yardstick, "yardstick")):
        with open(f"{work}/{n}.{name}.out", "wb") as out:
            outputs.append(run(exe, n, out)[2])
    same = filecmp.cmp(f"{work}/{n}.gridops.out", f"{work}/{n}.yardstick.out", shallow=False)
    for name in ("gridops", "yardstick"):
        os.remove(f"{work}/{n}.{name}.out")

    times, ratios, peak, codes = {program: [], yardstick: []}, [], 0, set(outputs)
    for _ in range(pairs):
        for exe in (program, yardstick):
            wall, kib, code = run(exe, n)
            times[exe].append(wall)
            codes.add(code)
            if exe == program:
                peak = max(peak, kib)
        ratios.append(times[program][-1] / times[yardstick][-1])
    best, best_yard = min(times[program]), min(times[yardstick])
    note = "" if same else "  OUTPUTS DIFFER"
    note += "" if codes == {0} else f"  exit statuses {sorted(codes)}"
    bound = "" if gnu_time else " (at most)"
    print(f"{n:4d} x {n:<4d} {best:8.3f}s {best_yard:8.3f}s {best / best_yard:9.2f} "
          f"{statistics.median(ratios):7.2f} {peak / 1024:5.1f} MiB{bound}{note}", flush=True)
PY
