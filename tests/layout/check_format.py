#!/usr/bin/env python3
"""Every C++ source of the repository is as .clang-format formats it.

usage: check_format.py ROOT CLANG_FORMAT
       check_format.py --planted ROOT CLANG_FORMAT
The second form checks the check: a copy of one source with a line run past the
column limit must fail.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from source_tree import planted_argv
from source_tree import sources as tree_sources

SKIP = ("tests/fixtures/", "build/", "build-", ".git/")




def sources(root):
    return tree_sources(root, SKIP)


def misformatted(root, clang_format):
    found = []
    paths = list(sources(root))
    for i in range(0, len(paths), 50):
        batch = paths[i:i + 50]
        run = subprocess.run([clang_format, "--dry-run", "--Werror", "--style=file"] + batch, cwd=root,
                             capture_output=True, text=True)
        if run.returncode != 0:
            found += sorted({line.split(":")[0] for line in run.stderr.splitlines() if ": error:" in line})
    return found


def main(argv):
    planted, argv = planted_argv(argv)
    if len(argv) != 2:
        print(__doc__)
        return 2
    root, clang_format = argv
    if not planted:
        found = misformatted(root, clang_format)
        for path in found:
            print(f"{path}: not as .clang-format formats it (run clang-format -i {path})")
        print(f"{len(found)} file(s) misformatted" if found else "every source is formatted")
        return 1 if found else 0
    with tempfile.TemporaryDirectory() as copy:
        shutil.copyfile(os.path.join(root, ".clang-format"), os.path.join(copy, ".clang-format"))
        os.makedirs(os.path.join(copy, "runner"))
        with open(os.path.join(root, "runner/CommandType.cpp")) as f:
            text = f.read()
        with open(os.path.join(copy, "runner/CommandType.cpp"), "w") as f:
            f.write(text + "int planted(int a,int b){return a+b;}\n")
        found = misformatted(copy, clang_format)
        if found != ["runner/CommandType.cpp"]:
            print(f"planted a misformatted line: not found ({found})")
            return 1
        print("planted a misformatted line: found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
