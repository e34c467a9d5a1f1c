#!/bin/sh
# Times the whole divisorcheck process for the two largest ints.
# usage: bench/divisorcheck.sh PATH_TO_DIVISORCHECK
prog=${1:?usage: $0 PATH_TO_DIVISORCHECK}
for n in 2147483647 2147483646; do
    start=$(date +%s%N)
    out=$(printf '%s\n' "$n" | "$prog")
    end=$(date +%s%N)
    verdict=$(printf '%s\n' "$out" | tail -n 1 | iconv -f CP1252 -t UTF-8)
    us=$(( (end - start) / 1000 ))
    printf '%s: %d.%03d ms %s\n' "$n" $((us / 1000)) $((us % 1000)) "$verdict"
done
