#!/usr/bin/env bash
# The settings window seen from outside, on a private X server with openbox: a name typed into
# the first person of the People tab, one key at a time through XTest at a user's pace, with the
# program's main-thread and other threads' processor time in each key's interval (which holds
# the save the key causes and whatever follows it); then the program's memory before the window
# opened, while it is open, and a minute after it closed.
#
#   bench/settings-window.sh [BUILD_DIR] [PEOPLE...]      (default: build, 10000 100000)
#
# HAILSTAND_KEYS (default 40) keys are typed, one every HAILSTAND_PACE_MS (default 400).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)

hailstand=${HAILSTAND_PROGRAM:-$build/bin/hailstand}
if [ ! -x "$hailstand" ]; then
    echo "settings-window: $hailstand is missing; build it first" >&2
    exit 1
fi
if ! command -v xdotool >/dev/null; then
    echo "settings-window: xdotool is missing (tools/install-deps installs it)" >&2
    exit 1
fi
bench_name=settings-window
# shellcheck source=lib/desktop.sh
. "$(dirname "$0")/lib/desktop.sh"
start_desktop

keys=${HAILSTAND_KEYS:-40}
pace_ms=${HAILSTAND_PACE_MS:-400}
pace=$(awk -v ms="$pace_ms" 'BEGIN { printf "%.3f", ms / 1000 }')

# Waits up to `seconds` for a command to succeed.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ $tries -le 0 ]; then
            echo "settings-window: gave up waiting for: $*" >&2
            exit 1
        fi
        sleep 0.05
    done
}

keyboard_in() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
file_has() { grep -qF -- "$1" "$settings"; }

# p50, p99 and max of the numbers on standard input (ns), in ms.
summary() {
    sort -n | awk '{ v[NR] = $1 / 1e6 }
        function at(p,   r) { r = int(p * NR + 0.999999); if (r < 1) r = 1; return v[r] }
        END { if (NR == 0) { print "no figures"; exit }
              printf "p50 %6.1f ms   p99 %6.1f ms   max %6.1f ms   (%d keys)\n",
                     at(0.5), at(0.99), v[NR], NR }'
}

for count in "${counts[@]}"; do
    prepare_home "$count"
    echo "-- $count people ($(megabytes $(($(stat -c %s "$settings") / 1024))) MB settings file)"
    # The file as the program writes it, as a user's file is once the program has saved it:
    # a first showing of the settings writes a generated file out whole.
    if ! file_has '"DefaultActions"'; then
        start_program
        wait_idle # listening for later starts, which would otherwise become the program
        launch_program --settings
        wait_for 60 file_has '"DefaultActions"'
        stop_program
    fi
    first=$(sed -n 's/^ *"Name": "\(.*\)",\{0,1\}$/\1/p;T;q' "$settings")
    start_program
    wait_idle
    # As users have it: the pager opened once (and closed) before the settings are.
    wait_for 30 launch_program --toggle
    wait_for 30 keyboard_in "Hailstand"
    xdotool key Escape
    wait_idle
    # After the idle pause the program has given back what starting took (it trims after 10 s).
    sleep 11
    before=$(rss_kb)
    before_anon=$(anon_kb)

    launch_program --settings
    wait_for 30 keyboard_in "Hailstand Settings"
    wait_idle
    opened=$(rss_kb)
    opened_anon=$(anon_kb)
    # People, the first person chosen, and the keyboard in their name past "+", "−" and
    # "Import"; typing starts at the end of the name.
    xdotool key ctrl+Tab space Tab Tab Tab Tab End
    xdotool type --delay 0 "!"
    wait_for 30 file_has "\"Name\": \"$first!\""
    wait_idle

    main_keys=$root/main-$count
    other_keys=$root/other-$count
    : >"$main_keys"
    : >"$other_keys"
    letters=abcdefghijklmnopqrstuvwxyz
    for ((k = 0; k < keys; k++)); do
        main_before=$(main_thread_ns)
        other_before=$(other_threads_ns)
        xdotool key "${letters:k%26:1}"
        sleep "$pace"
        echo $(($(main_thread_ns) - main_before)) >>"$main_keys"
        echo $(($(other_threads_ns) - other_before)) >>"$other_keys"
    done
    wait_idle
    typing=$(rss_kb)
    typing_anon=$(anon_kb)
    printf 'a key typed into a name, main thread:   %s\n' "$(summary <"$main_keys")"
    printf 'a key typed into a name, other threads: %s\n' "$(summary <"$other_keys")"

    # Escape closes it; builds before it did are closed through the window manager.
    xdotool key Escape
    sleep 1
    keyboard_in "Hailstand Settings" && xdotool key alt+F4
    wait_for 10 bash -c "! { [ \"\$(xdotool getwindowfocus getwindowname 2>/dev/null)\" = 'Hailstand Settings' ]; }"
    sleep 60
    closed=$(rss_kb)
    closed_anon=$(anon_kb)
    printf 'memory: %s MB before the window, %s MB open, %s MB after typing, %s MB 60 s after closing\n' \
        "$(megabytes "$before")" "$(megabytes "$opened")" "$(megabytes "$typing")" \
        "$(megabytes "$closed")"
    printf '  of which the program'"'"'s own (not mapped files): %s, %s, %s, %s MB\n' \
        "$(megabytes "$before_anon")" "$(megabytes "$opened_anon")" \
        "$(megabytes "$typing_anon")" "$(megabytes "$closed_anon")"
    stop_program
done
