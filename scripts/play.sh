#!/usr/bin/env bash
# Builds the optimised game and starts it: a window when a display exists, else the headless demo.
# The build is quiet (one progress line; the full log goes to build/play-build.log) and uses at most
# half the cores, since the machine may be shared: HOUSECAT_JOBS=N overrides.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
jobs="${HOUSECAT_JOBS:-$(( ($(nproc) + 1) / 2 ))}"
mkdir -p build
log=build/play-build.log
cmake --preset release >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
# Ninja's "[done/total]" prefixes become one line rewritten in place.
progress='/^\[[0-9]+\/[0-9]+\]/ {
  match($0, /^\[[0-9]+\/[0-9]+\]/)
  printf "\rbuilding housecat %s", substr($0, RSTART + 1, RLENGTH - 2) > "/dev/stderr"
  seen = 1
}
END { if (seen) print "" > "/dev/stderr" }'
if ! cmake --build --preset release --target housecat -j "$jobs" 2>&1 | tee -a "$log" | awk "$progress"; then
  echo "build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/housecat "$@"
else
  exec ./build/release/housecat --headless --demo "$@"
fi
