#!/usr/bin/env python3
"""Fails when code of the model, the files or the tables reaches a Qt Widgets header, directly or
through any header of the project it includes. The model knows no window: widgets stay in the
windows, controls and the MIDI layer's dialogs."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SRC = os.path.join(ROOT, "src")
CHECKED = ("model", "files", "tables")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# Qt Widgets class headers are named Q<Name>; those that are not widgets come from QtCore/QtGui.
WIDGET_NAMES = {
    "QAbstractButton", "QAbstractItemView", "QAbstractScrollArea", "QAbstractSlider", "QAbstractSpinBox",
    "QAction", "QActionGroup", "QApplication", "QBoxLayout", "QButtonGroup", "QCheckBox", "QComboBox",
    "QDialog", "QDialogButtonBox", "QDockWidget", "QFileDialog", "QFormLayout", "QFrame", "QGraphicsView",
    "QGridLayout", "QGroupBox", "QHBoxLayout", "QHeaderView", "QInputDialog", "QLabel", "QLayout",
    "QLineEdit", "QListView", "QListWidget", "QMainWindow", "QMenu", "QMenuBar", "QMessageBox",
    "QProgressBar", "QPushButton", "QRadioButton", "QScrollArea", "QScrollBar", "QSlider", "QSpinBox",
    "QSplitter", "QStackedWidget", "QStatusBar", "QStyle", "QTabBar", "QTabWidget", "QTableView",
    "QTableWidget", "QTextEdit", "QToolBar", "QToolButton", "QToolTip", "QTreeView", "QTreeWidget",
    "QVBoxLayout", "QWidget",
}


def widgets_header(name):
    base = name.split("/")[-1]
    return name.startswith("QtWidgets") or base in WIDGET_NAMES or base.lower() in {
        n.lower() + ".h" for n in WIDGET_NAMES}


def includes_of(path, cache):
    if path in cache:
        return cache[path]
    cache[path] = []
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return []
    result = [(kind, name) for kind, name in INCLUDE.findall(text)]
    cache[path] = result
    return result


def main():
    cache = {}
    failures = []
    for folder in CHECKED:
        for dirpath, _, files in os.walk(os.path.join(SRC, folder)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                start = os.path.join(dirpath, f)
                # Walk the project's headers this file reaches, remembering the way.
                seen = {start: None}
                todo = [start]
                while todo:
                    current = todo.pop()
                    for kind, name in includes_of(current, cache):
                        if widgets_header(name):
                            way = []
                            step = current
                            while step:
                                way.append(os.path.relpath(step, SRC))
                                step = seen[step]
                            failures.append(f"{' <- '.join(way)}: includes <{name}>")
                            continue
                        if kind == '"':
                            target = os.path.normpath(os.path.join(SRC, name))
                            if os.path.isfile(target) and target not in seen:
                                seen[target] = current
                                todo.append(target)
    if failures:
        print("Qt Widgets reach the model, the files or the tables:")
        for line in sorted(set(failures)):
            print("  " + line)
        return 1
    print("no Qt Widgets header in model/, files/ or tables/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
