#!/usr/bin/env bash
# Builds a Release build in build/bench and prints one table of Quarnel's
# measurements: start-up time, peak memory and instructions beside a minimal
# Qt window, timer wake-ups at rest and during a glide, one computation, a
# 10,000-row range batch, --batch and --range --batch of 10^6 rows beside a
# plain C floor, one dial frame, quarnel-calc's start-up beside an
# empty C++ program, one PDF report, --validate with and without its
# statement's PDF, and quarnel-calc --uncertainty with 10^6 trials (one thread
# and all cores, beside a plain C floor), adaptively, and its peak memory, and
# the workbench's answers (a keystroke to the exact result, the last change of
# the README's uncertainty example to its Monte Carlo on show, beside the same
# findings computed without the window). bench/README.md explains each figure
# and its target.
# Usage (from anywhere): bash bench/run-all.sh   RUNS=n sets the start-up runs
# (default 15), JOBS=n the build jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build=build/bench
runs=${RUNS:-15}
reps=9

echo "== build ($build, Release)" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARNEL_BUILD_TESTS=OFF \
  -DQUARNEL_BUILD_BENCH=ON >/dev/null
# Everything the build makes (the Debian package below needs its manual pages
# and manual), then the benchmarks, which are built with it.
cmake --build "$build" -j "${JOBS:-2}" >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target Quarnel minimal-window window_wakeups \
  quarnel_calc_bench range_batch_bench dial_frame_bench megabyte_input_bench \
  quarnel-calc quarnel-report empty_program montecarlo_floor informe_latency_bench batch_floor >/dev/null

quarnel="$build/app/Quarnel"
minimal="$build/bench/startup/minimal-window"

echo "== start-up on Xvfb, median of $runs runs" >&2
startup=$(bash bench/startup/measure-startup.sh "$build" "$runs")
q_ms=$(awk '$1 == "Quarnel" { print $2 }' <<<"$startup")
q_mib=$(awk '$1 == "Quarnel" { print $4 }' <<<"$startup")
m_ms=$(awk '$1 == "minimal-window" { print $2 }' <<<"$startup")
m_mib=$(awk '$1 == "minimal-window" { print $4 }' <<<"$startup")
l_ms=$(awk '$1 == "minimal-label" { print $2 }' <<<"$startup")
l_mib=$(awk '$1 == "minimal-label" { print $4 }' <<<"$startup")

echo "== start-up instructions (callgrind, offscreen)" >&2
instructions() {
  QT_QPA_PLATFORM=offscreen QUARNEL_EXIT_AFTER_FIRST_FRAME=1 \
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}
q_ir=$(instructions "$quarnel")
m_ir=$(instructions "$minimal")
l_ir=$(instructions "$minimal" --label)

echo "== timer wake-ups (5 s resting, one glide)" >&2
wakeups=$("$build/bench/wakeups/window_wakeups" 2>/dev/null)
value() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }' <<<"$wakeups"; }

echo "== Google Benchmark medians of $reps repetitions" >&2
median_of() { # program filter -> "time unit" of the median aggregate
  "$1" --benchmark_filter="$2" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { printf "%.1f %s\n", $3, $5; exit }'
}
calc=$(median_of "$build/bench/calc/quarnel_calc_bench" '^wholeComputation$')
frame1=$(median_of "$build/bench/dial/dial_frame_bench" 'pixelRatio/1/')
frame2=$(median_of "$build/bench/dial/dial_frame_bench" 'pixelRatio/2/')
range_batch=$(median_of "$build/bench/cli/range_batch_bench" '^rangeBatch10000$')
mb_numbers=$(median_of "$build/bench/commands/megabyte_input_bench" '^megabyteNumbers$')
mb_letters=$(median_of "$build/bench/commands/megabyte_input_bench" '^megabyteLetters$')

echo "== quarnel-calc and its report, whole process (hyperfine, medians)" >&2
calc_tool="$build/cli/quarnel-calc"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
hyperfine_median_ms() { # runs command... -> median wall time in ms
  local runs=$1
  shift
  hyperfine -N --style none --warmup 3 --runs "$runs" --export-csv "$scratch/times.csv" "$*" \
    >/dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.1f", $4 * 1000 }' "$scratch/times.csv"
}
calc_ms=$(hyperfine_median_ms 200 "$calc_tool" 10 0.7 1000 1500)
empty_ms=$(hyperfine_median_ms 200 "$build/bench/cli/empty_program")
calc_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$calc_tool" 10 0.7 1000 1500 \
  2>&1 >/dev/null | awk '/Collected :/ { print $NF }')
empty_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/cli/empty_program" \
  2>&1 >/dev/null | awk '/Collected :/ { print $NF }')
calc_qt=$(ldd "$calc_tool" | grep -c 'libQt' || true)
report_ms=$(hyperfine_median_ms 20 "$calc_tool" --report "$scratch/informe.pdf" 10 0.7 1000 1500)
echo "== quarnel-calc --uncertainty, whole process (hyperfine, medians)" >&2
# The example of docs/uncertainty.md: every input uncertain, one scale's error on both weights.
uncertain_inputs=(--limit 50 --common-weight-error 1 9.5..10.5 student:0.7:0.03:5 normal:1000:10
  normal:1500:15)
floor="$build/bench/montecarlo/montecarlo_floor"
cores=$(nproc)
# 10^6 trials on one thread and on all cores, each beside the plain C floor.
mc_one_ms=$(hyperfine_median_ms 20 "$calc_tool" --uncertainty --trials 1000000 --threads 1 \
  "${uncertain_inputs[@]}")
floor_one_ms=$(hyperfine_median_ms 20 "$floor" 1000000 1)
floor_one_shares_ms=$(hyperfine_median_ms 20 "$floor" 1000000 1 shares)
mc_all_ms=$(hyperfine_median_ms 20 "$calc_tool" --uncertainty --trials 1000000 \
  "${uncertain_inputs[@]}")
floor_all_ms=$(hyperfine_median_ms 20 "$floor" 1000000 "$cores")
floor_all_shares_ms=$(hyperfine_median_ms 20 "$floor" 1000000 "$cores" shares)
mc_adaptive_ms=$(hyperfine_median_ms 20 "$calc_tool" --uncertainty "${uncertain_inputs[@]}")
mc_adaptive_trials=$("$calc_tool" --uncertainty "${uncertain_inputs[@]}" | awk '$1 == "trials" { print $2 }')
# Peak resident memory of 10^7 trials (the speeds take 8 bytes each).
mc_peak_mib=$( { /usr/bin/time -v "$calc_tool" --uncertainty --trials 10000000 \
  "${uncertain_inputs[@]}" >/dev/null; } 2>&1 |
  awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }')
report_kib=$(awk -v n="$(stat -c %s "$scratch/informe.pdf")" 'BEGIN { printf "%.0f KiB", n / 1024 }')

echo "== the workbench's answers (offscreen, medians of 21)" >&2
informe=$("$build/bench/informe/informe_latency_bench" 21 2>/dev/null)
informe_value() { awk -v k="$1" '$1 == k { print $2 }' <<<"$informe"; }
informe_floor_ms=$(awk -v a="$(informe_value monte-carlo-direct-ms)" \
  -v b="$(informe_value typing-pause-ms)" 'BEGIN { printf "%.1f", a + b }')
echo "== quarnel-calc --batch and --range --batch, 10^6 rows (hyperfine, medians)" >&2
batches=$(bash bench/batch/measure-batch.sh "$build" 5)
batch_ms=$(awk '$1 == "batch" { print $2 }' <<<"$batches")
batch_floor_ms=$(awk '$1 == "batch" { print $3 }' <<<"$batches")
range_batch_ms=$(awk '$1 == "range-batch" { print $2 }' <<<"$batches")
range_batch_floor_ms=$(awk '$1 == "range-batch" { print $3 }' <<<"$batches")

echo "== quarnel-calc --validate on the installed package (hyperfine, medians)" >&2
# As a lab runs it: from the Debian package's layout with its list of hashes,
# so that every case and every program's SHA-256 is in the time.
installed="$scratch/usr"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null 2>&1)
# The packages of the window, quarnel-calc and its report program, unpacked together.
for deb in "$scratch"/deb/*.deb; do dpkg-deb -x "$deb" "$scratch"; done
validate_cases=$("$installed/bin/quarnel-calc" --validate | tail -n 1)
validate_ms=$(hyperfine_median_ms 50 "$installed/bin/quarnel-calc" --validate)
validate_report_ms=$(hyperfine_median_ms 20 "$installed/bin/quarnel-calc" --validate --report \
  "$scratch/validacion.pdf")
validate_pages=$(pdfinfo "$scratch/validacion.pdf" | awk '/^Pages:/ { print $2 }')

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f x", a / b }'; }
per_second() { # "<time> ms" and a count -> thousands of that count per second
  awk -v t="${1% *}" -v n="$2" 'BEGIN { printf "%.0f k/s", n / t }'
}
mega() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
row() { printf '| %-44s | %-22s | %-14s | %-8s | %-26s |\n' "$@"; }

echo
row figure Quarnel "minimal window" ratio target
row "$(printf -- '-%.0s' {1..44})" "$(printf -- '-%.0s' {1..22})" \
  "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..8})" "$(printf -- '-%.0s' {1..26})"
row "start to first painted frame (Xvfb, median)" "$q_ms ms" "$m_ms ms" "$(ratio "$q_ms" "$m_ms")" \
  "at most 1.25 x"
row "peak memory (Xvfb, median)" "$q_mib MiB" "$m_mib MiB" "$(ratio "$q_mib" "$m_mib")" \
  "at most 1.25 x"
row "start-up instructions (callgrind, offscreen)" "$(mega "$q_ir")" "$(mega "$m_ir")" \
  "$(ratio "$q_ir" "$m_ir")" "at most 1.25 x"
row "  reference: minimal window with one label" "" "$l_ms ms, $l_mib MiB" \
  "$(ratio "$q_ms" "$l_ms")" "(time; memory $(ratio "$q_mib" "$l_mib"))"
row "  reference: its instructions" "" "$(mega "$l_ir")" "$(ratio "$q_ir" "$l_ir")" ""
row "timer wake-ups in 5 s at rest: dial" "$(value resting-dial-wakeups)" "" "" "0"
row "timer wake-ups in 5 s at rest: whole window" "$(value resting-all-wakeups)" "" "" \
  "caret blink only"
row "glide 0 -> 51.67: dial wake-ups per second" \
  "$(value glide-dial-per-second) ($(value glide-dial-wakeups) in $(value glide-ms) ms)" "" "" \
  "about 60 (16 ms ticks)"
row "one whole computation (median)" "$calc" "" "" "under 1 us"
row "range batch, 10,000 rows (median)" "$range_batch" "" "" "(no target)"
row "  the same in rows per second" "$(per_second "$range_batch" 10000)" "" "" ""
row "--batch, 10^6 rows (median)" "$batch_ms ms" "$batch_floor_ms ms (C floor)" \
  "$(ratio "$batch_ms" "$batch_floor_ms")" "at most 1.5 x the floor"
row "--range --batch, 10^6 rows (median)" "$range_batch_ms ms" "$range_batch_floor_ms ms (C floor)" \
  "$(ratio "$range_batch_ms" "$range_batch_floor_ms")" "at most 2 x the floor"
row "one dial frame, pixel ratio 1 (median)" "$frame1" "" "" "under 1 ms"
row "one dial frame, pixel ratio 2 (median)" "$frame2" "" "" "under 3 ms"
row "calculate, 1 MB number in each box (median)" "$mb_numbers" "" "" "under 16.7 ms (60 Hz)"
row "calculate, 1 MB of letters: error box text" "$mb_letters" "" "" "under 16.7 ms (60 Hz)"
row "quarnel-calc 10 0.7 1000 1500, start to exit" "$calc_ms ms" "$empty_ms ms (empty C++)" \
  "$(ratio "$calc_ms" "$empty_ms")" "about the empty program's"
row "  its instructions (callgrind)" "$(mega "$calc_ir")" "$(mega "$empty_ir")" \
  "$(ratio "$calc_ir" "$empty_ir")" "(2.04 M before --report)"
row "  Qt libraries it loads" "$calc_qt" "" "" "0"
row "one PDF report via quarnel-calc --report" "$report_ms ms ($report_kib)" "" "" \
  "under 300 ms; under 200 KB"
row "quarnel-calc --validate, installed package" "$validate_ms ms" "" "" "under 300 ms"
row "  its cases" "$validate_cases" "" "" ""
row "quarnel-calc --validate --report" "$validate_report_ms ms ($validate_pages pages)" "" "" \
  "under 500 ms"
row "--uncertainty, 10^6 trials, one thread" "$mc_one_ms ms" "$floor_one_ms ms (C floor)" \
  "$(ratio "$mc_one_ms" "$floor_one_ms")" "at most 1.3 x the floor"
row "  the floor with the shares' logarithms" "" "$floor_one_shares_ms ms" \
  "$(ratio "$mc_one_ms" "$floor_one_shares_ms")" "(the same work)"
row "--uncertainty, 10^6 trials, $cores threads" "$mc_all_ms ms" "$floor_all_ms ms (C floor)" \
  "$(ratio "$mc_all_ms" "$floor_all_ms")" "at most 1.5 x the floor"
row "  the floor with the shares' logarithms" "" "$floor_all_shares_ms ms" \
  "$(ratio "$mc_all_ms" "$floor_all_shares_ms")" "(the same work)"
row "--uncertainty, adaptive (docs example)" "$mc_adaptive_ms ms ($mc_adaptive_trials trials)" \
  "" "" "under 30 ms"
row "--uncertainty, 10^7 trials: peak memory" "$mc_peak_mib MiB" "" "" "under 110 MiB"
row "workbench: keystroke to the exact result" "$(informe_value keystroke-ms) ms" "" "" \
  "under 16.7 ms (60 Hz)"
row "workbench: last change to the Monte Carlo" \
  "$(informe_value monte-carlo-ms) ms ($(informe_value monte-carlo-trials) trials)" \
  "$informe_floor_ms ms (direct)" "$(ratio "$(informe_value monte-carlo-ms)" "$informe_floor_ms")" \
  "under 150 ms"
row "  the floor: its findings without the window" "" \
  "$(informe_value monte-carlo-direct-ms) ms + $(informe_value typing-pause-ms) ms pause" "" \
  "(analyseCase, no window)"
row "workbench: longest stall during 10^7 trials" \
  "$(informe_value long-run-longest-gap-ms) ms (most $(informe_value long-run-longest-gap-max-ms) ms)" \
  "$(informe_value long-run-floor-gap-ms) ms (bare loop)" \
  "$(ratio "$(informe_value long-run-longest-gap-ms)" "$(informe_value long-run-floor-gap-ms)")" \
  "under 50 ms (no frame over 50 ms)"
echo
echo "wake-ups at rest by receiver: $(value resting-by-class)"
echo "wake-ups during the glide by receiver: $(value glide-by-class)"
echo "(instructions: the whole run to exit; times: wall clock on this machine)"
