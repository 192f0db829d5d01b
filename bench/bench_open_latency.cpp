// How long the pager takes to appear after its shortcut, seen from outside the program: against
// a running X server where hailstand runs, presses Control+Alt+Space through XTest and times the
// panel window being mapped, painted whole for the first time and drawn for the last time before
// it rests (DAMAGE on the panel's own window, so the window manager's frame does not count), and
// getting the keyboard; then closes it with Escape. Prints p50/p90/max in ms.
//
//   bench_open_latency [--rounds N] [--warmup N] [--pause-ms N] [--timeout-ms N]
//                      [--rewrite SETTINGS_FILE [--edit newline|name|note] [--ahead-ms N]]
//                      [--label TEXT] [--verbose]
//   bench_open_latency --launch [--class NAME] [--rounds N] ... -- COMMAND [ARGUMENT...]
//
// --launch times a cold start instead: each round starts COMMAND (with nothing of it running),
// times its window from the start, and ends it again with SIGTERM. The window is the pager's
// (class and title "Hailstand"), or the first top-level window whose WM_CLASS instance or class
// is NAME (any title), so that other programs can be timed alike: rofi, a bare Qt list.
//
// --rewrite changes the settings file before every opening, so that the program has to decode
// it again. --edit says how: "newline" adds or drops a trailing newline (bytes differ, records
// do not), "name" renames the first person and "note" changes the first person's note (records
// differ, so the search is rebuilt as after a real edit). The file is written --ahead-ms before
// the shortcut is pressed (0: just before, so nothing can be prepared while the pager is hidden).

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view panelClass = "Hailstand";
constexpr std::string_view panelTitle = "Hailstand";
// The panel counts as painted once this share of its window has been drawn since the press;
// the rounded corners are clipped away and never drawn.
constexpr double paintedShare = 0.95;
// Drawing that follows the first whole frame (focus, selection colours) counts until the panel
// has drawn nothing for this long; the text cursor blinks far slower.
constexpr std::chrono::milliseconds restingAfter(100);

constexpr xcb_keysym_t keysymControlL = 0xffe3;
constexpr xcb_keysym_t keysymAltL = 0xffe9;
constexpr xcb_keysym_t keysymSpace = 0x0020;
constexpr xcb_keysym_t keysymEscape = 0xff1b;

[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "bench_open_latency: %s\n", message.c_str());
    std::exit(1);
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Options {
    int rounds = 30;
    int warmup = 5;
    int pauseMs = 200;
    int timeoutMs = 3000;
    std::string rewrite;
    std::string edit = "newline";
    int aheadMs = 0;
    std::string label;
    bool verbose = false;
    // A cold start of this command instead of the shortcut, and the class of its window.
    std::vector<std::string> launch;
    std::string windowClass;
};

int toCount(const char *text, const char *option) {
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000)
        fail(std::string("bad value for ") + option + ": " + text);
    return int(value);
}

Options parseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (name == "--launch") {
            // Options up to "--", then the command.
            int command = i + 1;
            while (command < argc && std::string_view(argv[command]) != "--")
                ++command;
            if (command + 1 >= argc)
                fail("--launch needs -- COMMAND after its options");
            options.launch.assign(argv + command + 1, argv + argc);
            argc = command;
            continue;
        }
        if (i + 1 >= argc)
            fail("missing value after " + std::string(name));
        const char *value = argv[++i];
        if (name == "--rounds")
            options.rounds = toCount(value, argv[i - 1]);
        else if (name == "--warmup")
            options.warmup = toCount(value, argv[i - 1]);
        else if (name == "--pause-ms")
            options.pauseMs = toCount(value, argv[i - 1]);
        else if (name == "--timeout-ms")
            options.timeoutMs = toCount(value, argv[i - 1]);
        else if (name == "--rewrite")
            options.rewrite = value;
        else if (name == "--edit")
            options.edit = value;
        else if (name == "--ahead-ms")
            options.aheadMs = toCount(value, argv[i - 1]);
        else if (name == "--label")
            options.label = value;
        else if (name == "--class")
            options.windowClass = value;
        else
            fail("unknown option " + std::string(name));
    }
    if (options.rounds == 0)
        fail("--rounds must be at least 1");
    if (options.edit != "newline" && options.edit != "name" && options.edit != "note")
        fail("--edit must be newline, name or note");
    return options;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *raw) {
    return Reply<T>(raw, &std::free);
}

// Nearest-rank percentile of a sorted list.
double percentile(const std::vector<double> &sorted, double share) {
    const auto rank = size_t(std::ceil(share * double(sorted.size())));
    return sorted.at(std::max<size_t>(rank, 1) - 1);
}

std::string summary(std::vector<double> values) {
    if (values.empty())
        return "no figures";
    std::sort(values.begin(), values.end());
    char text[128];
    std::snprintf(text, sizeof text, "p50 %6.1f ms   p90 %6.1f ms   max %6.1f ms   (%zu rounds)",
                  percentile(values, 0.5), percentile(values, 0.9), values.back(), values.size());
    return text;
}

// Changes the settings file between openings, so each opening meets bytes other than those it
// saw last. "newline" alternates the bytes found at start and the same with one more trailing
// newline; "name" and "note" put the round's number into the first person's name or note, as a
// user's edit would. Written in place to keep the file's owner-only mode.
class SettingsRewriter {
public:
    SettingsRewriter(std::string path, std::string edit)
        : m_path(std::move(path))
        , m_edit(std::move(edit)) {
        std::ifstream in(m_path, std::ios::binary);
        if (!in)
            fail("cannot read " + m_path);
        m_original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (m_edit != "newline") {
            // The first value of the key inside the people list; the program writes
            // `"Key": "value"`.
            const std::string key = m_edit == "name" ? "\"Name\": \"" : "\"Note\": \"";
            const size_t people = m_original.find("\"Contacts\"");
            const size_t at = people == std::string::npos ? people : m_original.find(key, people);
            if (at == std::string::npos)
                fail("no person with a " + m_edit + " in " + m_path);
            m_valueAt = at + key.size();
        }
    }

    void rewrite(int round) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        if (m_edit == "newline") {
            out << m_original;
            if (round % 2 == 0)
                out << '\n';
        } else {
            out.write(m_original.data(), std::streamsize(m_valueAt));
            out << "edit " << round << ' ';
            out.write(m_original.data() + m_valueAt,
                      std::streamsize(m_original.size() - m_valueAt));
        }
        out.close();
        if (!out)
            fail("cannot write " + m_path);
    }

private:
    std::string m_path;
    std::string m_edit;
    std::string m_original;
    size_t m_valueAt = 0;
};

class Bench {
public:
    explicit Bench(Options options)
        : m_options(std::move(options)) {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X server (is DISPLAY set?)");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        checkExtensions();
        findKeys();
        m_wmClass = atom("WM_CLASS");
        m_wmName = atom("WM_NAME");
        m_netWmName = atom("_NET_WM_NAME");
        // New top-level windows, and the window manager moving them in and out of its frames.
        select(m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        xcb_flush(m_connection);
    }

    ~Bench() { xcb_disconnect(m_connection); }

    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;

    int run() {
        if (!m_options.launch.empty())
            return runLaunches();
        std::optional<SettingsRewriter> rewriter;
        if (!m_options.rewrite.empty())
            rewriter.emplace(m_options.rewrite, m_options.edit);

        if (const xcb_window_t existing = findPanel(m_root, 0); existing != XCB_NONE)
            watchPanel(existing);
        if (m_panel != XCB_NONE && isViewable(m_panel) && !close())
            fail("the pager was open and does not close");

        std::vector<double> mapped;
        std::vector<double> painted;
        std::vector<double> focused;
        std::vector<double> resting;
        const int total = m_options.warmup + m_options.rounds;
        for (int round = 0; round < total; ++round) {
            settle();
            if (rewriter) {
                rewriter->rewrite(round);
                pump(Clock::now() + std::chrono::milliseconds(m_options.aheadMs),
                     [] { return false; });
            }
            const Opening opening = round == 0 ? firstOpen() : open();
            if (!opening.mappedMs || !opening.paintedMs)
                fail("round " + std::to_string(round + 1) + ": the pager did not " +
                     (opening.mappedMs ? "paint" : "appear") + " within " +
                     std::to_string(m_options.timeoutMs) + " ms");
            if (round == 0)
                reportFirst(opening);
            if (m_options.verbose)
                std::printf("round %d: %s\n", round + 1, describe(opening).c_str());
            if (!opening.focusedMs)
                ++m_focusMisses;
            if (round >= m_options.warmup) {
                mapped.push_back(*opening.mappedMs);
                painted.push_back(*opening.paintedMs);
                resting.push_back(*opening.restingMs);
                if (opening.focusedMs)
                    focused.push_back(*opening.focusedMs);
            }
            if (!close())
                fail("round " + std::to_string(round + 1) + ": the pager does not close");
        }

        const std::string title = m_options.label.empty() ? std::string() : m_options.label + ": ";
        const auto line = [&title](const char *what, const std::vector<double> &values) {
            std::printf("%sshortcut -> %-15s %s\n", title.c_str(), what, summary(values).c_str());
        };
        line("panel mapped", mapped);
        line("panel painted", painted);
        line("last drawing", resting);
        line("keyboard in it", focused);
        if (m_focusMisses > 0)
            std::printf("%sthe pager did not get the keyboard within %d ms %d times\n",
                        title.c_str(), m_options.timeoutMs, m_focusMisses);
        if (m_escapeMisses > 0)
            std::printf("%sEscape left the pager open %d times (closed with the shortcut)\n",
                        title.c_str(), m_escapeMisses);
        return 0;
    }

private:
    // Cold starts: each round starts the command with none of its windows up and times its
    // window from the moment of the start.
    int runLaunches() {
        std::vector<double> mapped;
        std::vector<double> painted;
        std::vector<double> focused;
        const int total = m_options.warmup + m_options.rounds;
        for (int round = 0; round < total; ++round) {
            settle();
            forgetWindows();
            const Clock::time_point started = Clock::now();
            const pid_t child = spawn();
            const Opening opening = measure(started);
            end(child);
            if (!opening.mappedMs || !opening.paintedMs)
                fail("start " + std::to_string(round + 1) + ": the window did not " +
                     (opening.mappedMs ? "paint" : "appear") + " within " +
                     std::to_string(m_options.timeoutMs) + " ms");
            if (m_options.verbose)
                std::printf("start %d: %s\n", round + 1, describe(opening).c_str());
            if (round >= m_options.warmup) {
                mapped.push_back(*opening.mappedMs);
                painted.push_back(*opening.paintedMs);
                if (opening.focusedMs)
                    focused.push_back(*opening.focusedMs);
            }
        }
        const std::string title = m_options.label.empty() ? std::string() : m_options.label + ": ";
        const auto line = [&title](const char *what, const std::vector<double> &values) {
            std::printf("%sstart -> %-16s %s\n", title.c_str(), what, summary(values).c_str());
        };
        line("window mapped", mapped);
        line("window painted", painted);
        if (!focused.empty())
            line("keyboard in it", focused);
        return 0;
    }

    // Drops what is known of earlier windows: the next one to match is the one timed.
    void forgetWindows() {
        for (auto &[window, w] : m_watched)
            xcb_damage_destroy(m_connection, w.damage);
        m_watched.clear();
        m_panel = XCB_NONE;
        xcb_flush(m_connection);
    }

    pid_t spawn() {
        std::vector<char *> argv;
        for (std::string &argument : m_options.launch)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ))
            fail("cannot start " + m_options.launch[0] + ": " + std::strerror(error));
        return child;
    }

    // SIGTERM, as a session ends a program; SIGKILL when it is still there after 5 s.
    static void end(pid_t child) {
        ::kill(child, SIGTERM);
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
        while (::waitpid(child, nullptr, WNOHANG) == 0) {
            if (Clock::now() > giveUp) {
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
                return;
            }
            ::poll(nullptr, 0, 10);
        }
    }

    struct Opening {
        std::optional<double> mappedMs;
        std::optional<double> paintedMs;
        std::optional<double> focusedMs;
        std::optional<double> restingMs;
        int presses = 1;
    };

    // What is known of a window that may turn out to be the panel.
    struct Watched {
        xcb_damage_damage_t damage = XCB_NONE;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> drawn; // one byte per pixel: drawn since the last reset
        long drawnCount = 0;
        // The window manager's frame, or the root window.
        xcb_window_t parent = XCB_NONE;
        std::optional<Clock::time_point> selfMappedAt;
        std::optional<Clock::time_point> parentMappedAt;
        std::optional<Clock::time_point> paintedAt;
        std::optional<Clock::time_point> focusedAt;
        std::optional<Clock::time_point> lastDrawnAt;

        void reset() {
            std::fill(drawn.begin(), drawn.end(), 0);
            drawnCount = 0;
            selfMappedAt.reset();
            parentMappedAt.reset();
            paintedAt.reset();
            focusedAt.reset();
            lastDrawnAt.reset();
        }

        // On screen once both the window and its frame are mapped.
        std::optional<Clock::time_point> mappedAt(xcb_window_t root) const {
            if (!selfMappedAt || parent == root)
                return selfMappedAt;
            if (!parentMappedAt)
                return std::nullopt;
            return std::max(*selfMappedAt, *parentMappedAt);
        }
    };

    void checkExtensions() {
        const auto has = [this](const char *name) {
            auto r = reply(xcb_query_extension_reply(
                m_connection, xcb_query_extension(m_connection, uint16_t(std::strlen(name)), name),
                nullptr));
            return r && r->present;
        };
        if (!has("XTEST"))
            fail("the X server has no XTEST extension");
        if (!has("DAMAGE"))
            fail("the X server has no DAMAGE extension");
        // DAMAGE must be told which version the client speaks before anything else.
        auto version = reply(xcb_damage_query_version_reply(
            m_connection,
            xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        if (!version)
            fail("DAMAGE did not answer its version query");
        m_damageEvent =
            xcb_get_extension_data(m_connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    }

    // Key codes through the server's keyboard mapping, as a keyboard would send them.
    void findKeys() {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto map = reply(xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, uint8_t(first), uint8_t(count)),
            nullptr));
        if (!map)
            fail("cannot read the keyboard mapping");
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perCode = map->keysyms_per_keycode;
        const auto codeOf = [&](xcb_keysym_t wanted, const char *name) {
            // The unshifted column first, so that a key is not reached through a modifier.
            for (int column = 0; column < perCode; ++column) {
                for (int code = 0; code < count; ++code) {
                    if (syms[code * perCode + column] == wanted)
                        return xcb_keycode_t(first + code);
                }
            }
            fail(std::string("no key produces ") + name);
        };
        m_control = codeOf(keysymControlL, "Control_L");
        m_alt = codeOf(keysymAltL, "Alt_L");
        m_space = codeOf(keysymSpace, "space");
        m_escape = codeOf(keysymEscape, "Escape");
    }

    xcb_atom_t atom(const char *name) {
        auto r = reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        if (!r)
            fail(std::string("cannot intern ") + name);
        return r->atom;
    }

    void select(xcb_window_t window, uint32_t mask) {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    std::string property(xcb_window_t window, xcb_atom_t name) {
        auto r = reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr));
        if (!r || r->format != 8)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           size_t(xcb_get_property_value_length(r.get())));
    }

    bool isPanel(xcb_window_t window) {
        // WM_CLASS holds "instance\0class\0".
        const std::string wmClass = property(window, m_wmClass);
        const size_t end = wmClass.find('\0');
        if (!m_options.windowClass.empty()) {
            if (end == std::string::npos)
                return false;
            const std::string instance = wmClass.substr(0, end);
            std::string theClass = wmClass.substr(end + 1);
            theClass = theClass.substr(0, theClass.find('\0'));
            return instance == m_options.windowClass || theClass == m_options.windowClass;
        }
        if (end == std::string::npos ||
            std::string_view(wmClass).substr(end + 1).substr(0, panelClass.size() + 1) !=
                std::string(panelClass) + '\0')
            return false;
        std::string title = property(window, m_netWmName);
        if (title.empty())
            title = property(window, m_wmName);
        return title == panelTitle;
    }

    bool isViewable(xcb_window_t window) {
        auto r = reply(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The panel's client window among the top-level windows and those inside the window
    // manager's frames.
    xcb_window_t findPanel(xcb_window_t parent, int depth) {
        auto tree = reply(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!tree)
            return XCB_NONE;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            if (isPanel(children[i]))
                return children[i];
        }
        if (depth < 2) {
            for (int i = 0; i < count; ++i) {
                if (const xcb_window_t found = findPanel(children[i], depth + 1); found != XCB_NONE)
                    return found;
            }
        }
        return XCB_NONE;
    }

    xcb_window_t parentOf(xcb_window_t window) {
        auto tree = reply(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        return tree ? tree->parent : m_root;
    }

    void watch(xcb_window_t window, xcb_window_t parent) {
        if (m_watched.count(window))
            return;
        select(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE);
        Watched &w = m_watched[window];
        w.parent = parent;
        w.damage = xcb_generate_id(m_connection);
        // Every drawing request reported with its rectangle, so the drawn share can be counted.
        xcb_damage_create(m_connection, w.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        resize(w, window);
        xcb_flush(m_connection);
    }

    void resize(Watched &w, xcb_window_t window) {
        auto geometry = reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            return;
        if (geometry->width != w.width || geometry->height != w.height) {
            w.width = geometry->width;
            w.height = geometry->height;
            w.drawn.assign(size_t(w.width) * size_t(w.height), 0);
            w.drawnCount = 0;
        }
    }

    void watchPanel(xcb_window_t window) {
        watch(window, parentOf(window));
        m_panel = window;
        // The other candidates were not the panel.
        for (auto it = m_watched.begin(); it != m_watched.end();) {
            if (it->first != m_panel) {
                xcb_damage_destroy(m_connection, it->second.damage);
                it = m_watched.erase(it);
            } else {
                ++it;
            }
        }
        xcb_flush(m_connection);
    }

    void handle(xcb_generic_event_t *event, Clock::time_point at) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == m_damageEvent) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            const auto it = m_watched.find(damage->drawable);
            if (it != m_watched.end())
                drawn(it->second, damage->area, at);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            // The panel may be created only when first shown: watch every new top-level window
            // until one of them turns out to be it.
            const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (m_panel == XCB_NONE && create->parent == m_root)
                watch(create->window, m_root);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            // An existing window the window manager is taking in; it may already be mapped by
            // the time this arrives, which only the first opening can meet.
            const auto *reparent = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            if (reparent->event == reparent->window) {
                const auto it = m_watched.find(reparent->window);
                if (it != m_watched.end())
                    it->second.parent = reparent->parent;
                break;
            }
            if (m_panel == XCB_NONE && reparent->event == m_root &&
                !m_watched.count(reparent->window) && isPanel(reparent->window)) {
                watchPanel(reparent->window);
                if (isViewable(m_panel))
                    m_watched[m_panel].selfMappedAt = m_watched[m_panel].parentMappedAt = at;
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->event != map->window) {
                // A frame of the window manager coming up around a watched window.
                for (auto &[window, w] : m_watched) {
                    if (w.parent == map->window && !w.parentMappedAt)
                        w.parentMappedAt = at;
                }
                break;
            }
            const auto it = m_watched.find(map->window);
            if (it == m_watched.end())
                break;
            if (m_panel == XCB_NONE && !isPanel(map->window))
                break;
            if (m_panel == XCB_NONE)
                watchPanel(map->window);
            Watched &w = m_watched[m_panel];
            if (!w.selfMappedAt)
                w.selfMappedAt = at;
            // A frame that stays mapped while its window is hidden sends nothing new.
            if (w.parent != m_root && !w.parentMappedAt && isViewable(w.parent))
                w.parentMappedAt = at;
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (unmap->event == unmap->window && unmap->window == m_panel)
                m_unmapped = true;
            break;
        }
        case XCB_FOCUS_IN: {
            // Keys typed from now on reach the panel.
            const auto *focus = reinterpret_cast<xcb_focus_in_event_t *>(event);
            if (focus->event == m_panel && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
                Watched &w = m_watched[m_panel];
                if (!w.focusedAt)
                    w.focusedAt = at;
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            if (configure->event == configure->window) {
                const auto it = m_watched.find(configure->window);
                if (it != m_watched.end())
                    resize(it->second, configure->window);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroy = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            if (destroy->event == destroy->window && destroy->window != m_panel)
                m_watched.erase(destroy->window);
            if (destroy->window == m_panel) {
                // A starting program may make a window and replace it before it shows one.
                if (m_options.launch.empty())
                    fail("the pager's window was destroyed");
                m_watched.erase(m_panel);
                m_panel = XCB_NONE;
            }
            break;
        }
        default:
            break;
        }
    }

    void drawn(Watched &w, const xcb_rectangle_t &area, Clock::time_point at) {
        w.lastDrawnAt = at;
        if (w.drawn.empty() || w.paintedAt)
            return;
        const int left = std::max(0, int(area.x));
        const int top = std::max(0, int(area.y));
        const int right = std::min(w.width, int(area.x) + int(area.width));
        const int bottom = std::min(w.height, int(area.y) + int(area.height));
        for (int y = top; y < bottom; ++y) {
            unsigned char *row = w.drawn.data() + size_t(y) * size_t(w.width);
            for (int x = left; x < right; ++x) {
                w.drawnCount += row[x] == 0;
                row[x] = 1;
            }
        }
        if (double(w.drawnCount) >= paintedShare * double(w.drawn.size()))
            w.paintedAt = at;
    }

    // Handles events until done() or the deadline; false on the deadline.
    bool pump(Clock::time_point deadline, const std::function<bool()> &done) {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (true) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                handle(event, Clock::now());
                std::free(event);
            }
            if (xcb_connection_has_error(m_connection))
                fail("lost the connection to the X server");
            if (done())
                return true;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, int(left.count()));
        }
    }

    void key(xcb_keycode_t code, bool down) {
        xcb_test_fake_input(m_connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code,
                            XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    // Control+Alt+Space pressed and released, as xdotool would; answers when the press left.
    Clock::time_point pressShortcut() {
        key(m_control, true);
        key(m_alt, true);
        key(m_space, true);
        const Clock::time_point pressed = Clock::now();
        xcb_flush(m_connection);
        key(m_space, false);
        key(m_alt, false);
        key(m_control, false);
        xcb_flush(m_connection);
        return pressed;
    }

    void pressEscape() {
        key(m_escape, true);
        key(m_escape, false);
        xcb_flush(m_connection);
    }

    Clock::time_point deadline() const {
        return Clock::now() + std::chrono::milliseconds(m_options.timeoutMs);
    }

    // Lets the program finish with the previous round before the next press.
    void settle() {
        pump(Clock::now() + std::chrono::milliseconds(m_options.pauseMs), [] { return false; });
    }

    void resetWatched() {
        for (auto &[window, w] : m_watched) {
            xcb_damage_subtract(m_connection, w.damage, XCB_NONE, XCB_NONE);
            w.reset();
        }
        xcb_flush(m_connection);
    }

    Opening measure(Clock::time_point pressed) {
        Opening opening;
        pump(deadline(), [this] {
            if (m_panel == XCB_NONE)
                return false;
            const Watched &w = m_watched[m_panel];
            // Another program's window may never take the keyboard (rofi grabs it instead).
            return w.mappedAt(m_root) && w.paintedAt &&
                   (w.focusedAt || !m_options.windowClass.empty());
        });
        if (m_panel == XCB_NONE)
            return opening;
        const Watched &w = m_watched[m_panel];
        if (w.paintedAt) {
            const Clock::time_point giveUp = deadline();
            while (Clock::now() < giveUp && Clock::now() < *w.lastDrawnAt + restingAfter)
                pump(std::min(giveUp, *w.lastDrawnAt + restingAfter), [] { return false; });
            opening.restingMs = millisecondsBetween(pressed, *w.lastDrawnAt);
        }
        if (const auto mappedAt = w.mappedAt(m_root))
            opening.mappedMs = millisecondsBetween(pressed, *mappedAt);
        if (w.paintedAt)
            opening.paintedMs = millisecondsBetween(pressed, *w.paintedAt);
        if (w.focusedAt)
            opening.focusedMs = millisecondsBetween(pressed, *w.focusedAt);
        return opening;
    }

    Opening open() {
        resetWatched();
        return measure(pressShortcut());
    }

    // The program may still be starting and not yet own the shortcut: press again until the
    // pager appears. Only an opening that took one press is a clean figure.
    Opening firstOpen() {
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30);
        for (int presses = 1; Clock::now() < giveUp; ++presses) {
            resetWatched();
            Opening opening = measure(pressShortcut());
            opening.presses = presses;
            if (opening.mappedMs)
                return opening;
        }
        fail("the pager never appeared: is hailstand running on this display?");
    }

    static std::string describe(const Opening &opening) {
        const auto ms = [](const std::optional<double> &value) {
            if (!value)
                return std::string("never");
            char text[32];
            std::snprintf(text, sizeof text, "%.1f ms", *value);
            return std::string(text);
        };
        return "mapped " + ms(opening.mappedMs) + ", painted " + ms(opening.paintedMs) +
               ", last drawing " + ms(opening.restingMs) + ", keyboard " + ms(opening.focusedMs);
    }

    void reportFirst(const Opening &opening) {
        const std::string title = m_options.label.empty() ? std::string() : m_options.label + ": ";
        if (opening.presses == 1)
            std::printf("%sfirst opening: %s\n", title.c_str(), describe(opening).c_str());
        else
            std::printf("%sfirst opening: took %d presses (the program was still starting)\n",
                        title.c_str(), opening.presses);
    }

    bool waitUnmapped() {
        return pump(deadline(), [this] { return m_unmapped; });
    }

    // Escape, as the user closes it; the shortcut again if Escape did not reach the panel.
    bool close() {
        m_unmapped = false;
        pressEscape();
        if (waitUnmapped())
            return true;
        ++m_escapeMisses;
        pressShortcut();
        return waitUnmapped();
    }

    Options m_options;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    xcb_keycode_t m_control = 0;
    xcb_keycode_t m_alt = 0;
    xcb_keycode_t m_space = 0;
    xcb_keycode_t m_escape = 0;
    xcb_atom_t m_wmClass = XCB_NONE;
    xcb_atom_t m_wmName = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE;
    xcb_window_t m_panel = XCB_NONE;
    std::map<xcb_window_t, Watched> m_watched;
    bool m_unmapped = false;
    int m_escapeMisses = 0;
    int m_focusMisses = 0;
};

} // namespace

int main(int argc, char **argv) {
    // Figures line by line, also into a pipe, so they come out in order with any failure.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Bench bench(parseOptions(argc, argv));
    return bench.run();
}
