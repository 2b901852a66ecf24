#!/usr/bin/env bash
# quarnel-calc --batch and --range --batch on 10^6 CSV rows, each beside the
# plain C floor (batch_floor) reading and writing the same rows: the whole
# process from standard input to standard output (a file, so that no pipe
# sets the pace), median wall time of hyperfine's runs. The outputs are
# checked byte for byte against the floor's first: the same rows, the same
# digits. Prints "batch MS FLOOR_MS" and "range-batch MS FLOOR_MS".
# Usage: measure-batch.sh BUILD-FOLDER [RUNS]
set -euo pipefail
build=$1
runs=${2:-5}
calc="$build/cli/quarnel-calc"
floor="$build/bench/batch/batch_floor"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Speeds: every input varies from row to row; ranges: most inputs intervals.
awk 'BEGIN { for (i = 0; i < 1000000; ++i)
  printf "%d.%d,0.%d,%d,%d\n", 5 + i % 20, i % 90 + 10, 50 + i % 40, 900 + i % 600, 800 + (i * 7) % 900 }' \
  >"$scratch/rows.csv"
awk 'BEGIN { for (i = 0; i < 1000000; ++i) { s = i % 90 + 10
  if (i % 4 == 0) printf "9.%d..10.%d,0.65..0.8,1000,1500\n", s, s
  else if (i % 4 == 1) printf "25,0.7%d..0.8,1100..1300,1200\n", i % 10
  else if (i % 4 == 2) printf "12.5,0.8,1500,900\n"
  else printf "1..4,0.5..1,1255.68,0.5..2\n" } }' >"$scratch/ranges.csv"

"$calc" --batch <"$scratch/rows.csv" >"$scratch/calc.out"
"$floor" <"$scratch/rows.csv" >"$scratch/floor.out"
cmp -s "$scratch/calc.out" "$scratch/floor.out" || { echo "--batch differs from the floor" >&2; exit 1; }
"$calc" --range --batch <"$scratch/ranges.csv" >"$scratch/calc.out"
"$floor" range <"$scratch/ranges.csv" >"$scratch/floor.out"
cmp -s "$scratch/calc.out" "$scratch/floor.out" || { echo "--range --batch differs from the floor" >&2; exit 1; }

median_ms() { # command -> median wall time in ms
  hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$scratch/times.csv" "$1" >/dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.0f", $4 * 1000 }' "$scratch/times.csv"
}
echo "batch $(median_ms "$calc --batch <$scratch/rows.csv >$scratch/out.csv") \
$(median_ms "$floor <$scratch/rows.csv >$scratch/out.csv")"
echo "range-batch $(median_ms "$calc --range --batch <$scratch/ranges.csv >$scratch/out.csv") \
$(median_ms "$floor range <$scratch/ranges.csv >$scratch/out.csv")"
