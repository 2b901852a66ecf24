#!/usr/bin/env bash
# Runs a Qt program with the X platform's accessibility bridge switched on, as
# a desktop with a screen reader has it: a virtual X display (Xvfb), a D-Bus
# session of its own and the accessibility bus started on it. The offscreen
# platform has no such bridge: there QAccessible stays inactive and sends no
# events at all.
# Usage: run-with-accessibility-bus.sh PROGRAM [ARGS...]
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail

source "$(dirname "$0")/../e2e/xvfb-session.sh"
for tool in dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

xvfb_start
unset AT_SPI_BUS_ADDRESS
# The bridge turns on without asking the desktop's settings whether a screen
# reader runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt only watches for the accessibility bus to appear; asking it for its
# address starts it (D-Bus activation) before the program does.
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || { echo "the accessibility bus did not start" >&2; exit 1; }
  "$@"' bash "$@"
