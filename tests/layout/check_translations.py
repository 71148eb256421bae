#!/usr/bin/env python3
"""Every text the program's sources hand to translation has a Japanese entry under
the context the code asks with: Class::tr("…") and tr("…") in Class.cpp under Class,
text("…") under the context of the file's own translate("Context", source) helper.

usage: check_translations.py ROOT TS_FILE
"""
import html
import os
import re
import sys

SKIP = ("tests/", "bench/", "build/", "build-", ".git/", "resources/")
LITERALS = re.compile(r'"((?:[^"\\]|\\.)*)"')
CALL = re.compile(r'(\b\w+::)?\b(tr|text)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
ESCAPE = re.compile(r'\\(u[0-9a-fA-F]{4}|.)')


def unescape(literal):
    def one(match):
        code = match.group(1)
        if code.startswith("u") and len(code) == 5:
            return chr(int(code[1:], 16))
        return {"n": "\n", "t": "\t"}.get(code, code)
    return ESCAPE.sub(one, literal)


def entries(ts_path):
    with open(ts_path, encoding="utf-8") as f:
        ts = f.read()
    found = set()
    for context in re.findall(r"<context>(.*?)</context>", ts, re.S):
        name = re.search(r"<name>(.*?)</name>", context).group(1)
        for message in re.findall(r"<message[^>]*>(.*?)</message>", context, re.S):
            source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
            translation = re.search(r"<translation[^>]*>(.*?)</translation>", message, re.S)
            if translation and translation.group(1).strip() and 'type="unfinished"' not in message:
                found.add((name, html.unescape(source)))
    return found


def missing(root, ts_path):
    have = entries(ts_path)
    gaps = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = "" if rel == "." else rel + "/"
        if rel.startswith(SKIP):
            dirs[:] = []
            continue
        for name in sorted(files):
            if not name.endswith(".cpp"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            helper = re.search(r'translate\("(\w+)", source\)', text)
            for owner, kind, literals in CALL.findall(text):
                if kind == "text" and (owner or not helper):
                    continue
                context = helper.group(1) if kind == "text" else (owner[:-2] if owner else name[:-4])
                source = unescape("".join(LITERALS.findall(literals)))
                if (context, source) not in have:
                    gaps.append(f"{rel}{name}: {context}: {source!r}")
    return gaps


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    gaps = missing(argv[0], argv[1])
    for gap in gaps:
        print(gap)
    return 1 if gaps else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
