# Shared by the benchmarks that drive the built program from outside: a private X server with
# openbox and another application holding the keyboard, private XDG folders holding a generated
# settings file, the program started there, and its memory and idleness read from /proc.
# Sourced, not run: the caller sets `bench_name` (for messages) before sourcing it.

root=$(mktemp -d "${TMPDIR:-/tmp}/hailstand-${bench_name}.XXXXXX")
pids=()

stop() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

cleanup() {
    # Newest first: the program before its window manager and X server.
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
    done
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- X server and window manager -----------------------------------------------------------

has_clients() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 0x; }

start_desktop() {
    local tool
    for tool in Xvfb openbox xev xprop awk; do
        if ! command -v "$tool" >/dev/null; then
            echo "$bench_name: $tool is missing (tools/install-deps installs it)" >&2
            exit 1
        fi
    done

    # -displayfd: the server picks a free display and writes its number once it accepts clients.
    exec 3>"$root/display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x800x24 2>/dev/null &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 150); do
        grep -q . "$root/display" 2>/dev/null && break
        sleep 0.1
    done
    display=$(head -n1 "$root/display" 2>/dev/null || true)
    if [ -z "$display" ]; then
        echo "$bench_name: Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=:$display

    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)

    # openbox says it runs before it manages windows, and windows mapped in between stay
    # unmanaged: it is ready once a probe window gets managed.
    local ready= probe
    for _ in $(seq 30); do
        xev -name wm-probe >/dev/null 2>&1 &
        probe=$!
        for _ in $(seq 20); do
            if has_clients; then
                ready=1
                break
            fi
            sleep 0.05
        done
        stop "$probe"
        [ -n "$ready" ] && break
    done
    if [ -z "$ready" ]; then
        echo "$bench_name: openbox did not take over the screen" >&2
        exit 1
    fi
    for _ in $(seq 60); do
        has_clients || break
        sleep 0.05
    done

    # Another application holding the keyboard when the shortcut is pressed, as in real use.
    xev -name bench-editor >/dev/null 2>&1 &
    pids+=($!)
}

# --- settings ----------------------------------------------------------------------------------

# N people with plausible names, addresses, titles and departments, in the program's own
# layout (indented, keys sorted); the same people on every run.
write_settings() {
    local count=$1 file=$2
    awk -v count="$count" '
    function pick(list, n) { return list[int(rand() * n) + 1] }
    function q(s) { return "\"" s "\"" }
    BEGIN {
        srand(20240611)
        nf = split("James Mary Robert Patricia John Jennifer Michael Linda David Elizabeth " \
            "William Barbara Richard Susan Joseph Jessica Thomas Sarah Charles Karen " \
            "Christopher Lisa Daniel Nancy Matthew Betty Anthony Margaret Mark Sandra " \
            "Donald Ashley Steven Kimberly Paul Emily Andrew Donna Joshua Michelle Kenneth " \
            "Carol Kevin Amanda Brian Dorothy George Melissa Timothy Deborah Ronald Stephanie " \
            "Aisha Wei Priya Mateo Sofia Hiroshi Fatima Lars Ingrid Olu Chiara Rafael Amara " \
            "Dmitri Yuki Ana Kwame Leila Sven Noor Tomasz Zofia Arjun Mei Diego Isabela " \
            "Kofi Hannah Omar Elena Nikolai Astrid Ravi Camille Jonas Lucia Ahmed Freya " \
            "Mohammed Chloe Ibrahim Nadia Pierre Greta Rohan Ines Tariq Maja", first, " ")
        nl = split("Smith Johnson Williams Brown Jones Garcia Miller Davis Rodriguez Martinez " \
            "Hernandez Lopez Gonzalez Wilson Anderson Thomas Taylor Moore Jackson Martin Lee " \
            "Perez Thompson White Harris Sanchez Clark Ramirez Lewis Robinson Walker Young " \
            "Allen King Wright Scott Torres Nguyen Hill Flores Green Adams Nelson Baker Hall " \
            "Rivera Campbell Mitchell Carter Roberts Okonkwo Haddad Lindqvist Kowalski " \
            "Nakamura Rossi Fischer Dubois Novak Petrov Svensson Jansen Oyelaran Mensah " \
            "Banerjee Chaudhry Ferreira Castillo Moreau Schneider Bianchi Larsen Yamamoto " \
            "Kim Park Chen Wang Singh Patel Kumar Ali Hassan Ivanova Horvat Nieminen Kaur " \
            "Sato Tanaka Murphy OBrien Kelly Walsh Byrne Ryan Costa Silva Santos Eriksson " \
            "Van-der-Berg Okafor Abiodun Achterberg", last, " ")
        ns = split("Junior|Senior|Lead|Principal|Staff|Associate|Head of|Director of|" \
            "Vice President,", seniority, "|")
        nr = split("Software Engineer|Product Manager|Data Analyst|Account Executive|" \
            "Financial Analyst|UX Designer|Recruiter|Support Specialist|Legal Counsel|" \
            "Procurement Officer|Marketing Specialist|Solutions Architect|QA Engineer|" \
            "Project Coordinator|Sales Engineer|Technical Writer|Business Analyst|" \
            "Security Engineer|Office Manager|Research Scientist", role, "|")
        nd = split("Engineering|Product Management|Finance & Controlling|Sales EMEA|" \
            "Sales Americas|Human Resources|Legal & Compliance|Customer Success|Marketing|" \
            "Operations|Procurement|Research & Development|IT Infrastructure|" \
            "Information Security|Facilities|Corporate Communications|Business Intelligence|" \
            "Quality Assurance", department, "|")
        nm = split("contoso.com|fabrikam-engineering.com|northwind-traders.co.uk|" \
            "tailspin-toys.de|adatum-corporation.com|woodgrove-financial.com", domain, "|")
        nn = split("Prefers a call after 10am, never before the stand-up|Out on Fridays|" \
            "Works from the Lisbon office, one hour behind|Ask about the Q3 budget review|" \
            "Night owl: replies late, better on chat than mail|" \
            "Covers the on-call rota every other week|Back-up for payroll approvals|" \
            "Met at the spring offsite; knows the old billing system", note, "|")

        print "{"
        print "    \"AutoSend\": true,"
        print "    \"Contacts\": ["
        for (i = 1; i <= count; i++) {
            f = pick(first, nf); l = pick(last, nl)
            name = f " " l
            if (rand() < 0.15) name = f " " substr(pick(first, nf), 1, 1) ". " l
            local = tolower(f "." l)
            gsub(/[^a-z.-]/, "", local)
            if (++seen[local] > 1) local = local seen[local]
            email = local "@" pick(domain, nm)
            s = pick(seniority, ns); r = pick(role, nr)
            # Heads, directors and vice presidents lead a department rather than hold a role.
            title = s " " (s ~ /^(Head|Director|Vice)/ ? pick(department, nd) : r)
            print "        {"
            print "            \"Email\": " q(email) ","
            if (rand() < 0.05) print "            \"External\": true,"
            print "            \"Info\": {"
            print "                \"department\": " q(pick(department, nd)) ","
            print "                \"title\": " q(title)
            print "            },"
            noted = rand() < 0.3
            print "            \"Name\": " q(name) (noted ? "," : "")
            if (noted) print "            \"Note\": " q(pick(note, nn))
            print "        }" (i < count ? "," : "")
        }
        print "    ],"
        print "    \"MyName\": \"Sam Bench\","
        print "    \"PasteDelayMs\": 1500,"
        print "    \"SetupComplete\": true"
        print "}"
    }' >"$file"
}

# --- the program -------------------------------------------------------------------------------

# The program under measurement and its output.
program=
program_log=

# Stops the run when the program has ended.
check_program() {
    if ! kill -0 "$program" 2>/dev/null; then
        echo "$bench_name: hailstand has ended; its output:" >&2
        cat "$program_log" >&2
        exit 1
    fi
}

megabytes() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

# The program's resident memory in kB.
rss_kb() {
    check_program
    awk '/^Rss:/ { print $2 }' "/proc/$program/smaps_rollup"
}

# The part of it that is the program's own (heap, stacks), not pages of files it maps.
anon_kb() {
    check_program
    awk '/^RssAnon:/ { print $2 }' "/proc/$program/status"
}

print_memory() {
    local rss pss
    check_program
    rss=$(rss_kb)
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$program/smaps_rollup")
    printf '%-32s RSS %s MB, PSS %s MB\n' "idle memory $1:" "$(megabytes "$rss")" \
        "$(megabytes "$pss")"
}

# Processor time in ns the program's main thread has had, and all its other threads together
# (the settings writer, the address book's and Qt's own); from the scheduler's counters.
main_thread_ns() {
    check_program
    awk '{ print $1 }' "/proc/$program/task/$program/schedstat"
}
other_threads_ns() {
    local task total=0 ns
    check_program
    for task in /proc/"$program"/task/*; do
        [ "${task##*/}" = "$program" ] && continue
        ns=$(awk '{ print $1 }' "$task/schedstat" 2>/dev/null) || continue
        total=$((total + ns))
    done
    echo "$total"
}

# Idle: no processor time used for half a second.
wait_idle() {
    local before after quiet=0
    check_program
    before=$(awk '{ print $14 + $15 }' "/proc/$program/stat")
    for _ in $(seq 300); do
        sleep 0.1
        check_program
        after=$(awk '{ print $14 + $15 }' "/proc/$program/stat")
        if [ "$after" = "$before" ]; then
            quiet=$((quiet + 1))
            [ $quiet -ge 5 ] && return 0
        else
            quiet=0
        fi
        before=$after
    done
}

# Private folders for a run with `count` generated people (made once per count); sets `home`
# and `settings`.
prepare_home() {
    local count=$1
    home=$root/run-$count
    settings=$home/data/Hailstand/settings.json
    mkdir -p "$home"/{data/Hailstand,config,cache,state,system-data,system-config,home,runtime}
    chmod 700 "$home/runtime" "$home/data/Hailstand"
    [ -f "$settings" ] || write_settings "$count" "$settings"
    chmod 600 "$settings"
    set_program_env
}

# Starts the program in the folders of the last prepare_home, with these arguments; sets
# `program` and `program_log`.
start_program() {
    # Not through launch_program: $! must be the program itself, not a subshell.
    "${program_env[@]}" "$hailstand" "$@" >"$home/hailstand.log" 2>&1 &
    program=$!
    program_log=$home/hailstand.log
    pids+=("$program")
}

# The program in the private folders of the last prepare_home, in the foreground; its
# session bus and Wayland session are not the user's.
launch_program() {
    "${program_env[@]}" "$hailstand" "$@"
}

# The environment of those folders, as a command prefix (`"${program_env[@]}" program ...`).
set_program_env() {
    program_env=(env -u WAYLAND_DISPLAY
        HOME="$home/home"
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
        XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state"
        XDG_DATA_DIRS="$home/system-data" XDG_CONFIG_DIRS="$home/system-config"
        XDG_RUNTIME_DIR="$home/runtime"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$home/runtime/no-bus"
        QT_QPA_PLATFORM=xcb)
}

# Ends the program of the last start_program.
stop_program() {
    stop "$program"
    unset 'pids[${#pids[@]}-1]'
}
