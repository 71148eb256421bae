#!/usr/bin/env python3
"""The README as a front door and the user guide behind it.

README.md has at most 150 lines and shows a picture; docs/index.md links every guide page; every guide page
shows at least one picture, each of which exists and is one tests/guide/GuidePictures.cpp saves (so that
./scripts/guide-pictures makes it); every relative link in them leads to a file that exists.

usage: check_docs.py ROOT
"""
import os
import re
import sys

LINK = re.compile(r"\]\(([^)#\s]+)(#[^)]*)?\)")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)\)")
NOT_GUIDE = {"index.md", "development.md"}


def problems(root):
    found = []
    readme = os.path.join(root, "README.md")
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    lines = text.count("\n")
    if lines > 150:
        found.append(f"README.md: {lines} lines, more than 150")
    if not PICTURE.search(text):
        found.append("README.md: no picture")
    docs = os.path.join(root, "docs")
    with open(os.path.join(root, "tests", "guide", "GuidePictures.cpp"), encoding="utf-8") as f:
        made = set(re.findall(r'"/?([a-z0-9-]+)(?:\.png)?"', f.read()))
    pages = sorted(n for n in os.listdir(docs) if n.endswith(".md"))
    with open(os.path.join(docs, "index.md"), encoding="utf-8") as f:
        index_links = {m.group(1) for m in LINK.finditer(f.read())}
    for page in pages:
        if page not in NOT_GUIDE and page not in index_links:
            found.append(f"docs/{page}: not reached from docs/index.md")
    for path in [readme] + [os.path.join(docs, p) for p in pages]:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        name = os.path.relpath(path, root)
        for m in LINK.finditer(text):
            target = m.group(1)
            if "://" in target or target.startswith("mailto:"):
                continue
            if not os.path.exists(os.path.normpath(os.path.join(os.path.dirname(path), target))):
                found.append(f"{name}: links to {target}, which does not exist")
        if os.path.basename(path) in NOT_GUIDE or path == readme:
            continue
        pictures = PICTURE.findall(text)
        if not pictures:
            found.append(f"{name}: no picture")
        for picture in pictures:
            stem = os.path.splitext(os.path.basename(picture))[0]
            if stem not in made:
                found.append(f"{name}: {picture} is not one the guide's picture program makes")
    return found


def main():
    found = problems(sys.argv[1])
    for p in found:
        print(p)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
