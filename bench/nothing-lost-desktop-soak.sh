#!/usr/bin/env bash
# A long run of the randomised "nothing lost" test on the desktop: the built program under a
# private X server, as an ordinary user, through random sequences of starts, quits and kills,
# the settings window, names, people and imports, notes, and modes, groups, links, hand edits,
# emptied files, copies and other users' files from outside. Prints the seeds tried; a failure
# names the seed that replays its steps (HAILSTAND_SEED=<seed>, with as many steps).
# Usage: bench/nothing-lost-desktop-soak.sh [build folder] [seconds] [steps per sequence]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-180}
steps=${3:-80}
test="$build/bin/tst_NothingLostOnTheDesktop"
if [ ! -x "$test" ] || [ ! -x "$build/bin/hailstand" ]; then
    echo "nothing-lost-desktop-soak: build the program and its tests first" >&2
    exit 1
fi
log=$(mktemp /tmp/nothing-lost-desktop.XXXXXX)
trap 'rm -f "$log"' EXIT
end=$((SECONDS + seconds))
seed=1000
runs=0
while [ $SECONDS -lt $end ]; do
    seed=$((seed + 1))
    if ! HAILSTAND_SEED=$seed HAILSTAND_STEPS=$steps HAILSTAND_BINARY="$build/bin/hailstand" \
        "$root/tests/support/as-ordinary-user" "$test" >"$log" 2>&1; then
        grep -E "^(FAIL|QWARN)" -A40 "$log" | head -n 80 >&2
        echo "nothing-lost-desktop-soak: seed $seed failed; replay with HAILSTAND_SEED=$seed" \
            "HAILSTAND_STEPS=$steps HAILSTAND_BINARY=$build/bin/hailstand" \
            "tests/support/as-ordinary-user $test"
        exit 1
    fi
    runs=$((runs + 1))
done
echo "nothing-lost-desktop-soak: $runs sequences of $steps steps (seeds 1001-$seed) lost nothing" \
    "in $seconds s"
