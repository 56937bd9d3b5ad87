#!/usr/bin/env bash
# Plays the headless demo twice, in two processes with the same seed and fresh data folders, and
# checks that both end with the same world-state hash (every object's pose, every stored value).
#   usage: scripts/determinism.sh [HOUSECAT_BINARY] (default build/release/housecat)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/housecat}"
# The default seed is the one whose demo the optimised build plays through in CI.
seed="${SEED:-12345}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  SDL_AUDIODRIVER=dummy "$bin" --headless --demo --offline --seed "$seed" --state-hash --data-dir "$work/data$1" \
    >"$work/out$1.txt" 2>&1 || { cat "$work/out$1.txt"; echo "determinism: run $1 did not finish"; exit 1; }
  grep '^state hash ' "$work/out$1.txt" || { cat "$work/out$1.txt"; echo "determinism: run $1 printed no state hash"; exit 1; }
}
run 1 &
p1=$!
run 2 &
p2=$!
wait $p1
wait $p2
a=$(grep '^state hash ' "$work/out1.txt")
b=$(grep '^state hash ' "$work/out2.txt")
if [ "$a" != "$b" ]; then
  echo "determinism: two runs with seed $seed ended differently:"
  echo "  $a"
  echo "  $b"
  exit 1
fi
echo "determinism: both runs with seed $seed ended with $a"
