#!/usr/bin/env python3
"""The rooms of the source tree and the arrows between them.

Every source file of a room may include, by quoted path, only headers of the
rooms listed for it below; every quoted include names its room (a generated
header aside); the core rooms include no Qt. Run with the source root, it
lists each include that breaks these rules and fails if there is one.
"""
import pathlib
import re
import sys

# What each room may include (besides itself). docs/architecture.md draws
# the same table.
MAY_USE = {
    "calc": set(),
    "messages": {"calc"},
    "case": {"calc"},
    "analysis": {"calc"},
    "validation": {"analysis", "case", "calc"},
    "facts": {"analysis", "case", "calc"},
    "host": {"messages", "calc"},
    "cli": {"facts", "analysis", "validation", "case", "host", "messages", "calc"},
    "desktop": set(),
    "dial": {"calc"},
    "page": {"dial", "desktop", "facts", "analysis", "validation", "case", "host", "messages", "calc"},
    "report": {"page", "dial", "desktop", "facts", "analysis", "validation", "case", "host", "messages",
               "calc"},
    "ui": {"dial", "desktop", "calc"},
    "app": {"ui", "dial", "desktop", "calc"},
    "informe": {"page", "dial", "desktop", "facts", "analysis", "validation", "case", "host", "messages",
                "calc"},
}
# Plain C++ shared by every program: no Qt.
WITHOUT_QT = {"calc", "messages", "case", "analysis", "validation", "facts", "host", "cli"}
# Headers made by the build, named without a room.
GENERATED = re.compile(r"^(ui_\w+\.h|Build(Revision|Tools)\.h|\w+_autogen/.*)$")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED_QT = re.compile(r"^\s*#\s*include\s+<(Q\w+|Qt\w*/[^>]+)>", re.M)
SOURCES = (".h", ".cpp", ".c", ".in")


def breaks(root: pathlib.Path):
    for room, allowed in MAY_USE.items():
        folder = root / room
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8")
            where = path.relative_to(root)
            for included in QUOTED.findall(text):
                first = included.split("/", 1)[0]
                if GENERATED.match(included):
                    continue
                if "/" not in included or first not in MAY_USE:
                    yield f"{where}: \"{included}\" does not name its room"
                elif first != room and first not in allowed:
                    yield f"{where}: \"{included}\" goes from {room} to {first}"
            if room in WITHOUT_QT:
                for included in ANGLED_QT.findall(text):
                    yield f"{where}: <{included}> is Qt in {room}"
    # The programs' link lines too: quarnel-report links nothing of cli.
    report_cmake = root / "report" / "CMakeLists.txt"
    if report_cmake.is_file() and re.search(r"\bquarnel_(cli|case_opening|ui)\b",
                                            report_cmake.read_text(encoding="utf-8")):
        yield "report/CMakeLists.txt: quarnel-report links a library of another program"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = list(breaks(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
