#!/usr/bin/env bash
# A long run of the randomised "nothing lost" test of the program's file classes in one process
# (bench/nothing-lost-desktop-soak.sh runs the real program), as an ordinary user: random
# sequences of starts, quits, kills, edits, notes and imports, with modes, links, hand edits,
# truncations and copies from outside. Prints the seeds tried; a failure names the seed that replays it
# (HAILSTAND_SEED=<seed>). Usage: bench/nothing-lost-soak.sh [build folder] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
seconds=${2:-180}
test=$(find "$build" -name tst_NothingLostRandomly -type f -perm -u+x | head -n 1)
if [ -z "$test" ]; then
    echo "nothing-lost-soak: build the tests first (tst_NothingLostRandomly)" >&2
    exit 1
fi
end=$((SECONDS + seconds))
seed=1000
runs=0
while [ $SECONDS -lt $end ]; do
    seed=$((seed + 1))
    HAILSTAND_SEED=$seed HAILSTAND_STEPS=400 \
        "$root/tests/support/as-ordinary-user" "$test" -silent >/dev/null 2>&1 || {
        echo "nothing-lost-soak: seed $seed lost data; replay with HAILSTAND_SEED=$seed $test"
        exit 1
    }
    runs=$((runs + 1))
done
echo "nothing-lost-soak: $runs sequences of 400 steps (seeds 1001-$seed) lost nothing"
