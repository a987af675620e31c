# A braille display for a desktop session: brltty driving a 40-cell display that this process plays, through brltty's
# virtual display driver.
"""A 40-cell braille display in a DesktopSession, as a screen reader's user has one.

    display = BrailleDisplay(session)          # brltty started, its virtual display connected; skips without brltty
    orca_environment = display.client_environment   # BRLAPI_HOST: where a BrlAPI client (Orca) finds this brltty
    text = display.read_message(message, "what")     # a flashed message, read window by window
    display.wait_for_window(predicate, "what")  # the next window whose text satisfies the predicate
    display.shown                               # the text of every window brltty showed so far, in order

brltty's virtual driver (`vr`) speaks a line protocol over a socket: the display sends "cells 40" to give its size
and may send brltty commands (FWINRT pans right); brltty sends `Visual "text"` for the characters of each new window
and `Braille "dots"` for its cells, each only when it changed. brltty here connects, as the driver's client, to a
socket that this process listens on, has no screen of its own (`-x no`), and serves BrlAPI on a local socket named by
a number, so that a client in the session (Orca) writes to this display and not to the machine's own brltty.
"""

import os
import re
import select
import shutil
import socket
import subprocess
import unittest

from desktop_session import wait_for

PACKAGE = "brltty"
CELLS = 40
# brltty's BrlAPI sockets are named by number in this folder (Debian's build); a number free there is this
# session's.
BRLAPI_FOLDER = "/var/lib/BrlAPI"
# A window comes within this of the command or event that made it, also on a loaded machine.
WINDOW_TIMEOUT_SECONDS = 20
VISUAL_LINE = re.compile(r'^Visual "(.*)"$')
ESCAPE = re.compile(r'\\(X[0-9A-Fa-f]{2}|.)')


def unescape(text):
    """The characters of a string of the virtual driver's protocol: backslash escapes a backslash or a double quote,
    \\Xhh gives a character by its code."""
    return ESCAPE.sub(lambda match: chr(int(match[1][1:], 16)) if len(match[1]) == 3 else match[1], text)


def merge_window(text, window):
    """`text` read so far followed by the next window after a pan. Orca pans by whole words: the next window starts
    at the start of the word that the last one cut, or right after it; so it overlaps the text read so far by the
    longest tail of it that begins a word and begins the window."""
    for overlap in range(min(len(text), len(window)), -1, -1):
        start = len(text) - overlap
        if text[start:] == window[:overlap] and (start == 0 or text[start - 1].isspace()):
            return text[:start] + window
    return text + window


class BrailleDisplay:
    """See the module's description."""

    def __init__(self, session):
        if shutil.which("brltty") is None:
            raise unittest.SkipTest(f"needs the Debian package {PACKAGE}, which is not installed")
        self.shown = []
        self.read = 0
        self._received = b""
        folder = os.path.join(session.folder, "brltty")
        os.makedirs(folder)
        path = os.path.join(folder, "display")
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        listener.listen(1)
        self.api_number = self._free_api_number()
        self.log = open(os.path.join(folder, "log"), "w+", encoding="utf-8")
        self.process = session.start_process("brltty", [
            "brltty", "--no-daemon", "--standard-error", "--log-level=info",
            "--braille-driver=vr", f"--braille-device=client:{path}", "--screen-driver=no", "--speech-driver=no",
            f"--api-parameters=auth=none,host=:{self.api_number}",
            "--configuration-file=/dev/null", "--preferences-file=/dev/null", f"--pid-file={folder}/pid",
            f"--writable-directory={folder}", f"--updatable-directory={folder}"],
            stdout=self.log, stderr=subprocess.STDOUT)
        try:
            wait_for(lambda: self._check_running() or select.select([listener], [], [], 0)[0],
                     "brltty to connect to the braille display")
            self.connection, _ = listener.accept()
        finally:
            listener.close()
        self.connection.setblocking(False)
        self.connection.sendall(f"cells {CELLS}\n".encode())
        wait_for(lambda: self._take_lines() or self.shown, "brltty's first window on the braille display")
        wait_for(lambda: self._check_running() or os.path.exists(os.path.join(BRLAPI_FOLDER, str(self.api_number))),
                 "brltty's BrlAPI socket")
        self.client_environment = {"BRLAPI_HOST": f":{self.api_number}"}

    @staticmethod
    def _free_api_number():
        # Apart from the machine's own brltty (number 0) and from another session's.
        number = 100 + os.getpid() % 10000
        while os.path.exists(os.path.join(BRLAPI_FOLDER, str(number))):
            number += 1
        return number

    def _check_running(self):
        if self.process.poll() is not None:
            self.log.seek(0)
            raise AssertionError(f"brltty ended with status {self.process.returncode}: {self.log.read()[-2000:]}")
        return False

    def _take_lines(self):
        """Reads what brltty sent; returns how many new windows it showed."""
        self._check_running()
        before = len(self.shown)
        while True:
            try:
                chunk = self.connection.recv(65536)
            except BlockingIOError:
                break
            if not chunk:
                raise AssertionError("brltty closed the braille display's connection")
            self._received += chunk
        *lines, self._received = self._received.split(b"\n")
        for line in lines:
            match = VISUAL_LINE.match(line.decode("utf-8", errors="replace").rstrip("\r"))
            if match:
                self.shown.append(unescape(match[1]))
        return len(self.shown) - before

    def wait_for_window(self, predicate, what, timeout=WINDOW_TIMEOUT_SECONDS):
        """Waits until a window that brltty showed after the last one this returned satisfies `predicate(text)`;
        returns its text. The windows are taken in the order brltty showed them, each once."""
        def shown():
            self._take_lines()
            while self.read < len(self.shown):
                self.read += 1
                if predicate(self.shown[self.read - 1]):
                    return self.shown[self.read - 1]
            return None
        try:
            return wait_for(shown, what, timeout)
        except TimeoutError:
            print(f"the braille display showed {self.shown[-10:]} while the test waited for {what}")
            raise

    def read_message(self, message, what):
        """Waits until the display shows the first window of `message`, then pans right with the display's own
        command, as its user does, window by window until as much text as `message` has been shown. Returns the text
        read, its trailing blanks taken off: `message` where the display showed it whole."""
        text = self.wait_for_window(lambda window: window.rstrip() == message[:CELLS].rstrip(),
                                    f"{what} on the braille display: {message!r}")
        while len(text.rstrip()) < len(message):
            self.connection.sendall(b"FWINRT\n")
            window = self.wait_for_window(lambda _: True, f"the next window of {what} after a pan right")
            text = merge_window(text, window)
        return text.rstrip()
