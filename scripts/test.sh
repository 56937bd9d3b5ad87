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
# The optimised game must play its demo through too: a fault that only the optimiser brings out shows here.
demo_data=$(mktemp -d)
trap 'rm -rf "$demo_data"' EXIT
SDL_AUDIODRIVER=dummy ./build/release/housecat --headless --demo --data-dir "$demo_data" >"$demo_data/report.txt" 2>&1 \
  || { cat "$demo_data/report.txt"; echo "the optimised build's demo did not finish"; exit 1; }
tail -n 4 "$demo_data/report.txt"
# Two processes with one seed end in one world state; kills at random moments lose nothing committed.
bash scripts/determinism.sh build/release/housecat
bash scripts/kill_test.sh build/release/housecat
