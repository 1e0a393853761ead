#!/usr/bin/env python3
"""The layer check: every include in src/ points to the file's own layer or to
a layer it may use, inside a layer no room includes a higher room, and each
layer's CMake link dependencies are exactly the layers its files include.

The layers, what each may use and their rooms come from the layer table in
docs/architecture.md (one source: this script holds no layer of its own).

Usage: check_layers.py [SOURCE_DIR]   (exit 1 with one line per fault)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TABLE_HEAD = re.compile(r"^\|\s*layer\s*\|\s*CMake target\s*\|\s*may use\s*\|\s*rooms")
TICKED = re.compile(r"`([^`]+)`")


def read_table(doc):
    """Layer folder -> (CMake target, [folders it may use], [rooms, lowest first])."""
    layers = {}
    with open(doc, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if TABLE_HEAD.match(line)), None)
    if start is None:
        raise ValueError(f"{doc}: no layer table (a row starting '| layer | CMake target | may use | rooms')")
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 4:
            raise ValueError(f"{doc}: a layer row needs four cells: {line}")
        names = [TICKED.findall(c) for c in cells]
        if len(names[0]) != 1 or len(names[1]) != 1:
            raise ValueError(f"{doc}: a layer row names one folder and one target: {line}")
        layers[names[0][0]] = (names[1][0], names[2], names[3])
    return layers


def layer_of(path, layers):
    """The layer of a path relative to src/ ("board/cmd/X.h" -> "board")."""
    best = None
    for layer in layers:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def room_of(path, layer):
    """The room of a path inside its layer: its first folder, or "." at the top."""
    rest = path[len(layer) + 1:]
    return rest.split("/", 1)[0] if "/" in rest else "."


def scan(src):
    """Yields (file relative to src, line number, included path)."""
    for root, dirs, files in os.walk(src):
        dirs.sort()  # one order on every file system
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8") as f:
                yield rel, 0, None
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


def check_include(rel, number, inc, own, target, layers):
    """The fault of one include, or None."""
    if target == own:
        rooms = layers[own][2]
        if not rooms:
            return None
        mine, theirs = room_of(rel, own), room_of(inc, own)
        # A file outside the rooms is reported once, on its own.
        if mine in rooms and theirs in rooms and rooms.index(theirs) > rooms.index(mine):
            return (f"src/{rel}:{number}: room {own}/{mine} includes \"{inc}\" of the higher room "
                    f"{own}/{theirs}")
        return None
    uses = layers[own][1]
    if not any(inc.startswith(use + "/") for use in uses):
        return f"src/{rel}:{number}: {own} includes \"{inc}\" of {target}, which {own} may not use"
    return None


def check(source_dir):
    layers = read_table(os.path.join(source_dir, "docs", "architecture.md"))
    src = os.path.join(source_dir, "src")
    faults = []
    used = {layer: set() for layer in layers}
    for rel, number, inc in scan(src):
        own = layer_of(rel, layers)
        if own is None:
            if inc is None:
                faults.append(f"src/{rel}: not in any layer")
            continue
        if inc is None:
            rooms = layers[own][2]
            if rooms and room_of(rel, own) not in rooms:
                faults.append(f"src/{rel}: not in a room of {own} (its rooms: {', '.join(rooms)})")
            continue
        target = layer_of(inc, layers)
        if target is None or not os.path.exists(os.path.join(src, inc)):
            continue  # a system or third-party header in quotes, or a generated one
        fault = check_include(rel, number, inc, own, target, layers)
        if fault:
            faults.append(fault)
        elif target != own:
            used[own].add(target)
    deps = cmake_deps(source_dir)
    for layer, (target, _uses, _rooms) in layers.items():
        if target not in deps:
            continue  # not configured (the SDL layers without SDL)
        want = {layers[u][0] for u in used[layer]}
        have = deps[target]
        for missing in sorted(want - have):
            faults.append(f"CMake: {target} includes headers of {missing} but does not link it")
        for extra in sorted(have - want):
            faults.append(f"CMake: {target} links {extra} but includes none of its headers")
    return faults


def main():
    source_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    try:
        faults = check(os.path.abspath(source_dir))
    except (OSError, ValueError) as e:
        print(f"layer check: {e}")
        return 1
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer check: {len(faults)} fault(s); the layers are in docs/architecture.md")
        return 1
    print("layer check: every include points to its own room, a lower room or a layer it may use")
    return 0


if __name__ == "__main__":
    sys.exit(main())
