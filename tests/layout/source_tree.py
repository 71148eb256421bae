"""The C++ sources below a folder, as paths relative to it, leaving out the folders that start
with one of skip (relative too, with their trailing slash)."""
import os


def sources(root, skip):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = "" if rel == "." else rel + "/"
        if rel.startswith(skip):
            dirs[:] = []
            continue
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield rel + name


def planted_argv(argv):
    """(planted, the other arguments) of a check's command line: --planted first checks the check."""
    return (True, argv[1:]) if argv[:1] == ["--planted"] else (False, argv)
