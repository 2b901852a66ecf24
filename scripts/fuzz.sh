#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ in build/fuzz and runs each for a
# bounded time (FUZZ_SECONDS, 60 by default), all at once, starting from the seed corpus in
# tests/fuzz/corpus. Fails on any crash, sanitizer report, timeout (an input
# taking over 2 s) or out-of-memory; the input that did it is left in
# build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build/fuzz
targets=(fuzz_text_to_number fuzz_number_to_text fuzz_compute_speed fuzz_distribution_text
  fuzz_page_document)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUARNEL_BUILD_FUZZ=ON -DQUARNEL_WERROR=ON \
  -DQUARNEL_BUILD_GUI=OFF -DQUARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/artifacts"
# The targets run side by side, each for the whole time, each with its own log.
pids=()
for target in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${target#fuzz_}"
  corpus="$build/corpus/${target#fuzz_}" # grows here, the seeds stay as they are
  mkdir -p "$corpus"
  echo "== $target for ${seconds} s (log: $build/$target.log)"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$corpus" "$seeds" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    grep -E '^stat::number_of_executed_units|^Done ' "$build/$target.log" | sed "s/^/$target: /" || true
  else
    tail -n 30 "$build/$target.log" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/artifacts)" >&2
  exit 1
fi
echo "fuzzing passed: ${targets[*]}"
