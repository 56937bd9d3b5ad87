#!/usr/bin/env bash
# Builds the debug (sanitised) configuration and runs every test, then checks that the optimised
# game and benchmarks still build (optimisation brings warnings of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev "$@"
cmake --preset release >/dev/null
cmake --build --preset release
