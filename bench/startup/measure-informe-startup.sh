#!/usr/bin/env bash
# Time from process start to the first painted frame, and peak resident
# memory, of the workbench quarnel-informe beside the window Quarnel, each the
# median of RUNS runs on a virtual X display, as measure-startup.sh measures
# them (the programs' own first-frame probe). Target: the workbench within
# 2 x the window's time.
# Usage: measure-informe-startup.sh BUILD_DIR [RUNS]
set -euo pipefail

build=${1:?build directory}
runs=${2:-10}
quarnel="$build/app/Quarnel"
informe="$build/cli/quarnel-informe"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export QUARNEL_EXIT_AFTER_FIRST_FRAME=1
# The workbench's recent files and recovery copy in a folder of the run's own.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

source "$(dirname "$0")/first-frame.sh"

read -r q_ms q_mib < <(measure "$quarnel")
read -r i_ms i_mib < <(measure "$informe")
printf '%-16s %12s %14s\n' program "first frame" "peak memory"
printf '%-16s %9.1f ms %10.1f MiB\n' Quarnel "$q_ms" "$q_mib" quarnel-informe "$i_ms" "$i_mib"
awk -v a="$i_ms" -v b="$q_ms" 'BEGIN { printf "ratio            %9.2f x   (target at most 2 x)\n", a / b }'
