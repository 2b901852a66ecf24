#!/usr/bin/env python3
"""Checks the links between the project's Markdown pages: every relative link
and picture of README.md and of the pages under docs/ leads to a file that
exists, a link with "#name" to a heading of that page (named as GitHub names
its headings), and every page under docs/ is reachable from README.md, so
that nothing the README hands on to docs/ is left where no one finds it.

Usage: links.py SOURCE_ROOT
"""

import os
import re
import sys
from urllib.parse import unquote

LINK = re.compile(r"!?\[(?:[^\]\[]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
FENCE = re.compile(r"^\s*```")


def prose_lines(text):
    """The lines outside fenced code blocks, with inline code blanked out."""
    inside = False
    for number, line in enumerate(text.split("\n"), 1):
        if FENCE.match(line):
            inside = not inside
            continue
        if not inside:
            yield number, re.sub(r"`[^`]*`", "``", line)


def heading_names(path):
    """The anchors GitHub gives the headings of a page: the heading's text in
    lower case, without punctuation other than "-" and "_", each blank a
    "-"; a repeated one gets "-1", "-2"…"""
    names, seen = set(), {}
    with open(path, encoding="utf-8") as source:
        for _, line in prose_lines(source.read()):
            match = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
            if not match:
                continue
            text = re.sub(r"`([^`]*)`", r"\1", match.group(1))
            text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
            name = re.sub(r"[^\w\- ]", "", text.lower()).replace(" ", "-")
            count = seen.get(name, 0)
            seen[name] = count + 1
            names.add(name if count == 0 else f"{name}-{count}")
    return names


def links_of(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    for number, line in prose_lines(text):
        for match in LINK.finditer(line):
            yield number, match.group(1)


def main():
    root = os.path.abspath(sys.argv[1])
    readme = os.path.join(root, "README.md")
    pages = [readme]
    for folder, _, files in os.walk(os.path.join(root, "docs")):
        pages += [os.path.join(folder, name) for name in sorted(files) if name.endswith(".md")]

    problems, links, reached = [], 0, {readme}
    graph = {}
    for page in pages:
        graph[page] = set()
        for number, target in links_of(page):
            if re.match(r"^[a-z]+:", target):  # http:, https:, mailto:
                continue
            links += 1
            where = f"{os.path.relpath(page, root)}:{number}"
            file_part, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(os.path.dirname(page), unquote(file_part))) if file_part else page
            if not os.path.exists(linked):
                problems.append(f"{where}: {target}: no such file")
                continue
            if linked.endswith(".md"):
                graph[page].add(linked)
                if anchor and unquote(anchor) not in heading_names(linked):
                    problems.append(f"{where}: {target}: no heading '{anchor}' in {os.path.relpath(linked, root)}")

    todo = [readme]
    while todo:
        for linked in graph.get(todo.pop(), ()):
            if linked not in reached:
                reached.add(linked)
                todo.append(linked)
    for page in pages:
        if page not in reached:
            problems.append(f"{os.path.relpath(page, root)}: no link leads to it from README.md")

    for problem in problems:
        print(problem)
    print(f"{len(pages)} pages, {links} links, {len(problems)} problems")
    return 1 if problems or links == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
