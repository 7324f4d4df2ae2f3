#!/usr/bin/env python3
"""Fails when an #include of the game's folders runs against the layers: each folder includes
only the folders below it, and itself. Names every such include with its file, line, the
header and the two folders. Usage: include_layers_test.py SOURCE_ROOT"""
import os
import re
import sys

# From the bottom up; folders on one row are siblings and include neither each other. engine
# and host, at the bottom, stand in for the engine and the phone and know no game header.
LAYERS = [
    ["engine"],
    ["host"],
    ["framework"],
    ["resources"],
    ["tables"],
    ["platform"],
    ["ui"],
    ["gameplay", "tutorial"],
    ["screens"],
    ["app"],
]
# The framework's services (settings, audio, self-recycling objects, diagnostics) load
# through the resource layer.
EXTRA_EDGES = {("framework", "resources")}
# The asset generators build on the layers up to the platform one.
TOOLS_TOP = "platform"

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]*)"')


def allowed_edges():
    """Every folder mapped to the folders it may include."""
    rank = {folder: level for level, row in enumerate(LAYERS) for folder in row}
    allowed = {folder: {below for below, level in rank.items() if level < rank[folder]} | {folder}
               for folder in rank}
    for source, target in EXTRA_EDGES:
        allowed[source].add(target)
    allowed["tools"] = {below for below, level in rank.items() if level <= rank[TOOLS_TOP]} | {"tools"}
    return allowed


def includes(root, folder):
    """(file, line number, included folder, header) of every quoted include under the folder."""
    for directory, subfolders, files in os.walk(os.path.join(root, folder)):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match:
                        yield os.path.relpath(path, root), number, match.group(1), match.group(1) + "/" + match.group(2)


def main():
    root = sys.argv[1]
    allowed = allowed_edges()
    layered = set(allowed)
    read = 0
    faults = []
    for folder in sorted(layered):
        for path, number, target, header in includes(root, folder):
            read += 1
            if target in layered and target not in allowed[folder]:
                faults.append("%s:%d: includes %s: %s may not include %s" % (path, number, header, folder, target))
    if read == 0:
        print("no #include read under " + root)
        return 1
    for fault in faults:
        print(fault)
    if faults:
        print("The layers and the edges they allow are at the top of tests/tools/include_layers_test.py.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
