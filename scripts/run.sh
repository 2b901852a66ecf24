#!/usr/bin/env bash
# Installs what is missing, builds Quarnel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target Quarnel
exec ./build/default/app/Quarnel "$@"
