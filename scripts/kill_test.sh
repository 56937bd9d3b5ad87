#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it writes preferences, and checks after
# each kill that the store passes `PRAGMA integrity_check` and still holds every value the game
# said it had committed (`housecat --prefs-stress`, which prints "committed I" after each commit
# of round I: stress.<I % 500>.int = I, .float = I / 2, .text = "round I", stress.last = I).
#   usage: scripts/kill_test.sh [HOUSECAT_BINARY] (default build/release/housecat)
#   KILLS  how many kills (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/housecat}"
kills="${KILLS:-60}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
checked=0
for i in $(seq 1 "$kills"); do
  SDL_AUDIODRIVER=dummy "$bin" --prefs-stress 0 --offline --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  # Until it has committed something, then a random moment up to about half a second later.
  for _ in $(seq 1 200); do grep -q '^committed' "$work/out.txt" 2>/dev/null && break; sleep 0.05; done
  sleep "0.$(printf '%03d' $((RANDOM % 500)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  last=$(grep '^committed ' "$work/out.txt" | tail -n 1 | cut -d' ' -f2 || true)
  python3 - "$work/data/prefs.db" "${last:--1}" <<'PY' || { echo "kill_test: kill $i broke the store"; cat "$work/err.txt"; exit 1; }
import sqlite3, sys
path, last = sys.argv[1], int(sys.argv[2])
db = sqlite3.connect(path)
ok = db.execute("PRAGMA integrity_check").fetchone()[0]
if ok != "ok":
    sys.exit(f"integrity_check: {ok}")
values = dict((k, v) for k, v in db.execute("SELECT key, value FROM prefs"))
if last < 0:
    sys.exit(0)
# The process may have committed round last + 1 without printing it.
nxt = last + 1
def expect(key, want, later):
    got = values.get(key)
    if got != want and got != later:
        sys.exit(f"{key} is {got!r}, committed as {want!r}")
expect("stress.last", last, nxt)
for r in range(max(0, last - 499), last + 1):
    k = f"stress.{r % 500}"
    later = nxt if nxt % 500 == r % 500 else None
    expect(k + ".int", r, later)
    expect(k + ".float", r * 0.5, None if later is None else later * 0.5)
    expect(k + ".text", f"round {r}", None if later is None else f"round {later}")
PY
  [ -n "$last" ] && checked=$((checked + 1))
done
echo "kill_test: $kills kills, $checked of them after commits; the store stayed whole and kept every committed value"
