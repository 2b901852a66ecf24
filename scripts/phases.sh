# Sourced by the test scripts: runs named phases and prints how long each took
# when the script ends (also when it fails), so every run shows its figures.
#   phase NAME COMMAND...   runs COMMAND as one phase
#   phase_since NAME START  records a phase run by the caller itself since START
#                           (seconds since the epoch)
phase_names=()
phase_seconds=()
phases_started=$(date +%s)

phase() {
  local name=$1 started status=0
  shift
  echo "== $name"
  started=$(date +%s)
  # A subshell that is not part of a || list, so that set -e stops the phase at
  # its first failing command.
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  phase_names+=("$name")
  phase_seconds+=($(($(date +%s) - started)))
  return "$status"
}

phase_since() {
  phase_names+=("$1")
  phase_seconds+=($(($(date +%s) - $2)))
}

phases_report() { # [STATUS]: the run's exit status, by default $?
  local status=${1:-$?} i
  {
    echo
    echo "== time by phase"
    for i in "${!phase_names[@]}"; do
      printf '%6d s  %s\n' "${phase_seconds[$i]}" "${phase_names[$i]}"
    done
    printf '%6d s  in all (%s)\n' "$(($(date +%s) - phases_started))" \
      "$([ "$status" -eq 0 ] && echo passed || echo "failed, status $status")"
  } >&2
  return "$status"
}
