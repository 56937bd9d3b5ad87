#!/usr/bin/env bash
# Builds the optimised game and starts it: a window when a display exists, else the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
cmake --preset release >/dev/null
cmake --build --preset release --target housecat
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/housecat "$@"
else
  exec ./build/release/housecat --headless --demo "$@"
fi
