#!/usr/bin/env python3
"""A long paste at the prompt of build/plindor on a pseudo-terminal, with and without NO_COLOR:
the time from the first byte of the paste to the refusal or answer and the next prompt.
A terminal sends a paste between the bracketed-paste marks when the program has asked for
them; the marks are sent here only then, as a terminal would."""
import os
import pty
import select
import sys
import time

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/plindor"
LENGTHS = [int(n) for n in sys.argv[2:]] or [100_000]
PROMPT = "式を入力しなさい。? ".encode()
PASTE_ON = b"\x1b[?2004h"
LIMIT_S = 600


def paste_time(length, no_colour):
    env = {"TERM": "xterm", "LC_ALL": "C.UTF-8", "INPUTRC": "/dev/null", "PATH": "/usr/bin:/bin"}
    if no_colour:
        env["NO_COLOR"] = "1"
    pid, master = pty.fork()
    if pid == 0:
        os.execve(BINARY, [BINARY], env)
    # Never blocked writing while the program is blocked writing its echo back.
    os.set_blocking(master, False)
    out = bytearray()

    def read_some(timeout):
        ready, _, _ = select.select([master], [], [], timeout)
        if ready:
            try:
                out.extend(os.read(master, 1 << 16))
            except BlockingIOError:
                pass

    deadline = time.monotonic() + 10
    while not out.endswith(PROMPT) and time.monotonic() < deadline:
        read_some(0.05)
    bracketed = PASTE_ON in out
    # A pasted expression the drill answers at once: blanks are skipped, and no pause waits.
    text = b"x" * length
    data = (b"\x1b[200~" + text + b"\x1b[201~" if bracketed else text) + b"\r"
    mark = len(out)
    start = time.monotonic()
    while data:
        read_some(0)
        _, writable, _ = select.select([], [master], [], 0.05)
        if writable:
            try:
                data = data[os.write(master, data[:4096]):]
            except BlockingIOError:
                pass
    # The refusal of the pasted line ends with the verdict and the next prompt.
    deadline = start + LIMIT_S
    while time.monotonic() < deadline:
        read_some(0.05)
        if out.endswith(PROMPT) and out.find("できません。".encode(), mark) >= 0:
            break
    elapsed = time.monotonic() - start
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    return elapsed, bracketed


for length in LENGTHS:
    for no_colour in (False, True):
        seconds, bracketed = paste_time(length, no_colour)
        print(f"{length:>9,} characters  {'NO_COLOR=1' if no_colour else 'colour    '}  "
              f"bracketed paste {'on ' if bracketed else 'off'}  {seconds:7.2f} s")
