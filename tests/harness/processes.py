"""Starting the tests' own processes and ending them again by process id, each with the process
group it leads and every descendant it left behind."""

import os
import signal
import subprocess

from harness.waiting import HarnessError, read_line


def spawn(argv, env=None, cwd=None, log=None, pass_fds=()):
    """Starts a process that leads a process group of its own, its output going to `log` (an
    open file) or nowhere."""
    output = log if log is not None else subprocess.DEVNULL
    return subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=output,
                            stderr=subprocess.STDOUT, pass_fds=pass_fds, start_new_session=True)


def descendants(pids):
    """Every live descendant of the given processes, read from /proc."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            parents[int(entry)] = int(fields[1])
        except (OSError, IndexError, ValueError):
            continue
    found, frontier = set(), set(pids)
    while frontier:
        frontier = {pid for pid, parent in parents.items() if parent in frontier} - found
        found |= frontier
    return found


def end_group(process, grace=2):
    """Ends a process started by `spawn` and its process group: SIGTERM, then SIGKILL after
    `grace` seconds."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout=grace)


def end_all(processes):
    """Ends the given processes (newest last in the list, ended first), their groups, and every
    descendant that left its group."""
    left_behind = descendants([process.pid for process in processes])
    for process in reversed(processes):
        end_group(process)
    for pid in left_behind:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def start_xvfb(width, height, log=None, timeout=10):
    """An X server of the caller's own: (its process, its display name such as ":5"). The server
    picks a free display itself and names it on a pipe (-displayfd)."""
    read, write = os.pipe()
    try:
        process = spawn(["Xvfb", "-displayfd", str(write), "-screen", "0",
                         f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                        log=log, pass_fds=(write,))
        os.close(write)
        write = None
        try:
            number = read_line(read, timeout, "the X server's display number")
        except HarnessError:
            end_group(process)
            raise
    finally:
        if write is not None:
            os.close(write)
        os.close(read)
    return process, f":{number}"
