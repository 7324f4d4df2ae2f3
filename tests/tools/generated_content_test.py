#!/usr/bin/env python3
"""Fails when a checked-in file that a generator writes differs from what the generator
writes today, naming every such file: someone edited the output by hand, or changed the
generator and did not run it. Usage: generated_content_test.py SOURCE_ROOT"""
import filecmp
import os
import subprocess
import sys
import tempfile

# Each generator and the checked-in folder it writes by default.
GENERATORS = [
    ("tools/screens/make_screens.py", "Resources/UI/Panels/GamePanel"),
    ("tools/playscene/make_playscene.py", "Bundles/gameplay"),
]


def drifted(root, generator, folder):
    """The checked-in files that differ from the generator's output, or are missing."""
    with tempfile.TemporaryDirectory() as out:
        # -B: no bytecode caches left beside the generators' sources.
        subprocess.run([sys.executable, "-B", os.path.join(root, generator), out], check=True)
        names = sorted(os.listdir(out))
        if not names:
            sys.exit(generator + " wrote nothing")
        checked_in = os.path.join(root, folder)
        return [os.path.join(folder, name) for name in names
                if not os.path.isfile(os.path.join(checked_in, name))
                or not filecmp.cmp(os.path.join(out, name), os.path.join(checked_in, name), shallow=False)]


def main():
    root = sys.argv[1]
    failures = []
    for generator, folder in GENERATORS:
        failures += [(path, generator) for path in drifted(root, generator, folder)]
    for path, generator in failures:
        print("%s differs from what %s writes" % (path, generator))
    if failures:
        print("Run the generator, or move the hand edit into it.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
