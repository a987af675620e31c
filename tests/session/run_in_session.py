#!/usr/bin/python3
# Runs one command inside a private desktop session with a screen reader's bus, as a test of the window that
# needs the toolkit's accessibility bridge to be live; exits with the command's status.
"""Usage: run_in_session.py [--timeout SECONDS] COMMAND [ARGUMENT...]

The command runs on the session's X server with the xcb platform and the accessibility bridge always on, so
that the toolkit describes widgets and sends their events as it does on a desktop with a screen reader.
"""
import argparse
import sys

from desktop_session import QT_IN_SESSION, DesktopSession, wait_for



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    with DesktopSession() as session:
        session.start_accessibility_bus()
        process = session.start_process("test", options.command, QT_IN_SESSION)
        wait_for(lambda: process.poll() is not None, f"{options.command[0]} to finish", options.timeout)
        return process.returncode


if __name__ == "__main__":
    sys.exit(main())
