#!/usr/bin/env python3
"""Runs the command examples of a Markdown page and compares what they print
with what the page shows, so that the page stays true to the programs.

An example is a fenced code block whose first line starts with "$ ": each
"$ " line is a command (a line ending in a backslash goes on in the next
one), and the lines after it, up to the next command, are what a terminal
shows: standard output and standard error together, as the program writes
them. Each command runs on a pseudo-terminal, as a user's would, through
/bin/sh, in a folder of its own for the page. "$ echo $?" shows the exit
status of the command before it.

In the lines shown, "…" stands for any text within a line, and a line that
holds only "…" for any number of lines (text that differs between machines,
such as a processor's name or a file's hash).

Any other fenced block that holds a command line of one of the programs is an
error: every example of a program must be checked.

Usage: manual-commands.py PAGE.md PROGRAM_DIR [NAME=VALUE ...]
The programs are found in PROGRAM_DIR; NAME=VALUE sets the environment (the
locale, for one).
"""

import os
import re
import select
import subprocess
import sys
import tempfile

PROGRAMS = ("quarnel-calc",)
ELLIPSIS = "…"


def blocks(text):
    """The fenced code blocks of a Markdown text: (first line number, lines)."""
    found, inside, start, lines, fence = [], False, 0, [], ""
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.strip()
        if not inside and stripped.startswith("```"):
            inside, start, lines, fence = True, number + 1, [], line[: line.index("`")]
        elif inside and stripped == "```":
            found.append((start, lines))
            inside = False
        elif inside:
            # Blocks inside list items are indented as their item.
            lines.append(line[len(fence):] if line.startswith(fence) else line)
    return found


def sessions(lines):
    """The commands of an example with the lines shown after each."""
    result, index = [], 0
    while index < len(lines):
        line = lines[index]
        if not line.startswith("$ "):
            raise ValueError(f"a line before any command: {line!r}")
        command = line[2:]
        while command.endswith("\\") and index + 1 < len(lines):
            index += 1
            command += "\n" + lines[index]
        index += 1
        shown = []
        while index < len(lines) and not lines[index].startswith("$ "):
            shown.append(lines[index])
            index += 1
        result.append((command, shown))
    return result


def run_on_terminal(command, folder, environment):
    """Exit status and what a terminal shows of the command."""
    master, slave = os.openpty()
    process = subprocess.Popen(["/bin/sh", "-c", command], cwd=folder, env=environment,
                               stdin=subprocess.DEVNULL, stdout=slave, stderr=slave)
    os.close(slave)
    output = b""
    while True:
        ready, _, _ = select.select([master], [], [], 60)
        if not ready:
            process.kill()
            raise TimeoutError(f"no output for a minute: {command}")
        try:
            chunk = os.read(master, 65536)
        except OSError:  # the terminal's other end closed
            chunk = b""
        if not chunk:
            break
        output += chunk
    os.close(master)
    status = process.wait()
    text = output.decode("utf-8").replace("\r\n", "\n")
    return status, text


def pattern_of(shown):
    """A regular expression for the lines shown, with the ellipsis rules."""
    parts = []
    for line in shown:
        if line == ELLIPSIS:
            parts.append(r"(?:[^\n]*\n)*?")
        else:
            parts.append("[^\n]*".join(re.escape(piece) for piece in line.split(ELLIPSIS)) + r"\n")
    return re.compile("".join(parts))


def mentions_program(line):
    words = line.strip().split()
    return bool(words) and os.path.basename(words[0].strip('"')).removesuffix(".exe") in PROGRAMS


def main():
    page, program_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    environment = {"PATH": program_dir + os.pathsep + "/usr/bin:/bin", "HOME": "/nonexistent"}
    # The sanitizer build's options (its suppressions) reach the programs.
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            environment[name] = os.environ[name]
    for setting in sys.argv[3:]:
        name, _, value = setting.partition("=")
        environment[name] = value
    with open(page, encoding="utf-8") as source:
        examples = blocks(source.read())

    failures, commands = 0, 0
    with tempfile.TemporaryDirectory() as folder:
        for start, lines in examples:
            if not lines or not lines[0].startswith("$ "):
                unchecked = [line for line in lines if mentions_program(line)]
                if unchecked:
                    print(f"{page}:{start}: a command that is not checked (write it as '$ {unchecked[0].strip()}'"
                          " with what it prints, or leave it in the text)")
                    failures += 1
                continue
            status = None
            for command, shown in sessions(lines):
                commands += 1
                if command == "echo $?":
                    text = f"{status}\n"
                else:
                    status, text = run_on_terminal(command, folder, environment)
                if not pattern_of(shown).fullmatch(text):
                    failures += 1
                    print(f"{page}:{start}: $ {command}\n--- the page shows:")
                    print("\n".join(shown))
                    print("--- the program printed:")
                    print(text, end="")
                    print("---")
    print(f"{commands} commands, {failures} differences")
    return 1 if failures or commands == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
