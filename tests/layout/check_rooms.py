#!/usr/bin/env python3
"""The rooms of the source tree and the arrows between them.

Every source file of a room may include, by quoted path, only headers of the
rooms listed for it below; every quoted include names its room (a generated
header aside); the core rooms include no Qt, and the analysis and the
validation neither read nor write anything (the programs hand them what
they compute on and print what they give). Run with the source root, it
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
# Computation only: no stream, file or file-system query; what they need of
# the machine reaches them as data or through an interface the program fills.
WITHOUT_IO = {"analysis", "validation", "facts"}
IO_HEADERS = re.compile(r"^\s*#\s*include\s+<(iostream|fstream|cstdio|stdio\.h|unistd\.h|windows\.h)>",
                        re.M)
IO_CALLS = re.compile(r"\b(std::(cout|cerr|clog|cin|ostream|istream|ifstream|ofstream|fstream)\b|"
                      r"fopen\s*\(|(fs|filesystem)::(exists|is_directory|is_regular_file|status|"
                      r"directory_iterator|equivalent|weakly_canonical|canonical|file_size)\b)")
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
            if room in WITHOUT_IO:
                for included in IO_HEADERS.findall(text):
                    yield f"{where}: <{included}> is input or output in {room}"
                for call in IO_CALLS.finditer(text):
                    yield f"{where}: {call.group(0).strip('( ')} is input or output in {room}"
    # The programs' link lines too: the analysis and the validation link no
    # catalogue and no host access; quarnel-report links nothing of cli.
    for room in sorted(WITHOUT_IO):
        cmake = root / room / "CMakeLists.txt"
        if cmake.is_file():
            for linked in re.findall(r"\bquarnel_(message_catalogue|host)\b",
                                     cmake.read_text(encoding="utf-8")):
                yield f"{room}/CMakeLists.txt: {room} links quarnel_{linked}"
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
