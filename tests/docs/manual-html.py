#!/usr/bin/env python3
"""Checks that the rendered manual stands alone: it holds every picture its
source names (inside the file, as data: addresses, none left pointing at a
file), every heading of the source is in it, and every link to a heading of
the page leads to one.

Usage: manual-html.py MANUAL.html SOURCE.md
"""

import html
import re
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as page:
        rendered = page.read()
    with open(sys.argv[2], encoding="utf-8") as source:
        text = re.sub(r"```.*?```", "", source.read(), flags=re.DOTALL)

    problems = []
    pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text)
    sources = re.findall(r'<img [^>]*src="([^"]*)"', rendered)
    if len(sources) != len(pictures):
        problems.append(f"{len(pictures)} pictures in the source, {len(sources)} in the page")
    for picture in sources:
        if not re.match(r"^data:image/(png|jpeg);base64,[A-Za-z0-9+/=]{100,}$", picture):
            problems.append(f"a picture not inside the page: {picture[:60]}")

    headings = [h.strip() for h in re.findall(r"^#{1,6} (.+)$", text, re.MULTILINE)]
    shown = [html.unescape(re.sub(r"<[^>]+>", "", h)).strip()
             for h in re.findall(r"<h[1-6][^>]*>(.*?)</h[1-6]>", rendered)]
    for heading in headings:
        if heading.replace("`", "") not in shown:
            problems.append(f"the heading '{heading}' is not in the page")

    names = set(re.findall(r'\sid="([^"]+)"', rendered))
    for target in re.findall(r'href="#([^"]+)"', rendered):
        if html.unescape(target) not in {html.unescape(n) for n in names}:
            problems.append(f"a link to '#{target}', which no heading is named")

    if 'lang="es"' not in rendered:
        problems.append("the page does not say it is in Spanish")
    for problem in problems:
        print(problem)
    print(f"{len(sources)} pictures, {len(headings)} headings, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
