#!/usr/bin/env python3
"""Renders a Markdown page of the manual into one self-contained HTML file:
the pictures are put inside it (data: addresses) and its style is its own, so
that the file opens in any browser on Windows or Linux, copied anywhere,
without a network or other files. Headings get the names GitHub gives them,
so the page's links to its own headings work in both.

Usage: render-manual.py PAGE.md OUTPUT.html
Needs Python-Markdown (Debian: python3-markdown).
"""

import base64
import html
import mimetypes
import os
import re
import sys

import markdown

STYLE = """
body { font-family: "Segoe UI", "Liberation Sans", Arial, sans-serif; line-height: 1.45;
       max-width: 52em; margin: 2em auto; padding: 0 1em; color: #1a1a1a; }
h1, h2, h3 { color: #0b3d91; line-height: 1.2; }
h2 { border-bottom: 1px solid #c8d6ee; padding-bottom: .2em; margin-top: 2em; }
code, pre { font-family: "Consolas", "Liberation Mono", "DejaVu Sans Mono", monospace; }
pre { background: #f3f6fb; border: 1px solid #d8e1f0; padding: .6em .8em; overflow-x: auto;
      tab-size: 8; font-size: .9em; }
code { background: #f3f6fb; padding: 0 .2em; }
pre code { background: none; padding: 0; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #c8d6ee; padding: .3em .6em; text-align: left; vertical-align: top; }
th { background: #e8eef8; }
img { max-width: 100%; border: 1px solid #c8d6ee; display: block; margin: 1em 0; }
@media print { body { max-width: none; margin: 0; } pre { white-space: pre-wrap; } }
"""


def github_slug(value, separator):
    """The heading's name as GitHub makes it: lower case, punctuation other
    than "-" and "_" left out, each blank a "-"."""
    return re.sub(r"[^\w\- ]", "", value.strip().lower()).replace(" ", separator)


def embed_pictures(body, folder):
    """Puts each picture the page names inside the page."""

    def embedded(match):
        source = html.unescape(match.group(2))
        if re.match(r"^[a-z]+:", source):
            return match.group(0)
        path = os.path.join(folder, source)
        if not os.path.isfile(path):
            raise SystemExit(f"render-manual: the picture {source} is missing ({path})")
        kind = mimetypes.guess_type(path)[0] or "application/octet-stream"
        with open(path, "rb") as picture:
            data = base64.b64encode(picture.read()).decode("ascii")
        return f'{match.group(1)}data:{kind};base64,{data}{match.group(3)}'

    return re.sub(r'(<img [^>]*src=")([^"]*)(")', embedded, body)


def main():
    page, output = sys.argv[1], sys.argv[2]
    with open(page, encoding="utf-8") as source:
        text = source.read()
    title_match = re.search(r"^# (.+)$", text, re.MULTILINE)
    title = title_match.group(1).strip() if title_match else os.path.basename(page)
    body = markdown.markdown(
        text,
        extensions=["tables", "fenced_code", "toc"],
        extension_configs={"toc": {"slugify": github_slug}},
        output_format="html5")
    body = embed_pictures(body, os.path.dirname(os.path.abspath(page)))
    document = (
        "<!DOCTYPE html>\n"
        '<html lang="es">\n<head>\n<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(title)}</title>\n<style>{STYLE}</style>\n</head>\n"
        f"<body>\n{body}\n</body>\n</html>\n")
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    # Written whole under another name first, so that a failed run leaves no
    # half-written manual behind.
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8") as target:
        target.write(document)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
