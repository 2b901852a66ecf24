# Sourced by the start-up measurements: the median first frame and peak
# memory of a program over $runs runs, read from the program's own
# first-frame probe (QUARNEL_EXIT_AFTER_FIRST_FRAME=1 set by the caller).

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # program [args] -> "median_ms median_mib"
  local times=() rss=() out start frame
  "$@" >/dev/null 2>&1 || true # warm the file cache
  for _ in $(seq "$runs"); do
    out=$(bash -c 'date +%s%N; exec "$@"' measure "$@" 2>/dev/null)
    start=$(sed -n 1p <<<"$out")
    frame=$(awk '/^first-frame-realtime-ns/ { print $2 }' <<<"$out")
    times+=("$(awk -v a="$start" -v b="$frame" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
    rss+=("$(awk '/^peak-rss-kib/ { printf "%.1f", $2 / 1024 }' <<<"$out")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${rss[@]}" | median)"
}
