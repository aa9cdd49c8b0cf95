#!/usr/bin/env python3
"""Whole-program figures for build/plindor: 100,000 piped expressions, the start-up time to
the first prompt on a pseudo-terminal, and the peak memory of the piped run."""
import os
import pty
import select
import statistics
import subprocess
import sys
import tempfile
import time

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/plindor"
PROMPT = "式を入力しなさい。? ".encode()


def time_to_prompt(argv):
    """Median time from fork to the prompt on the screen of a pseudo-terminal."""
    samples = []
    for _ in range(100):
        start = time.perf_counter()
        pid, master = pty.fork()
        if pid == 0:
            os.environ["TERM"] = "xterm"
            os.execv(argv[0], argv)
        seen = b""
        while PROMPT not in seen:
            ready, _, _ = select.select([master], [], [], 5)
            if not ready:
                break
            try:
                seen += os.read(master, 4096)
            except OSError:
                break
        samples.append(time.perf_counter() - start)
        try:
            os.write(master, b"\r")
            while os.read(master, 4096):
                pass
        except OSError:
            pass
        os.close(master)
        os.waitpid(pid, 0)
    return statistics.median(samples)


def main():
    with tempfile.NamedTemporaryFile() as lines, tempfile.NamedTemporaryFile() as report:
        lines.write(b"xx-5x-6\n" * 100_000)
        lines.flush()
        lines.seek(0)
        # GNU time reports the program's own peak: a child of this interpreter would carry
        # the interpreter's memory in its figure.
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, BINARY], stdin=lines,
                       stdout=subprocess.DEVNULL, check=True)
        piped = time.perf_counter() - start
        peak_kib = int(report.read().split()[-1])
    own = time_to_prompt([BINARY])
    baseline = time_to_prompt(["/bin/echo", PROMPT.decode()])
    print(f"100,000 piped expressions: {piped:.2f} s")
    print(f"peak memory of that run: {peak_kib / 1024:.1f} MiB")
    print(f"start-up to the first prompt: {own * 1000:.2f} ms "
          f"({(own - baseline) * 1000:.2f} ms above /bin/echo printing the prompt, {baseline * 1000:.2f} ms)")


if __name__ == "__main__":
    main()
