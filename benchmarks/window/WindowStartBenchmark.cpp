// Starts window programs in turn on a private X server and reports, for each, the time until its window is
// mapped, until its first drawing and until its first complete picture with the CPU time spent until then,
// its peak memory and the libraries it has mapped, the CPU time and wakeups of an idle second with its
// clock running, and then the time from a click on a given cell of problem 1 (a miss) until the miss box is
// drawn, for the first miss and the second.
//
// Usage: window_start_benchmark [--rounds N] [--idle SECONDS] [--desktop NAME] [--session-bus]
//        LABEL=COMMAND...
// COMMAND is split at blanks; leading NAME=VALUE words go into its environment. --desktop names the desktop
// (XDG_CURRENT_DESKTOP) to every program; --session-bus gives them all one private session bus for the run, as a
// desktop session does, where the accessibility bus's launcher is started by the first program that asks for it.
// The first program is the reference that the others' ratios are taken to. Each round starts every program once,
// in an order that turns by one each round, after one warm-up round that is not counted; the figures are medians.
//
// What a player sees is read from the X server's DAMAGE events on the window: the first drawing is the
// first one after the map, the first complete picture the last one before the window stays unchanged for
// QuietTime, a miss shown once the miss box is drawn into. The X server's CPU time until then is counted too: a
// program that sends its pixels over the connection (no MIT-SHM) has the server copy them, which is part of the
// wait a player sees and not of the program's own CPU time. A program that draws no miss box (the bare window)
// shows its misses as nan.
#include "FormLayout.h"
#include "logic/Problems.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// From the window's map until the counters are read: the game is set up and its clock is running by then.
constexpr auto SettleTime = 1500ms;
// Long enough for a slow start on a loaded machine; a window that takes longer is a failure, not a figure.
constexpr auto MapTimeout = 30s;
// A window that nothing draws into for this long shows its picture complete: a start's drawings follow each
// other within milliseconds, and the one-second clocks tick later.
constexpr auto QuietTime = 300ms;
// A window still drawing after this long never settles, which is a failure, not a figure.
constexpr auto PictureTimeout = 10s;
// A miss not shown by then is not shown at all.
constexpr auto MissTimeout = 3s;

struct Program {
    std::string label;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
};

struct Sample {
    double mapMilliseconds = 0;
    double firstDrawingMilliseconds = 0;
    double completePictureMilliseconds = 0;
    double startCpuMilliseconds = 0;
    double startServerCpuMilliseconds = 0;
    double peakMebibytes = 0;
    double librariesMapped = 0;
    double cpuMillisecondsPerSecond = 0;
    double serverCpuMillisecondsPerSecond = 0;
    double wakeupsPerSecond = 0;
    double firstMissMilliseconds = 0;
    double secondMissMilliseconds = 0;
};

// Thrown, so that the programs and the server started so far are ended on the way out.
[[noreturn]] void fail(const std::string &message) { throw std::runtime_error(message); }

Program parseProgram(const std::string &argument)
{
    const auto equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        fail("expected LABEL=COMMAND, got: " + argument);
    Program program{argument.substr(0, equals), {}, {}};
    std::istringstream words(argument.substr(equals + 1));
    for (std::string word; words >> word;) {
        if (program.arguments.empty() && word.find('=') != std::string::npos)
            program.environment.push_back(word);
        else
            program.arguments.push_back(word);
    }
    if (program.arguments.empty())
        fail("no command for " + program.label);
    return program;
}

pid_t spawn(const std::vector<std::string> &arguments, const std::vector<std::string> &environment)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()); error != 0)
        fail("cannot start " + arguments[0] + ": " + std::strerror(error));
    return pid;
}

// Ends a process this program started: politely, then for good if it has not gone within five seconds.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A started program, ended when this goes, also when a measurement fails half-way.
class Child {
public:
    explicit Child(pid_t pid) : pid(pid) {}
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child() { stop(pid); }

    const pid_t pid;
};

// A private X server, so that nothing else draws or wakes while a program is measured.
class XServer {
public:
    XServer()
    {
        int displayPipe[2];
        if (pipe(displayPipe) != 0)
            fail("cannot make a pipe");
        // The server writes its display number to the pipe once it accepts connections.
        pid = spawn({"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", "-noreset"},
                    {"PATH=/usr/bin:/bin"});
        close(displayPipe[1]);
        pollfd ready{displayPipe[0], POLLIN, 0};
        char number[16] = {};
        if (poll(&ready, 1, 20000) != 1 || read(displayPipe[0], number, sizeof number - 1) <= 0) {
            stop(pid);
            fail("Xvfb did not start");
        }
        close(displayPipe[0]);
        display = ":" + std::to_string(std::atoi(number));
    }
    ~XServer() { stop(pid); }

    pid_t pid = 0;
    std::string display;
};

// A private session bus for the whole run, as a desktop session has one.
class SessionBusDaemon {
public:
    SessionBusDaemon()
    {
        int addressPipe[2];
        if (pipe(addressPipe) != 0)
            fail("cannot make a pipe");
        pid = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=" + std::to_string(addressPipe[1])},
                    {"PATH=/usr/bin:/bin"});
        close(addressPipe[1]);
        pollfd ready{addressPipe[0], POLLIN, 0};
        char text[512] = {};
        const bool isRead = poll(&ready, 1, 20000) == 1 && read(addressPipe[0], text, sizeof text - 1) > 0;
        close(addressPipe[0]);
        address = text;
        address.erase(address.find_last_not_of('\n') + 1);
        if (!isRead || address.empty()) {
            stop(pid);
            fail("dbus-daemon did not start");
        }
    }
    ~SessionBusDaemon() { stop(pid); }

    pid_t pid = 0;
    std::string address;
};

// CPU time and voluntary context switches (the times a thread went to sleep and was woken) of all the
// threads of a process.
struct Counters {
    double cpuMilliseconds = 0;
    long wakeups = 0;
};

Counters readCounters(pid_t pid)
{
    Counters counters;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            counters.cpuMilliseconds += nanoseconds / 1e6;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                counters.wakeups += std::atol(line.c_str() + std::strlen("voluntary_ctxt_switches:"));
    }
    return counters;
}

// The shared libraries and plugins in the process's memory map, each counted once.
double librariesMapped(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.push_back(line.substr(path));
    }
    std::sort(libraries.begin(), libraries.end());
    return double(std::unique(libraries.begin(), libraries.end()) - libraries.begin());
}

double peakMebibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + std::strlen("VmHWM:")) / 1024;
    return 0;
}

class Measurer {
public:
    // `sessionBus` is the address of the bus every program is given; empty for none.
    Measurer(const XServer &server, std::chrono::seconds idle, std::string desktop, std::string sessionBus)
        : server(server), idle(idle), desktop(std::move(desktop)), sessionBus(std::move(sessionBus))
    {
        connection = xcb_connect(server.display.c_str(), nullptr);
        if (xcb_connection_has_error(connection))
            fail("cannot connect to " + server.display);
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEventBase = damage->first_event;
        // The extension answers nothing before its version has been asked.
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        // Windows made on the root are reported as they are made, so that their drawings are watched from the
        // first one on, and as they are mapped.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        home = std::filesystem::temp_directory_path() / ("window-start-benchmark-" + std::to_string(getpid()));
        std::filesystem::create_directories(home);
        std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    }
    ~Measurer()
    {
        xcb_disconnect(connection);
        std::filesystem::remove_all(home);
    }

    Sample measure(const Program &program)
    {
        std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                                "XDG_RUNTIME_DIR=" + home.string(), "LANG=C.UTF-8",
                                                "DISPLAY=" + server.display, "QT_QPA_PLATFORM=xcb"};
        if (!desktop.empty())
            environment.push_back("XDG_CURRENT_DESKTOP=" + desktop);
        if (!sessionBus.empty())
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus);
        // A program's own setting replaces the common one: the C library reads the first of two.
        for (const std::string &variable : program.environment) {
            const std::string name = variable.substr(0, variable.find('=') + 1);
            std::erase_if(environment, [&name](const std::string &common) { return common.rfind(name, 0) == 0; });
            environment.push_back(variable);
        }
        drainEvents();
        const double serverCpuBefore = readCounters(server.pid).cpuMilliseconds;
        const auto started = Clock::now();
        const Child child(spawn(program.arguments, environment));
        Sample sample;
        const pid_t pid = child.pid;
        const Picture picture = watchPicture(started, program.label);
        sample.startServerCpuMilliseconds = picture.serverCpuMilliseconds - serverCpuBefore;
        const auto since = [started](Clock::time_point time) {
            return std::chrono::duration<double, std::milli>(time - started).count();
        };
        sample.mapMilliseconds = since(picture.mapped);
        sample.firstDrawingMilliseconds = since(picture.firstDrawing);
        sample.completePictureMilliseconds = since(picture.lastDrawing);
        // Idle since its last drawing, the program has spent on its start what it has spent so far.
        sample.startCpuMilliseconds = readCounters(pid).cpuMilliseconds;
        std::this_thread::sleep_until(picture.mapped + SettleTime / 3);
        clickSetUpButton(picture.window);
        std::this_thread::sleep_until(picture.mapped + SettleTime);

        const Counters before = readCounters(pid);
        const Counters serverBefore = readCounters(server.pid);
        const auto idleStarted = Clock::now();
        std::this_thread::sleep_for(idle);
        const Counters after = readCounters(pid);
        const Counters serverAfter = readCounters(server.pid);
        const double seconds = std::chrono::duration<double>(Clock::now() - idleStarted).count();
        sample.cpuMillisecondsPerSecond = (after.cpuMilliseconds - before.cpuMilliseconds) / seconds;
        sample.serverCpuMillisecondsPerSecond = (serverAfter.cpuMilliseconds - serverBefore.cpuMilliseconds) / seconds;
        sample.wakeupsPerSecond = double(after.wakeups - before.wakeups) / seconds;
        sample.peakMebibytes = peakMebibytes(pid);
        sample.librariesMapped = librariesMapped(pid);
        // Last, as they load what the first sound needs.
        sample.firstMissMilliseconds = missMilliseconds(picture.window, 0);
        sample.secondMissMilliseconds = missMilliseconds(picture.window, 1);
        return sample;
    }

private:
    void drainEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // When the program's window was mapped and when it was drawn into, as the events reached this program.
    struct Picture {
        xcb_window_t window = 0;
        Clock::time_point mapped;
        Clock::time_point firstDrawing;
        Clock::time_point lastDrawing; // the last drawing before QuietTime without one
        double serverCpuMilliseconds = 0; // the X server's, read at the last drawing
    };

    // Watches the windows the program makes until its first mapped one has been drawn and then left unchanged
    // for QuietTime.
    Picture watchPicture(Clock::time_point started, const std::string &label)
    {
        std::vector<xcb_damage_damage_t> damages;
        Picture picture;
        std::optional<Clock::time_point> drawn;
        auto deadline = started + MapTimeout;
        for (;;) {
            for (xcb_generic_event_t *event; (event = xcb_poll_for_event(connection)); std::free(event)) {
                const auto received = Clock::now();
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    // Each window is watched from its making, before it can be drawn into. Input-only
                    // windows cannot be, and the server answers their damage with an error that is let pass.
                    const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    if (create->override_redirect)
                        continue;
                    damages.push_back(xcb_generate_id(connection));
                    xcb_damage_create(connection, damages.back(), create->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(connection);
                } else if (type == XCB_MAP_NOTIFY && !picture.window) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (map->override_redirect)
                        continue;
                    picture.window = map->window;
                    picture.mapped = received;
                    deadline = received + PictureTimeout;
                } else if (type == damageEventBase + XCB_DAMAGE_NOTIFY && picture.window) {
                    const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                    if (damage->drawable != picture.window)
                        continue;
                    if (!drawn)
                        picture.firstDrawing = received;
                    drawn = received;
                    picture.serverCpuMilliseconds = readCounters(server.pid).cpuMilliseconds;
                }
            }
            const auto now = Clock::now();
            if (drawn && now - *drawn >= QuietTime)
                break;
            if (now >= deadline)
                fail(label + (picture.window ? ": the window did not settle" : ": no window was mapped"));
            const auto until = drawn ? std::min(deadline, *drawn + QuietTime) : deadline;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&readable, 1, int(std::max<long>(left.count(), 0)));
        }
        picture.lastDrawing = *drawn;
        for (const xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection, damage);
        xcb_flush(connection);
        return picture;
    }

    static const selvarin::ElementLayout &element(const char *name, int member = -1)
    {
        for (const selvarin::ElementLayout &element : selvarin::formLayout())
            if (element.name == QLatin1String(name) && element.member == member)
                return element;
        fail(std::string("no element ") + name);
    }

    // From a real click on the `index`th given cell of problem 1 until the miss box is drawn into; nan where it
    // is not within MissTimeout. Each miss on a cell of its own: a second click on one cell would be a double-click.
    double missMilliseconds(xcb_window_t window, int index)
    {
        const selvarin::ProblemTable &given = selvarin::problem(1).GivenTable;
        int cell = 0;
        for (int skipped = 0; given[cell] == 0 || skipped++ < index;)
            ++cell;
        const QRect missBox = element("Text2").geometry;
        const xcb_damage_damage_t damage = xcb_generate_id(connection);
        xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Whatever the server reports of the damage's making, and of earlier drawings, is in before the click.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        drainEvents();
        const auto clicked = Clock::now();
        click(window, element("Picture1", cell).geometry.center());
        std::optional<Clock::time_point> shown;
        while (!shown && Clock::now() < clicked + MissTimeout) {
            for (xcb_generic_event_t *event; !shown && (event = xcb_poll_for_event(connection)); std::free(event)) {
                if ((event->response_type & 0x7f) != damageEventBase + XCB_DAMAGE_NOTIFY)
                    continue;
                const auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (drawn->drawable == window
                    && missBox.intersects(QRect(drawn->area.x, drawn->area.y, drawn->area.width, drawn->area.height)))
                    shown = Clock::now();
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(clicked + MissTimeout - Clock::now());
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            if (!shown)
                poll(&readable, 1, int(std::max<long>(left.count(), 0)));
        }
        xcb_damage_destroy(connection, damage);
        xcb_flush(connection);
        return shown ? std::chrono::duration<double, std::milli>(*shown - clicked).count() : std::nan("");
    }

    // A real click, through the server's input, at the set-up button's place: it starts the game's clock.
    // Every program gets the same click there.
    void clickSetUpButton(xcb_window_t window) { click(window, element("Command1").geometry.center()); }

    // A real click, through the server's input, at `centre` in the window.
    void click(xcb_window_t window, QPoint centre)
    {
        xcb_translate_coordinates_reply_t *onRoot = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, int16_t(centre.x()), int16_t(centre.y())),
            nullptr);
        if (!onRoot)
            fail("the window went away before the click");
        xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, onRoot->dst_x, onRoot->dst_y, 0);
        xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
        std::free(onRoot);
    }

    const XServer &server;
    std::chrono::seconds idle;
    std::string desktop; // empty for none
    std::string sessionBus; // empty for none
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEventBase = 0;
    std::filesystem::path home;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Metric {
    const char *name;
    const char *format;
    double Sample::*value;
};

const Metric Metrics[] = {
    {"time to map, ms", "%8.1f", &Sample::mapMilliseconds},
    {"time to the first drawing, ms", "%8.1f", &Sample::firstDrawingMilliseconds},
    {"time to the first complete picture, ms", "%8.1f", &Sample::completePictureMilliseconds},
    {"CPU time until then, ms", "%8.1f", &Sample::startCpuMilliseconds},
    {"X server CPU time meanwhile, ms", "%8.1f", &Sample::startServerCpuMilliseconds},
    {"peak RSS, MiB", "%8.2f", &Sample::peakMebibytes},
    {"libraries mapped", "%8.0f", &Sample::librariesMapped},
    {"idle CPU with the clock running, ms/s", "%8.3f", &Sample::cpuMillisecondsPerSecond},
    {"X server CPU meanwhile, ms/s", "%8.3f", &Sample::serverCpuMillisecondsPerSecond},
    {"wakeups (voluntary switches) per second", "%8.2f", &Sample::wakeupsPerSecond},
    {"first miss, click to miss box drawn, ms", "%8.1f", &Sample::firstMissMilliseconds},
    {"second miss, click to miss box drawn, ms", "%8.1f", &Sample::secondMissMilliseconds},
};

void report(const std::vector<Program> &programs, const std::vector<std::vector<Sample>> &samples)
{
    for (const Metric &metric : Metrics) {
        std::printf("\n%s: median (min to max), ratio of medians to %s\n", metric.name, programs.front().label.c_str());
        std::vector<double> medians;
        for (std::size_t index = 0; index < programs.size(); ++index) {
            std::vector<double> values;
            for (const Sample &sample : samples[index])
                values.push_back(sample.*metric.value);
            medians.push_back(median(values));
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            std::printf("  %-28s", programs[index].label.c_str());
            std::printf(metric.format, medians.back());
            std::printf("  (");
            std::printf(metric.format, *low);
            std::printf(" to");
            std::printf(metric.format, *high);
            std::printf(")  %.2f×\n", medians.front() > 0 ? medians.back() / medians.front() : 0.0);
        }
    }
}

int run(int argc, char *argv[])
{
    int rounds = 7;
    std::chrono::seconds idle = 5s;
    std::string desktop;
    bool hasSessionBus = false;
    std::vector<Program> programs;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--rounds" && index + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++index]));
        else if (argument == "--idle" && index + 1 < argc)
            idle = std::chrono::seconds(std::max(1, std::atoi(argv[++index])));
        else if (argument == "--desktop" && index + 1 < argc)
            desktop = argv[++index];
        else if (argument == "--session-bus")
            hasSessionBus = true;
        else
            programs.push_back(parseProgram(argument));
    }
    if (programs.empty())
        fail("usage: window_start_benchmark [--rounds N] [--idle SECONDS] [--desktop NAME] [--session-bus] "
             "LABEL=COMMAND...");

    double loadAtStart[3] = {};
    getloadavg(loadAtStart, 3);
    XServer server;
    std::optional<SessionBusDaemon> bus;
    if (hasSessionBus)
        bus.emplace();
    Measurer measurer(server, idle, desktop, bus ? bus->address : std::string());
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t index = (turn + std::size_t(round)) % programs.size();
            const Sample sample = measurer.measure(programs[index]);
            if (round > 0)
                samples[index].push_back(sample);
            if (sample.wakeupsPerSecond < 0.9)
                std::fprintf(stderr, "%s woke %.2f times a second: is its clock running?\n",
                             programs[index].label.c_str(), sample.wakeupsPerSecond);
        }
        std::fprintf(stderr, round == 0 ? "warm-up round done\n" : "round %d of %d done\n", round, rounds);
    }
    double loadAtEnd[3] = {};
    getloadavg(loadAtEnd, 3);
    std::printf("%d rounds, %lld s idle each, on a private Xvfb, desktop %s, %s; %u cores, load average %.2f at the "
                "start and %.2f at the end\n",
                rounds, static_cast<long long>(idle.count()), desktop.empty() ? "none named" : desktop.c_str(),
                hasSessionBus ? "a private session bus" : "no session bus",
                std::thread::hardware_concurrency(), loadAtStart[0], loadAtEnd[0]);
    report(programs, samples);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "window_start_benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
