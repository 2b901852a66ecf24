#!/usr/bin/env bash
# quarnel-calc --uncertainty with more trials than the memory it may take:
# one line on standard error, exit status 1, nothing on standard output; and
# within the same limit a run that fits (10^7 trials).
# Usage: memory-refusal.sh QUARNEL_CALC
set -euo pipefail
calc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
inputs=(9.5..10.5 student:0.7:0.03:5 normal:1000:10 normal:1500:15)

status=0
(ulimit -v 1000000 && LC_ALL=C exec "$calc" --uncertainty --trials 100000000 "${inputs[@]}") \
  >"$scratch/out" 2>"$scratch/err" || status=$?
expected="quarnel-calc: not enough memory for 100000000 trials (about 921 MB); fewer trials (--trials M) need less"
if [ "$status" != 1 ] || [ -s "$scratch/out" ] || [ "$(cat "$scratch/err")" != "$expected" ]; then
  echo "FAIL: status $status, out $(wc -c <"$scratch/out") bytes, err:" >&2
  cat "$scratch/err" >&2
  exit 1
fi

(ulimit -v 1000000 && LC_ALL=C exec "$calc" --uncertainty --trials 10000000 "${inputs[@]}") \
  >"$scratch/out" 2>"$scratch/err"
grep -q $'^trials\t10000000\t' "$scratch/out"
echo ok
