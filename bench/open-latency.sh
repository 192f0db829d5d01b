#!/usr/bin/env bash
# Opening time and idle memory of the pager, with 0, 1,000, 10,000 and 100,000 people: a private
# X server with openbox, private XDG folders holding a generated settings file, the built
# program, and bench_open_latency pressing its shortcut. Openings are timed with the settings
# unchanged, changed without effect (a trailing newline), after a real edit (a person renamed,
# a person's note changed) written just before the shortcut, and after a rename written a second
# before it, while the pager is hidden. 0 people gives the memory floor only.
#
#   bench/open-latency.sh [BUILD_DIR] [PEOPLE...]      (default: build, 0 1000 10000 100000)
#
# HAILSTAND_PROGRAM measures another build of the program with this build's driver (as
# bench/compare-open-latency does for an older version).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(0 1000 10000 100000)

hailstand=${HAILSTAND_PROGRAM:-$build/bin/hailstand}
bench=$build/bench/bench_open_latency
for program in "$hailstand" "$bench"; do
    if [ ! -x "$program" ]; then
        echo "open-latency: $program is missing; build it first" >&2
        exit 1
    fi
done
bench_name=open-latency
# shellcheck source=lib/desktop.sh
. "$(dirname "$0")/lib/desktop.sh"
start_desktop

# In the background, so that a signal to this script stops the run at once. Large files may
# take seconds to open on a loaded machine: the time-out grows with them.
run_bench() {
    local status=0
    "$bench" --timeout-ms "$timeout_ms" "$@" &
    pids+=($!)
    wait $! || status=$?
    unset 'pids[${#pids[@]}-1]'
    check_program
    return $status
}

run_for() {
    local count=$1
    prepare_home "$count"

    timeout_ms=$((3000 + count / 10))
    echo "-- $count people ($(megabytes $(($(stat -c %s "$settings") / 1024))) MB settings file)"
    start_program
    wait_idle
    print_memory "after start"

    # The first of these openings is the first since start.
    run_bench --label "ten openings" --warmup 0 --rounds 10
    # Idle memory is read once the program has had its idle pause (it trims after 10 s).
    sleep 11
    print_memory "after ten openings"
    if [ "$count" -gt 0 ]; then
        run_bench --label "settings unchanged" --warmup 5 --rounds 30
        # As users open it: after a pause long enough for the idle trim (10 s) to have run.
        run_bench --label "unchanged, after 12 s idle" --warmup 0 --rounds 5 --pause-ms 12000
        run_bench --label "changed without effect" --warmup 3 --rounds 30 --rewrite "$settings"
        run_bench --label "real edit (name)" --warmup 3 --rounds 30 --rewrite "$settings" \
            --edit name
        run_bench --label "real edit (note)" --warmup 3 --rounds 30 --rewrite "$settings" \
            --edit note
        run_bench --label "real edit 1 s ahead" --warmup 3 --rounds 20 --rewrite "$settings" \
            --edit name --ahead-ms 1000
        sleep 11
        print_memory "after $((10 + 35 + 5 + 33 * 3 + 23)) openings"
    fi
    stop_program
}

for count in "${counts[@]}"; do
    run_for "$count"
done
