#!/usr/bin/env python3
"""Writes the screen templates into Resources/UI/Panels/GamePanel. Each module in panels/
gives the templates of one screen or family of screens through templates(), a map from
template name to its content. Run it after changing a layout; its output is checked in.
An output folder given as the argument is written instead, as the drift check does."""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "Resources", "UI", "Panels", "GamePanel")
sys.path.insert(0, HERE)


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


for module in sorted(f[:-3] for f in os.listdir(os.path.join(HERE, "panels")) if f.endswith(".py")):
    for name, data in importlib.import_module("panels." + module).templates().items():
        write(name, data)
