#!/usr/bin/env python3
"""The layer check: every include in src/ points to the file's own layer or to
a layer it may use, and each layer's CMake link dependencies are exactly the
layers its files include.

Usage: check_layers.py [SOURCE_DIR]   (exit 1 with one line per fault)

The layers and what each may use, from DESIGN.md's dependency line:
  app -> ui/screens -> play -> ui/kit, platform -> progress -> board
      -> foundation -> engine/core; engine/scene -> engine/core;
  engine/sdl implements engine/core and engine/scene and only app uses it.
Platform reads progress (the shop table for the remote offers, the players
passed by the account bridge); ui/kit reaches the board only through its seams.
"""
import os
import re
import sys

# layer folder -> (CMake target, layers it may include besides itself)
LAYERS = {
    "engine/core":  ("tenfold_core",       []),
    "engine/scene": ("tenfold_scene",      ["engine/core"]),
    "engine/sdl":   ("tenfold_sdl",        ["engine/scene", "engine/core"]),
    "foundation":   ("tenfold_foundation", ["engine/core"]),
    "board":        ("tenfold_board",      ["foundation", "engine/core"]),
    "progress":     ("tenfold_progress",   ["board", "foundation", "engine/core"]),
    "platform":     ("tenfold_platform",   ["progress", "board", "foundation", "engine/core"]),
    "ui/kit":       ("tenfold_uikit",      ["board", "foundation", "engine/scene", "engine/core"]),
    "play":         ("tenfold_play",       ["ui/kit", "platform", "progress", "board", "foundation",
                                            "engine/scene", "engine/core"]),
    "ui/screens":   ("tenfold_ui",         ["play", "ui/kit", "platform", "progress", "board", "foundation",
                                            "engine/scene", "engine/core"]),
    "app":          ("tenfold_app",        ["ui/screens", "play", "ui/kit", "platform", "progress", "board",
                                            "foundation", "engine/sdl", "engine/scene", "engine/core"]),
}
# Narrower rules inside a layer's allowance: (layer, included folder prefix allowed).
ONLY_THROUGH = {
    ("ui/kit", "board"): "board/seams/",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The layer of a path relative to src/ ("board/cmd/X.h" -> "board")."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def scan(src):
    """Yields (file relative to src, line number, included path)."""
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        yield rel, number, m.group(1)


def cmake_deps(source_dir):
    """CMake target -> the tenfold_* targets it links, from the tenfold_layer calls."""
    deps = {}
    for cmake in ("CMakeLists.txt", "src/app/CMakeLists.txt"):
        path = os.path.join(source_dir, cmake)
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        for m in re.finditer(r"tenfold_layer\(\s*(\w+)\s+(\S+)\s+DEPS([^)]*)\)", text):
            deps[m.group(1)] = set(re.findall(r"\btenfold_\w+", m.group(3)))
        for m in re.finditer(r"target_link_libraries\(\s*(tenfold_app)\b([^)]*)\)", text):
            deps.setdefault(m.group(1), set()).update(re.findall(r"\btenfold_\w+", m.group(2)))
    return deps


def check(source_dir):
    src = os.path.join(source_dir, "src")
    faults = []
    used = {layer: set() for layer in LAYERS}
    for rel, number, inc in scan(src):
        own = layer_of(rel)
        target = layer_of(inc)
        if own is None:
            faults.append(f"src/{rel}: not in any layer")
            continue
        if target is None or not os.path.exists(os.path.join(src, inc)):
            continue  # a system or third-party header in quotes, or a generated one
        if target == own:
            continue
        allowed = LAYERS[own][1]
        rule = ONLY_THROUGH.get((own, target))
        if target not in allowed or (rule and not inc.startswith(rule)):
            faults.append(f"src/{rel}:{number}: {own} includes \"{inc}\" of {target}, "
                          f"which {own} may not use")
            continue
        used[own].add(target)
    deps = cmake_deps(source_dir)
    for layer, (target, _allowed) in LAYERS.items():
        if target not in deps:
            continue  # not configured (the SDL layers without SDL)
        want = {LAYERS[u][0] for u in used[layer]}
        have = deps[target]
        for missing in sorted(want - have):
            faults.append(f"CMake: {target} includes headers of {missing} but does not link it")
        for extra in sorted(have - want):
            faults.append(f"CMake: {target} links {extra} but includes none of its headers")
    return faults


def main():
    source_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check(os.path.abspath(source_dir))
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer check: {len(faults)} fault(s); the layers are in DESIGN.md and scripts/check_layers.py")
        return 1
    print("layer check: every include points to its own layer or one below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
