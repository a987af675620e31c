# A private desktop session for tests of the real game: its own X server, D-Bus session bus, home and runtime folder.
"""A private desktop session that tests start the real game in and look at from outside.

    with DesktopSession() as session:                    # one per test process
        session.start_accessibility_bus()                # optional: what a screen reader needs
        game = session.start_game(selvarin_path, {"EXTRA": "1"})   # a Popen (Popen's arguments may follow)
        window = session.wait_for_x_window(game)         # the X window id, once mapped
        application = session.accessible_application(game)   # pyatspi, after start_accessibility_bus
        helper = session.start_process("name", ["program", "argument"], {"VARIABLE": "value"})  # any other process
                                                         # (a Popen); QT_IN_SESSION is the environment for a Qt one
        session.end_process(helper)                      # ended early, by PID, with its children
        session.strays()                                 # PIDs of daemons left behind by what ran in the session
        language = session.locale_environment("ja_JP.UTF-8")   # LANG and LOCPATH of a desktop in that locale
        server = session.start_sound_server()            # a SoundServer (process, monitor): PulseAudio, or PipeWire
                                                         # where PulseAudio is not installed; skips without either
        recording = session.record_sound(server)
        recording.peak()                                 # the loudest sample heard so far, 0 to 1
        recording.peak(start)                            # the same from sample `start` on; recording.length() is
                                                         # how many samples were recorded so far
        pid = session.service_pid(SESSION_BUS)           # a server of the session: SESSION_BUS, ACCESSIBILITY_BUS,
                                                         # ACCESSIBILITY_REGISTRY (once something has asked for it)
        with session.frozen(pid):                        # stopped with SIGSTOP, as a hung server behaves; SIGCONT after
            ...

    wait_for(predicate, "what is waited for", timeout)   # polls; TimeoutError naming what was not seen
    retry(attempt, "what is tried for", attempts)        # calls attempt() until it returns something true, a bounded
                                                         # number of times; AssertionError naming what was not seen

While the session is open, this process's own environment points at it (DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME,
XDG_RUNTIME_DIR, XDG_*_HOME), so that clients such as pyatspi, xdotool, pactl or a window manager reach the session's
servers; it is put back on leaving. libatspi keeps its first connection for the life of the process, so a second
session in the same process is refused: split tests that need fresh sessions into test processes of their own, or
let cases that can share one session do so (SharedSessionTestCase, at the end of this file).

Every process started here (and every process they started in turn) is ended by its PID when the session is left,
also on an exception, a failed assertion or SIGTERM, and the temporary folder is removed. This process is made the
reaper of their orphans, so that a daemon that detaches from its parent is still found and ended. Each process is
started under `setpriv --pdeathsig KILL`, so that the kernel kills it if this process dies without cleaning up.

The test process has a deadline, SELVARIN_SESSION_DEADLINE_SECONDS after it started (the test's CMake file sets it
below ctest's timeout, which ends a test with SIGKILL and so leaves nothing to clean up): every wait ends at the
deadline with a TimeoutError that says so, and the session is left in order. Should this process still be stuck
GRACE_SECONDS later (a call that does not return), a watchdog thread kills what the session started, removes its
folder and ends the process with status 124.

A new test is a script tests/session/<name>.py that takes the game's path as its first argument, added in
CMakeLists.txt with add_session_test(<name>), with add_shared_session_test(<name>) where its cases share one session,
or with add_session_test_case for each of its unittest cases where each opens a session of its own.
screen_reader.py reads and presses the game's elements over the accessibility bus.
"""

import array
import collections
import contextlib
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

# Bounds for the waits below; generous, since the tests must pass on a loaded 2-core machine.
START_TIMEOUT_SECONDS = 30
STOP_TIMEOUT_SECONDS = 5
POLL_SECONDS = 0.05
GRACE_SECONDS = 15

_STARTED = time.monotonic()
DEADLINE = _STARTED + float(os.environ.get("SELVARIN_SESSION_DEADLINE_SECONDS", "150"))

_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


class ProcessEnded(RuntimeError):
    """A process of the session ended while it was still needed: waiting longer cannot help."""


# A Qt program in the session: on its X display, describing itself to the accessibility bus from its first widget on.
QT_IN_SESSION = {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}

# The PulseAudio server that start_sound_server runs, and the Debian package that brings it; where it is not
# installed, PipeWire's servers stand in.
SOUND_SERVER_PACKAGE = "pulseaudio"
# A recording whose peak passes AUDIBLE (of full scale) has heard a sound; the game's sound is heard within
# SOUND_TIMEOUT_SECONDS of the miss.
AUDIBLE = 0.05
SOUND_TIMEOUT_SECONDS = 15
PIPEWIRE_PROGRAMS = ("pipewire", "wireplumber", "pipewire-pulse")

# The servers of the session that service_pid finds.
SESSION_BUS = "the session bus"
ACCESSIBILITY_BUS = "the accessibility bus"
ACCESSIBILITY_REGISTRY = "the accessibility registry"


def wait_for(predicate, what, timeout=START_TIMEOUT_SECONDS, interval=POLL_SECONDS):
    """Calls `predicate` until it returns something true, and returns that; raises TimeoutError after `timeout`
    seconds or at the test process's deadline, whichever comes first.

    An exception raised by `predicate` counts as not yet (a server that is still starting refuses calls); the
    last one is named in the TimeoutError. ProcessEnded is raised at once.
    """
    deadline = min(time.monotonic() + timeout, DEADLINE)
    last_error = None
    while True:
        try:
            result = predicate()
            if result:
                return result
        except ProcessEnded:
            raise
        except Exception as error:  # noqa: BLE001 - any failure of the probe means "not yet"
            last_error = error
        now = time.monotonic()
        if now >= deadline:
            reason = f" (last error: {last_error!r})" if last_error else ""
            if deadline == DEADLINE:
                raise TimeoutError(f"the test process's deadline, {DEADLINE - _STARTED:g} s after its start, "
                                   f"passed while waiting for {what}{reason}")
            raise TimeoutError(f"gave up after {timeout:g} s waiting for {what}{reason}")
        time.sleep(min(interval, max(deadline - now, 0)))


def retry(attempt, what, attempts):
    """Calls `attempt` until it returns something true, at most `attempts` times, and returns that; raises
    AssertionError naming `what` when no attempt gave it. For actions that may need repeating, such as a click
    that a program may not yet be ready for, where each attempt has a cost that must stay bounded."""
    for _ in range(attempts):
        result = attempt()
        if result:
            return result
    raise AssertionError(f"{what}: not seen after {attempts} attempts")


def _children_of(pid):
    """PIDs of the live children of `pid`, read from /proc."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


def _descendants_of(pid):
    found = []
    pending = [pid]
    while pending:
        for child in _children_of(pending.pop()):
            if child not in found:
                found.append(child)
                pending.append(child)
    return found


def _is_alive(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def _command_of(pid):
    """The process's command name (at most 15 characters), or "" once it has ended."""
    try:
        with open(f"/proc/{pid}/comm", encoding="utf-8", errors="replace") as command:
            return command.read().strip()
    except OSError:
        return ""


def _signal(pid, number):
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.kill(pid, number)


SoundServer = collections.namedtuple("SoundServer", "process monitor")
SoundServer.__doc__ = "A sound server of the session: its Popen, and the source that hears what is played there."


class DesktopSession:
    """See the module's description."""

    _opened_in_this_process = False

    def __init__(self, screen="1024x768x24", log=sys.stderr):
        self.screen = screen
        self.log = log
        self.folder = None
        self.display = None
        self.bus_address = None
        self._processes = []  # (name, Popen) in start order
        self._saved_environment = None
        self._previous_sigterm = None
        self._closed = threading.Event()

    # -- entering and leaving -------------------------------------------------------------------------------------

    def __enter__(self):
        if DesktopSession._opened_in_this_process:
            raise RuntimeError("a second desktop session in one test process: libatspi would keep the first one's "
                               "bus; give the test a process of its own")
        DesktopSession._opened_in_this_process = True
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exception):
        self.close()
        return False

    def _open(self):
        # A runner's SIGTERM becomes an exception, so that the session is still left in order.
        self._previous_sigterm = signal.signal(signal.SIGTERM, self._on_sigterm)
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.folder = tempfile.mkdtemp(prefix="selvarin-session-")
        os.chmod(self.folder, 0o700)
        for name in ("home", "runtime"):
            os.mkdir(os.path.join(self.folder, name), 0o700)
        threading.Thread(target=self._watch_deadline, name="session deadline", daemon=True).start()
        self._saved_environment = dict(os.environ)
        os.environ.update(self._base_environment())
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "PULSE_SERVER"):
            os.environ.pop(name, None)
        self._start_x_server()
        self._start_session_bus()

    def _on_sigterm(self, number, frame):
        raise SystemExit(128 + number)

    def _watch_deadline(self):
        # The waits end at the deadline by themselves; this is for a call that never returns.
        if self._closed.wait(max(DEADLINE + GRACE_SECONDS - time.monotonic(), 0)):
            return
        print(f"session: still running {GRACE_SECONDS} s after the test process's deadline; killing what the "
              "session started and ending the test", file=self.log, flush=True)
        doomed = _children_of(os.getpid())
        for _, process in list(self._processes):
            doomed += _descendants_of(process.pid) + [process.pid]
        for pid in doomed:
            _signal(pid, signal.SIGKILL)
        stop = time.monotonic() + STOP_TIMEOUT_SECONDS
        while any(_is_alive(pid) for pid in doomed) and time.monotonic() < stop:
            time.sleep(POLL_SECONDS)
        shutil.rmtree(self.folder, ignore_errors=True)
        os._exit(124)

    def close(self):
        """Ends every process started here by its PID, newest first, with their children; removes the folder."""
        for name, process in reversed(self._processes):
            self._end(name, process)
        self._processes.clear()
        self._end_orphans()
        if self._saved_environment is not None:
            os.environ.clear()
            os.environ.update(self._saved_environment)
            self._saved_environment = None
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
        if self._previous_sigterm is not None:
            signal.signal(signal.SIGTERM, self._previous_sigterm)
            self._previous_sigterm = None
        self._closed.set()

    def end_process(self, process):
        """Ends a process started here, with its children, by its PID, before the session is left."""
        for entry in self._processes:
            if entry[1] is process:
                self._end(*entry)
                self._processes.remove(entry)
                return
        raise ValueError(f"PID {process.pid} was not started by this session")

    def _end(self, name, process):
        # Children first in the list, so that none is left without the parent that would reap it. SIGCONT after
        # SIGTERM, so that a stopped process (a test may freeze one) takes its SIGTERM too.
        family = _descendants_of(process.pid) + [process.pid]
        for pid in family:
            _signal(pid, signal.SIGTERM)
            _signal(pid, signal.SIGCONT)
        deadline = time.monotonic() + STOP_TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            process.poll()
            if not any(_is_alive(pid) for pid in family):
                break
            time.sleep(POLL_SECONDS)
        else:
            print(f"session: {name} (PID {process.pid}) did not end on SIGTERM; killing it", file=self.log)
            for pid in family:
                _signal(pid, signal.SIGKILL)
        with contextlib.suppress(subprocess.TimeoutExpired):
            process.wait(timeout=STOP_TIMEOUT_SECONDS)

    def _end_orphans(self):
        # What is left among this process's children now came from the session: its parent ended first.
        orphans = _children_of(os.getpid())
        for pid in orphans:
            _signal(pid, signal.SIGTERM)
            _signal(pid, signal.SIGCONT)
        deadline = time.monotonic() + STOP_TIMEOUT_SECONDS
        while orphans and time.monotonic() < deadline:
            orphans = [pid for pid in orphans if not self._reaped(pid)]
            time.sleep(POLL_SECONDS if orphans else 0)
        for pid in orphans:
            print(f"session: orphan PID {pid} did not end on SIGTERM; killing it", file=self.log)
            _signal(pid, signal.SIGKILL)
            with contextlib.suppress(ChildProcessError):
                os.waitpid(pid, 0)

    @staticmethod
    def _reaped(pid):
        try:
            return os.waitpid(pid, os.WNOHANG)[0] == pid
        except ChildProcessError:
            return True

    # -- the session's servers ------------------------------------------------------------------------------------

    def _base_environment(self):
        return {
            "HOME": os.path.join(self.folder, "home"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "home", ".config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "home", ".cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "home", ".local", "share"),
            "LANG": "C.UTF-8",
        }

    def start_process(self, name, argv, environment=None, **popen_arguments):
        """Starts a process that the session ends by its PID when it is left; returns its Popen. `name` is what
        messages call it.

        `environment` adds to (or, with a value of None, removes from) the session's environment; the other
        arguments go to subprocess.Popen (stdin is /dev/null unless given).
        """
        child_environment = dict(os.environ)
        for key, value in (environment or {}).items():
            if value is None:
                child_environment.pop(key, None)
            else:
                child_environment[key] = value
        popen_arguments.setdefault("stdin", subprocess.DEVNULL)
        # setpriv sets the parent-death signal and becomes the program: no Python code runs in the forked child.
        process = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", "--", *argv], env=child_environment,
                                   **popen_arguments)
        self._processes.append((name, process))
        return process

    def _start_x_server(self):
        reader, writer = os.pipe()
        try:
            self.start_process("Xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0", self.screen,
                                        "-nolisten", "tcp", "-noreset"], pass_fds=(writer,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(writer)
            writer = None
            number = self._read_line(reader, "the X server's display number")
        finally:
            if writer is not None:
                os.close(writer)
            os.close(reader)
        self.display = f":{number}"
        os.environ["DISPLAY"] = self.display

    def _start_session_bus(self):
        reader, writer = os.pipe()
        try:
            address = "unix:path=" + os.path.join(self.folder, "runtime", "bus")
            self.start_process("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                               "--address", address, f"--print-address={writer}"],
                               pass_fds=(writer,), stdout=subprocess.DEVNULL)
            os.close(writer)
            writer = None
            self.bus_address = self._read_line(reader, "the session bus's address")
        finally:
            if writer is not None:
                os.close(writer)
            os.close(reader)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _read_line(self, descriptor, what):
        """Reads one line that a starting server writes to `descriptor`, within the start bound."""
        text = bytearray()
        os.set_blocking(descriptor, False)

        def line_read():
            self._check_running()
            try:
                chunk = os.read(descriptor, 256)
            except BlockingIOError:
                return False
            if chunk == b"":
                raise ProcessEnded(f"the server closed its end before it told {what}")
            text.extend(chunk)
            return text.endswith(b"\n")
        wait_for(line_read, what)
        return text.decode().strip()

    def _check_running(self):
        for name, process in self._processes:
            if process.poll() is not None:
                raise ProcessEnded(f"{name} (PID {process.pid}) ended early with status {process.returncode}")

    def start_accessibility_bus(self):
        """Starts the accessibility bus as a desktop does; the registry starts on it when first asked for."""
        launcher = "/usr/libexec/at-spi-bus-launcher"
        self.start_process("at-spi-bus-launcher", [launcher, "--launch-immediately"],
                           stdout=subprocess.DEVNULL)
        # Asked before it owns its name, the session bus would start a second one by activation.
        wait_for(self._accessibility_bus_is_announced, "the accessibility bus to be announced on the session bus")

    def _accessibility_bus_is_announced(self):
        self._check_running()
        answer = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                                capture_output=True, text=True, timeout=STOP_TIMEOUT_SECONDS, check=False)
        return answer.returncode == 0 and answer.stdout.split() == ["boolean", "true"]

    def service_pid(self, service):
        """The PID of one of the session's servers (SESSION_BUS, ACCESSIBILITY_BUS, ACCESSIBILITY_REGISTRY), once it
        runs: the accessibility bus once start_accessibility_bus has started it, the registry once a client of the
        accessibility bus has asked for it (the bus starts it then)."""
        if service == SESSION_BUS:
            return next(process.pid for name, process in self._processes if name == "dbus-daemon")
        if service == ACCESSIBILITY_BUS:
            launcher = next(process.pid for name, process in self._processes if name == "at-spi-bus-launcher")
            return wait_for(lambda: next((pid for pid in _descendants_of(launcher)
                                          if _command_of(pid) == "dbus-daemon"), None), "the accessibility bus")
        if service == ACCESSIBILITY_REGISTRY:
            # Started by the accessibility bus, which leaves it to this process, the session's reaper.
            return wait_for(lambda: next((pid for pid in _descendants_of(os.getpid())
                                          if _command_of(pid).startswith("at-spi2-registr")), None),
                            "the accessibility registry")
        raise ValueError(f"no server called {service!r}")

    @contextlib.contextmanager
    def frozen(self, pid):
        """Stops the process with SIGSTOP, as a hung server behaves, until the block is left."""
        os.kill(pid, signal.SIGSTOP)
        try:
            yield
        finally:
            _signal(pid, signal.SIGCONT)

    def strays(self):
        """PIDs of live processes that no one here started and whose parent has ended: daemons that something
        started in the session has left behind (this process reaps the session's orphans, so they come here)."""
        started = {process.pid for _, process in self._processes}
        return [pid for pid in _children_of(os.getpid()) if pid not in started and _is_alive(pid)]

    # -- sound ----------------------------------------------------------------------------------------------------

    def start_sound_server(self):
        """Starts a sound server whose one output is a null sink, at the place in the runtime folder where a
        desktop's clients look for it; returns a SoundServer. The server is PulseAudio or, where that is not
        installed, PipeWire with its PulseAudio-compatible server, as on a desktop whose sound goes through
        PipeWire (the two cannot be installed together). Skips the test (unittest.SkipTest, naming the package)
        where neither is there."""
        if shutil.which("pulseaudio") is not None:
            return self._start_pulseaudio()
        if all(shutil.which(program) for program in PIPEWIRE_PROGRAMS):
            return self._start_pipewire()
        raise unittest.SkipTest(f"needs the Debian package {SOUND_SERVER_PACKAGE}, which is not installed")

    def _start_pulseaudio(self):
        socket = os.path.join(self.folder, "runtime", "pulse", "native")
        os.mkdir(os.path.dirname(socket), 0o700)
        process = self.start_process("pulseaudio", [
            "pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit",
            f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1",
            "--load=module-null-sink sink_name=session_sink"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self._pactl("info") is not None, "the sound server to answer")
        return SoundServer(process, "session_sink.monitor")

    def _start_pipewire(self):
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        process = self.start_process("pipewire", ["pipewire"], **quiet)
        core = os.path.join(self.folder, "runtime", "pipewire-0")
        wait_for(lambda: self._check_running() or os.path.exists(core), "PipeWire's socket")
        # The session manager links streams to the sink; the PulseAudio-compatible server makes the sink.
        # Its Bluetooth monitor needs a login manager's seats, which a container or chroot has none of, and
        # without them the session manager exits: the session has no Bluetooth, so it is left out (a file of
        # the same name in the user's configuration replaces the system's).
        bluetooth = os.path.join(self.folder, "home", ".config", "wireplumber", "bluetooth.lua.d")
        os.makedirs(bluetooth, exist_ok=True)
        with open(os.path.join(bluetooth, "90-enable-all.lua"), "w", encoding="utf-8") as lua:
            lua.write("-- no Bluetooth in a test session\n")
        self.start_process("wireplumber", ["wireplumber"], **quiet)
        self.start_process("pipewire-pulse", ["pipewire-pulse"], **quiet)
        wait_for(lambda: self._pactl("info") is not None, "PipeWire's PulseAudio-compatible server to answer")
        wait_for(lambda: self._pactl("load-module", "module-null-sink", "sink_name=session_sink") is not None,
                 "a null sink in PipeWire")
        wait_for(lambda: self._pactl("set-default-sink", "session_sink") is not None
                 and "session_sink" in (self._pactl("get-default-sink") or ""), "the null sink to be the default")
        return SoundServer(process, "session_sink.monitor")

    def _pactl(self, *arguments):
        self._check_running()
        answer = subprocess.run(["pactl", *arguments], capture_output=True, text=True,
                                timeout=STOP_TIMEOUT_SECONDS, check=False)
        return answer.stdout if answer.returncode == 0 else None

    def record_sound(self, server):
        """Starts recording the SoundServer's monitor (mono, 16 bits); returns a SoundRecording, once the server
        sends to it."""
        path = os.path.join(self.folder, f"recording-{len(self._processes)}.raw")
        with open(path, "wb") as output:
            self.start_process("parec", ["parec", "--latency-msec=20", "--raw", "--format=s16le", "--rate=44100",
                                         "--channels=1", f"--device={server.monitor}"], stdout=output)
        wait_for(lambda: (self._pactl("list", "short", "source-outputs") or "").strip(),
                 "the recorder to be connected to the sound server")
        return SoundRecording(path)

    # -- the desktop's language -------------------------------------------------------------------------------------

    def locale_environment(self, name):
        """The environment of a desktop in the locale `name` ("ja_JP.UTF-8"), to give to the processes that are to
        run in it: LANG, and LOCPATH naming a folder of the session's where the locale is compiled from the sources
        of Debian's locales package, so that it need not be installed on the machine."""
        folder = os.path.join(self.folder, "locales")
        if not os.path.isdir(os.path.join(folder, name)):
            language, charmap = name.split(".")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["localedef", "-i", language, "-f", charmap, os.path.join(folder, name)], check=True,
                           timeout=START_TIMEOUT_SECONDS)
        return {"LANG": name, "LOCPATH": folder}

    # -- the game -------------------------------------------------------------------------------------------------

    def start_game(self, executable, environment=None, arguments=(), **popen_arguments):
        """Starts the game on the session's display with its accessibility bridge on; returns its Popen. The other
        arguments go to subprocess.Popen."""
        game_environment = dict(QT_IN_SESSION)
        game_environment.update(environment or {})
        return self.start_process("selvarin", [executable, *arguments], game_environment, **popen_arguments)

    def wait_for_x_window(self, process, timeout=START_TIMEOUT_SECONDS):
        """The X window id (an int) of the process's first viewable top-level window, once it is mapped."""
        def find():
            self._check_running()
            answer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                    capture_output=True, text=True, timeout=STOP_TIMEOUT_SECONDS, check=False)
            windows = answer.stdout.split()
            return int(windows[0]) if windows else None
        return wait_for(find, f"a window of PID {process.pid} to be shown", timeout)

    def accessible_application(self, process, timeout=START_TIMEOUT_SECONDS):
        """The process's application on the accessibility bus (a pyatspi Accessible), once it has a window."""
        import pyatspi  # only now: libatspi keeps the bus it first finds, which must be this session's

        def find():
            self._check_running()
            desktop = pyatspi.Registry.getDesktop(0)
            for application in desktop:
                if application is not None and application.get_process_id() == process.pid \
                        and application.childCount > 0:
                    return application
            return None
        return wait_for(find, f"PID {process.pid} on the accessibility bus with a window", timeout)


class SoundRecording:
    """What a recorder started by DesktopSession.record_sound has written so far: RATE samples a second, mono."""

    RATE = 44100

    def __init__(self, path):
        self.path = path

    def length(self):
        """How many samples have been recorded so far: the sound server's own clock, which runs on while this
        process or the game is slow, and stands while the server is stopped."""
        return os.path.getsize(self.path) // 2

    def peak(self, start=0):
        """The largest amplitude recorded so far from sample `start` on, as a fraction of full scale (0 for
        silence)."""
        with open(self.path, "rb") as recorded:
            recorded.seek(start * 2)
            data = recorded.read()
        samples = array.array("h")
        samples.frombytes(data[:len(data) // 2 * 2])
        return max((abs(sample) for sample in samples), default=0) / 32768


class SharedSessionTestCase(unittest.TestCase):
    """A test class whose cases share one desktop session, with the accessibility bus and, once a case asks for it,
    a sound server and its recording: each case starts its game and helpers with start_game and start_process,
    which end them by PID when the case ends, passed or failed. The session is this test process's one session."""

    session = None
    _sound = None

    @classmethod
    def setUpClass(cls):
        cls.session = cls.enterClassContext(DesktopSession())
        cls.session.start_accessibility_bus()

    @classmethod
    def tearDownClass(cls):
        cls._sound = None

    def sound(self):
        """The session's SoundServer and a SoundRecording of it, started at the first call; skips the case (naming
        the package) where no sound server is installed. The recording spans the cases: a case reads it from the
        length it had before the sound it listens for."""
        cls = type(self)
        if cls._sound is None:
            server = self.session.start_sound_server()
            cls._sound = (server, self.session.record_sound(server))
        return cls._sound

    def start_game(self, executable, environment=None, **popen_arguments):
        """DesktopSession.start_game, ended with the case."""
        return self.end_with_the_case(self.session.start_game(executable, environment, **popen_arguments))

    def start_process(self, name, argv, environment=None, **popen_arguments):
        """DesktopSession.start_process, ended with the case."""
        return self.end_with_the_case(self.session.start_process(name, argv, environment, **popen_arguments))

    def end_with_the_case(self, process):
        """Ends `process`, started in the session, by its PID when the case ends; returns it."""
        self.addCleanup(self._end_unless_ended, process)
        return process

    def _end_unless_ended(self, process):
        # The case may have ended it itself, with DesktopSession.end_process.
        if any(started is process for _, started in self.session._processes):
            self.session.end_process(process)


def run_shared_session_cases():
    """unittest's main for a script of SharedSessionTestCase cases, whose test is one for ctest: exits with 77 (the
    test's SKIP_RETURN_CODE) where every case was skipped, and not where some passed and others were skipped."""
    result = unittest.main(verbosity=2, exit=False).result
    if result.wasSuccessful() and result.testsRun and len(result.skipped) == result.testsRun:
        sys.exit(SKIPPED_STATUS)
    sys.exit(0 if result.wasSuccessful() else 1)


SKIPPED_STATUS = 77
