#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (build/fuzz: -O1, address, undefined and
# fuzzer sanitisers), replays the kept regression inputs (tests/fuzz/<target>/), then fuzzes each
# target for a bounded time, seeded with the shipped assets. Fails on a crash, a sanitiser report,
# a leak or a hang (an input taking more than 5 s). A failing input is left in build/fuzz/artifacts/:
# fix the fault and keep the input under tests/fuzz/<target>/.
#   FUZZ_SECONDS  seconds per target (default 30)
#   FUZZ_JOBS     build jobs (default: cores / 2)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds="${FUZZ_SECONDS:-30}"
jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
targets=(scene project wav record prefs)
out=build/fuzz
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"

cxx=$(command -v clang++-14 || command -v clang++ || true)
cc=$(command -v clang-14 || command -v clang || true)
[ -n "$cxx" ] || { echo "fuzz: clang++ is missing (scripts/deps.sh installs clang-14)"; exit 1; }
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build "$out" -j "$jobs"

# Seeds: the shipped content, a store made with the game's schema, a few records.
seeds="$out/seeds"
rm -rf "$seeds" "$out/corpus" "$out/artifacts"
mkdir -p "$out/artifacts"
for t in "${targets[@]}"; do mkdir -p "$seeds/$t" "$out/corpus/$t"; done
find assets -name '*.json' ! -name project.json -size -64k -exec cp --backup=numbered -t "$seeds/scene" {} +
cp assets/project.json "$seeds/project/"
find assets -name '*.wav' -size -256k -exec cp --backup=numbered -t "$seeds/wav" {} +
printf '%s' '{"level":3,"progress":0.5,"tutorialDone":true,"name":"cat","unlocked":[1,2],"tags":["a"],"items":[{"id":"fish","count":2}],"equipped":{"id":"hat","count":1}}' >"$seeds/record/full.json"
printf '%s' '{"level":1,"extra":{"x":[1,2,3]}}' >"$seeds/record/extra.json"
printf '%s' '{}' >"$seeds/record/empty.json"
python3 - "$seeds/prefs" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1] + "/store.db")
db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
db.executemany("INSERT INTO prefs VALUES(?,?,?)", [("level", 0, 3), ("volume", 1, 0.5), ("name", 2, "cat")])
db.commit()
db.close()
PY
printf 'not a database' >"$seeds/prefs/garbage.db"

status=0
# The kept inputs first: each must now pass.
for t in "${targets[@]}"; do
  if [ -d "tests/fuzz/$t" ] && [ -n "$(ls -A "tests/fuzz/$t")" ]; then
    if ! "$out/fuzz_$t" -timeout=5 -rss_limit_mb=4096 tests/fuzz/"$t"/* >"$out/regress_$t.log" 2>&1; then
      echo "fuzz: a kept input of $t fails again:"; tail -n 40 "$out/regress_$t.log"; status=1
    fi
  fi
done

# Then every target at once, each for $seconds.
pids=()
for t in "${targets[@]}"; do
  ( cd "$out" && ASAN_OPTIONS=detect_leaks=1 timeout $(( seconds * 3 + 120 )) "./fuzz_$t" "corpus/$t" "seeds/$t" \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="artifacts/$t-" >"fuzz_$t.log" 2>&1 ) &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz_$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: no fault in ${seconds} s ($runs inputs)"
  else
    echo "fuzz: $t found a fault:"; grep -E 'ERROR|SUMMARY|Test unit written|timeout' "$out/fuzz_$t.log" | head -n 20
    tail -n 40 "$out/fuzz_$t.log"
    status=1
  fi
done
rm -rf /tmp/hc_fuzz_* 2>/dev/null || true
exit $status
