#!/usr/bin/env python3
"""Which folder may include which.

app/ holds the application object and what it owns; window/ the main window
and its chrome; every other folder (runner/, pages/, the capability folders)
stands below both. A lower folder reaches up only where the program's design
does: the shared helpers of app/ (App, the settings store and its file helpers,
matchOnce) and, for the pages and capabilities, the main window's accessors and
the icons. The core library (the files listed in CORE_SOURCES) includes no
widget or GUI header, of Qt or of the program.

usage: check_includes.py ROOT CORE_SOURCES WIDGET_SOURCES QT_WIDGETS_DIR QT_GUI_DIR
       check_includes.py --planted ROOT CORE_SOURCES WIDGET_SOURCES QT_WIDGETS_DIR QT_GUI_DIR
The second form checks the check: a copy of the tree with one upward include
and one widget header in the core planted must fail, each for its reason.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from source_tree import planted_argv
from source_tree import sources as tree_sources

SHARED_APP = {"app/App.h", "app/Settings.h", "app/SettingsProbe.h", "app/FileHelpers.h", "app/MatchOnce.h"}
WINDOW_ACCESSORS = {"window/UIMainWindow.h", "window/Icons.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SKIP = ("tests/", "bench/", "build/", "build-", ".git/", "resources/")


def sources(root):
    return tree_sources(root, SKIP)


def read_list(path):
    with open(path) as f:
        return {line.strip() for line in f if line.strip()}


def relative(path, root):
    path = path.strip()
    return os.path.relpath(path, root) if os.path.isabs(path) else path


def problems(root, core, widgets, qt_widgets, qt_gui):
    found = []
    widget_headers = {f for f in widgets if f.endswith(".h")}
    for path in sorted(sources(root)):
        top = path.split("/")[0]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for kind, header in INCLUDE.findall(text):
            if kind == '"':
                target = header.split("/")[0]
                if target == "app" and top != "app" and header not in SHARED_APP:
                    found.append(f"{path}: includes {header}, above its folder")
                if target == "window" and top not in ("app", "window") and header not in WINDOW_ACCESSORS:
                    found.append(f"{path}: includes {header}, above its folder")
                if path in core and header in widget_headers:
                    found.append(f"{path}: a core file includes the widget header {header}")
            elif path in core:
                name = header.split("/")[-1]
                if header.startswith(("QtWidgets/", "QtGui/")) or os.path.exists(os.path.join(qt_widgets, name)) \
                        or os.path.exists(os.path.join(qt_gui, name)):
                    found.append(f"{path}: a core file includes <{header}>")
    return found


def main(argv):
    planted, argv = planted_argv(argv)
    if len(argv) != 5:
        print(__doc__)
        return 2
    root, core_list, widget_list, qt_widgets, qt_gui = argv
    core = {relative(p, root) for p in read_list(core_list)}
    widgets = {relative(p, root) for p in read_list(widget_list)}
    if not planted:
        found = problems(root, core, widgets, qt_widgets, qt_gui)
        for line in found:
            print(line)
        print(f"{len(found)} include(s) out of place" if found else "every include stands where it may")
        return 1 if found else 0
    plants = [
        ("runner/VCPKGProcess.cpp", '#include "window/UIMainCaption.h"\n', "above its folder"),
        ("runner/VCPKGProcess.cpp", "#include <QWidget>\n", "a core file includes <QWidget>"),
        ("pages/UITripletList.cpp", '#include "app/Look.h"\n', "above its folder"),
        ("details/DetailsController.cpp", '#include "details/UIPackageDetails.h"\n', "widget header"),
    ]
    for file, line, reason in plants:
        with tempfile.TemporaryDirectory() as copy:
            for path in sources(root):
                os.makedirs(os.path.join(copy, os.path.dirname(path)), exist_ok=True)
                shutil.copyfile(os.path.join(root, path), os.path.join(copy, path))
            with open(os.path.join(copy, file), "a") as f:
                f.write(line)
            found = problems(copy, core, widgets, qt_widgets, qt_gui)
            if not any(file in p and reason in p for p in found):
                print(f"planted {line.strip()} in {file}: not found ({found})")
                return 1
            print(f"planted {line.strip()} in {file}: found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
