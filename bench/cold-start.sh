#!/usr/bin/env bash
# Cold starts, seen from outside on a private X server with openbox: `hailstand --toggle` with
# nothing running until the pager is painted, and `hailstand --settings` until the settings
# window is; beside them, on the same display and fed the same people's names, a bare Qt list
# (bench/bare_qt_list) and `rofi -dmenu` from their start until their window is painted.
#
#   bench/cold-start.sh [BUILD_DIR] [PEOPLE...]      (default: build, 10000 100000)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)

hailstand=${HAILSTAND_PROGRAM:-$build/bin/hailstand}
bench=$build/bench/bench_open_latency
bare=$build/bench/bare_qt_list
for program in "$hailstand" "$bench" "$bare"; do
    if [ ! -x "$program" ]; then
        echo "cold-start: $program is missing; build it first" >&2
        exit 1
    fi
done
bench_name=cold-start
# shellcheck source=lib/desktop.sh
. "$(dirname "$0")/lib/desktop.sh"
start_desktop

rounds=${HAILSTAND_ROUNDS:-7}

# In the background, so that a signal to this script stops the run at once.
launch() {
    local status=0
    "$bench" --launch --timeout-ms "$timeout_ms" --warmup 1 --rounds "$rounds" "$@" &
    pids+=($!)
    wait $! || status=$?
    unset 'pids[${#pids[@]}-1]'
    return $status
}

for count in "${counts[@]}"; do
    prepare_home "$count"
    timeout_ms=$((5000 + count / 10))
    echo "-- $count people ($(megabytes $(($(stat -c %s "$settings") / 1024))) MB settings file)"
    lines=$home/names.txt
    sed -n 's/^ *"Name": "\(.*\)",\{0,1\}$/\1/p' "$settings" >"$lines"
    launch --label "hailstand --toggle" -- "${program_env[@]}" "$hailstand" --toggle
    launch --label "hailstand --settings" --class Hailstand -- \
        "${program_env[@]}" "$hailstand" --settings
    launch --label "bare Qt list of $(wc -l <"$lines") names" --class bare_qt_list -- \
        "${program_env[@]}" "$bare" "$lines"
    if command -v rofi >/dev/null; then
        launch --label "rofi -dmenu, $(wc -l <"$lines") names" --class rofi -- \
            "${program_env[@]}" rofi -dmenu -input "$lines"
    else
        echo "cold-start: rofi is not installed (tools/install-deps installs it): not timed"
    fi
done
