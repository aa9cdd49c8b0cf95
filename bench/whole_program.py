#!/usr/bin/env python3
"""Whole-program figures for build/plindor against its in-process passes (build/plindor_bench):
a varied batch of 10,000 piped quadratics, the 448-pair case xx+x-8648640, 100,000 piped
expressions, the start-up time to the first prompt on a pseudo-terminal, and the peak memory
of the piped runs."""
import json
import os
import pty
import random
import select
import statistics
import subprocess
import sys
import tempfile
import time

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/plindor"
BENCH = os.path.join(os.path.dirname(BINARY) or ".", "plindor_bench")
PROMPT = "式を入力しなさい。? ".encode()
RUNS = 10
# Whole-program runs in each round: one takes some 25 ms where the in-process timing takes a
# second, so a burst of load from elsewhere can spoil a round's single run.
WHOLE_RUNS = 3


def term(coefficient, power, first):
    """One term of a typed quadratic, as a pupil would type it: no 1 before x, no zero term."""
    if coefficient == 0:
        return ""
    sign = "-" if coefficient < 0 else ("" if first else "+")
    size = abs(coefficient)
    digits = "" if size == 1 and power > 0 else str(size)
    return sign + digits + "x" * power


def quadratic(a, b, c):
    text = term(a, 2, True)
    return text + term(b, 1, not text) + term(c, 0, False)


def varied_batch(count):
    """Factorable products k(x - r)(x - s), with some two-term, square and unfactorable ones."""
    pick = random.Random(12)
    lines = []
    for i in range(count):
        k = pick.choice([1, 1, 1, 1, 2, 3, -1, 6])
        r, s = pick.randint(-60, 60), pick.randint(-60, 60)
        if i % 10 == 9:
            lines.append(quadratic(k, pick.randint(-40, 40), pick.choice([7, 11, 13, 29, 31])))
        else:
            lines.append(quadratic(k, -k * (r + s), k * r * s))
    return "".join(line + "\n" for line in lines).encode()


def piped_run(lines):
    """One run of the program reading the file `lines`, output to /dev/null: the wall time and
    the processor time (user and system; steadier on a shared machine) of the program alone."""
    with open(lines, "rb") as typed:
        start = time.perf_counter()
        child = subprocess.Popen([BINARY], stdin=typed, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            raise RuntimeError(f"{BINARY} failed on {lines}")
        return wall, usage.ru_utime + usage.ru_stime


def peak_memory(lines):
    """The program's peak memory in KiB reading the file `lines`. GNU time gives the program's
    own peak (a child of this interpreter would carry the interpreter's memory in its figure);
    it is a run of its own, as GNU time's own start would count in the program's time."""
    with open(lines, "rb") as typed, tempfile.NamedTemporaryFile() as report:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, BINARY],
                       stdin=typed, stdout=subprocess.DEVNULL, check=True)
        return int(report.read().split()[-1])


def in_process(lines):
    """The wall and processor times of one in-process pass for each line of the file `lines`."""
    out = subprocess.run([BENCH, "--benchmark_filter=^batch$", "--benchmark_format=json"],
                         check=True, capture_output=True,
                         env=dict(os.environ, PLINDOR_BENCH_BATCH=lines))
    (run,) = json.loads(out.stdout)["benchmarks"]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run["real_time"] * scale, run["cpu_time"] * scale


def best_runs(batch, with_passes):
    """The best of RUNS rounds, each WHOLE_RUNS whole-program runs and, `with_passes`, one
    timing of the in-process passes: side by side, so that both meet the same load of a shared
    machine. Times per line; the peak memory."""
    with tempfile.NamedTemporaryFile(suffix=".lines") as lines:
        lines.write(batch)
        lines.flush()
        wholes, passes = [], []
        for _ in range(RUNS):
            wholes += [piped_run(lines.name) for _ in range(WHOLE_RUNS)]
            passes.append(in_process(lines.name) if with_passes else (0, 0))
        peak = peak_memory(lines.name)
    count = batch.count(b"\n")
    best = lambda values: min(values) / count
    return (best(wall for wall, _ in wholes), best(cpu for _, cpu in wholes),
            best(wall for wall, _ in passes), best(cpu for _, cpu in passes), peak)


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


def compare(title, batch):
    wall, cpu, pass_wall, pass_cpu, peak = best_runs(batch, with_passes=True)
    print(f"{title}: whole program {wall * 1e6:.2f} µs per expression "
          f"(processor {cpu * 1e6:.2f} µs), in-process pass {pass_wall * 1e6:.2f} µs "
          f"(processor {pass_cpu * 1e6:.2f} µs), ratio {wall / pass_wall:.2f} "
          f"(processor {cpu / pass_cpu:.2f}); peak memory {peak / 1024:.1f} MiB")


def main():
    compare("10,000 varied quadratics", varied_batch(10_000))
    compare("xx+x-8648640, 1,000 times", b"xx+x-8648640\n" * 1000)
    per_line, _, _, _, peak = best_runs(b"xx-5x-6\n" * 100_000, with_passes=False)
    piped = per_line * 100_000
    print(f"100,000 piped expressions: {piped:.2f} s")
    print(f"peak memory of that run: {peak / 1024:.1f} MiB")
    own = time_to_prompt([BINARY])
    baseline = time_to_prompt(["/bin/echo", PROMPT.decode()])
    print(f"start-up to the first prompt: {own * 1000:.2f} ms "
          f"({(own - baseline) * 1000:.2f} ms above /bin/echo printing the prompt, {baseline * 1000:.2f} ms)")


if __name__ == "__main__":
    main()
