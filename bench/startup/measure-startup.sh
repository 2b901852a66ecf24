#!/usr/bin/env bash
# Time from process start to the first painted frame, and peak resident
# memory, of Quarnel beside a minimal Qt window (one empty 482 x 504 widget),
# each the median of RUNS runs, on a virtual X display (Xvfb, xcb platform).
# Process start is this script's CLOCK_REALTIME read just before exec; the
# programs print the CLOCK_REALTIME of their first painted frame and their
# peak RSS (getrusage) when QUARNEL_EXIT_AFTER_FIRST_FRAME=1, then quit.
# Usage: measure-startup.sh BUILD_DIR [RUNS]
set -euo pipefail

build=${1:?build directory}
runs=${2:-10}
quarnel="$build/app/Quarnel"
minimal="$build/bench/startup/minimal-window"

xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
display=""
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export QUARNEL_EXIT_AFTER_FIRST_FRAME=1

source "$(dirname "$0")/first-frame.sh"

read -r q_ms q_mib < <(measure "$quarnel")
read -r m_ms m_mib < <(measure "$minimal")
read -r l_ms l_mib < <(measure "$minimal" --label)
printf '%-16s %12s %14s\n' program "first frame" "peak memory"
printf '%-16s %9.1f ms %10.1f MiB\n' Quarnel "$q_ms" "$q_mib" minimal-window "$m_ms" "$m_mib" \
  minimal-label "$l_ms" "$l_mib"
awk -v a="$q_ms" -v b="$m_ms" -v c="$q_mib" -v d="$m_mib" \
  'BEGIN { printf "ratio            %9.2f x  %10.2f x   (target at most 1.25 x)\n", a / b, c / d }'
