#!/usr/bin/env python3
"""The boot check: the game and its test fixtures come up one way, through
play/boot/Boot. Anything else in src/, tests/ or bench/ that registers the
game's template components (a whole set, or one type with
ComponentTypes::Register), seals or opens their set, gives the screen table,
moves the resource root, starts the managers or loads the theme scene is a
boot of its own, which drifts from the game's; this check names it. The set's
seal refuses a type registered after the boot, at run time; one registered
before it would pass there, and is named here.

A few places below the boot do one of these steps on purpose, each for the
reason written in ALLOWED; nothing else may.

Usage: check_boot_path.py [SOURCE_DIR]   (exit 1 with one line per fault)
"""
import os
import re
import sys

# The steps of the boot, as calls (a definition or a declaration names its
# return type first and is no call).
STEPS = {
    "RegisterUIKitComponents": r"\bRegisterUIKitComponents\s*\(\s*\)",
    "RegisterPlayComponents": r"\bRegisterPlayComponents\s*\(\s*\)",
    "RegisterPresentationComponents": r"\bRegisterPresentationComponents\s*\(\s*\)",
    "RegisterScreenComponents": r"\bRegisterScreenComponents\s*\(\s*\)",
    "ComponentTypes::Register": r"\bComponentTypes\s*::\s*Register\s*\(",
    "ComponentTypes::Seal": r"\bComponentTypes\s*::\s*Seal\s*\(",
    # Register or Seal under a name of their own would slip past the two
    # above, so bringing them in unqualified counts as calling them.
    "ComponentTypes by another name":
        r"\busing\s+namespace\s+(?:\w+\s*::\s*)*ComponentTypes\b"
        r"|\busing\s+(?:\w+\s*::\s*)*ComponentTypes\s*::\s*(?:Register|Seal)\b"
        r"|\bnamespace\s+\w+\s*=\s*(?:\w+\s*::\s*)*ComponentTypes\b",
    "SetScreenTable": r"\bSetScreenTable\s*\(",
    "InitializeManagers": r"\bInitializeManagers\s*\(",
    "SetRoot": r"\bResources::SetRoot\s*\(",
    "LoadDefaultTheme": r"\bLoadDefaultTheme\s*\(",
}
DECLARATION = re.compile(r"^\s*(?:static\s+|inline\s+)*(?:void|bool)\s+[\w:]*$")

BOOT = "src/play/boot/Boot.cpp"
# Where a step may stand outside the boot, and why.
ALLOWED = {
    # Readers below the boot (the tables, the theme table, the tutorial's
    # steps, pictures and sounds) tested on folders of their own.
    "tests/support/ScopedResourceRoot.h": {"SetRoot"},
    # The resource root's own test.
    "tests/core/ResourcesTest.cpp": {"SetRoot"},
    # The interface kit's own tests sit below the boot, with screens of their own.
    "tests/uikit/": {"RegisterUIKitComponents", "SetScreenTable"},
    # The component sets' own bodies: each registers its types, one by one,
    # when the boot calls it.
    "src/uikit/UIKitComponents.cpp": {"ComponentTypes::Register"},
    "src/play/boot/PlayComponents.cpp": {"ComponentTypes::Register"},
    "src/play/presentation/PresentationComponents.cpp": {"ComponentTypes::Register"},
    "src/screens/menu/GameScreens.cpp": {"ComponentTypes::Register"},
    # The registry itself, and the scene layer's tests of it, below the boot
    # with a SceneServices of their own.
    "src/engine/scene/": {"ComponentTypes::Register", "ComponentTypes::Seal", "ComponentTypes by another name"},
    "tests/scene/": {"ComponentTypes::Register", "ComponentTypes::Seal"},
    # The boot's own test: a kit's type handed to the boot, one refused after
    # it, and one registered with no boot at all.
    "tests/play/BootTest.cpp": {"ComponentTypes::Register"},
    # The stand-in for the screens' text component, which the presentation
    # fixtures hand to the boot as their screens' components.
    "tests/play/presentation/PresentationTestSupport.h": {"ComponentTypes::Register"},
    # The theme manager loads its scene again when the theme changes; its
    # tests call that too.
    "src/play/presentation/ThemeManager.cpp": {"LoadDefaultTheme"},
    "tests/play/presentation/ThemeSceneTest.cpp": {"LoadDefaultTheme"},
}
FOLDERS = ("src", "tests", "bench")
# This check's own small trees, whose faults are on purpose.
SKIPPED = ("tests/boot_path",)
SUFFIXES = (".cpp", ".h")


def code_of(line):
    """The line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def allowed(path, step):
    if path == BOOT:
        return True
    for place, steps in ALLOWED.items():
        if (path == place or (place.endswith("/") and path.startswith(place))) and step in steps:
            return True
    return False


def faults(root):
    found = []
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for here, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs
                             if os.path.relpath(os.path.join(here, d), root).replace(os.sep, "/") not in SKIPPED)
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                full = os.path.join(here, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        code = code_of(line)
                        for step, pattern in STEPS.items():
                            for match in re.finditer(pattern, code):
                                if DECLARATION.match(code[: match.start()]):
                                    continue
                                if not allowed(path, step):
                                    found.append(f"{path}:{number}: {step} outside the boot (use play/boot/Boot.h)")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    if not os.path.isfile(os.path.join(root, BOOT)):
        print(f"check_boot_path: {os.path.join(root, BOOT)} not found")
        return 1
    found = faults(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} fault{'s' if len(found) != 1 else ''}: bring the game up through Boot")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
