#!/usr/bin/env python3
"""Writes docs/automation.md: the hand-written part (tools/ui/automation_doc_intro.md)
followed by every screen's tappable paths, read from the first theme's
templates (assets/Prefabs/UI/*.json, with their `base` and `overrides`
resolved as the game resolves them) and captioned from the English text table.

Run from the project root after a change of templates (or after merging one):

    python3 tools/ui/gen_screen_templates.py && python3 tools/ui/gen_automation_doc.py

With --check it writes nothing and exits 1 when docs/automation.md differs from
what it would write (a test runs that).
"""
import copy
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
UI_DIR = os.path.join(ASSETS, "Prefabs", "UI")
INTRO = os.path.join(ROOT, "tools", "ui", "automation_doc_intro.md")
OUT = os.path.join(ROOT, "docs", "automation.md")
TAPPABLE = ("Button", "UIButton", "Toggle")


def load(res, seen=()):
    """The template at resource path `res` with its base chain applied."""
    if res in seen:
        raise SystemExit("template %s comes back to itself" % res)
    with open(os.path.join(ASSETS, res + ".json"), encoding="utf-8") as f:
        doc = json.load(f)
    if "base" not in doc:
        return doc
    tree = copy.deepcopy(load(doc["base"], seen + (res,)))
    for key, value in doc.items():
        if key not in ("base", "overrides"):
            tree[key] = value
    for path, change in doc.get("overrides", {}).items():
        apply_override(find(tree, path, res), change)
    return tree


def find(tree, path, res):
    node = tree
    for name in [p for p in path.split("/") if p]:
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            raise SystemExit("%s: no node %s to override" % (res, path))
    return node


def apply_override(node, change):
    for key, value in change.items():
        if key == "components":
            for ctype, fields in value.items():
                comp = next((c for c in node.get("components", []) if c.get("type") == ctype), None)
                if comp is not None:
                    comp.update(fields)
        elif key == "addComponents":
            node.setdefault("components", []).extend(copy.deepcopy(value))
        elif key == "addChildren":
            node.setdefault("children", []).extend(copy.deepcopy(value))
        else:
            node[key] = value


def types(node):
    return [c.get("type") for c in node.get("components", [])]


def caption(node, texts):
    """The first text id shown inside the node, as its English text."""
    for comp in node.get("components", []):
        if comp.get("type") == "LocalizeText" and "TextID" in comp:
            return texts.get(comp["TextID"], "#%s" % comp["TextID"])
    for child in node.get("children", []):
        found = caption(child, texts)
        if found:
            return found
    return ""


def tappables(node, path, shown, texts, out):
    here_shown = shown and node.get("active", True)
    if path and any(t in TAPPABLE for t in types(node)):
        out.append((path, caption(node, texts) or "(icon)", here_shown))
    for child in node.get("children", []):
        tappables(child, path + "/" + child["name"] if path else child["name"], here_shown, texts, out)


def render():
    with open(os.path.join(ASSETS, "LocalizationTool", "text_config_en.json"), encoding="utf-8") as f:
        texts = {e["ID"]: e["Content"] for e in json.load(f)}
    with open(INTRO, encoding="utf-8") as f:
        lines = [f.read().rstrip("\n"), ""]
    lines.append("## Tappable paths of every screen")
    lines.append("")
    lines.append("Generated from the templates by `tools/ui/gen_automation_doc.py`; do not edit by hand.")
    lines.append("A path marked *hidden at first* is switched on by the screen when it applies.")
    screens = sorted(n[:-5] for n in os.listdir(UI_DIR) if n.endswith(".json"))
    for screen in screens:
        found = []
        tappables(load("Prefabs/UI/" + screen), "", True, texts, found)
        if not found:
            continue
        lines.append("")
        lines.append("### " + screen)
        lines.append("")
        lines.append("| path | caption | note |")
        lines.append("|---|---|---|")
        for path, text, shown in found:
            text = text.replace("|", "\\|").replace("\n", " ")
            lines.append("| `%s/%s` | %s | %s |" % (screen, path, text, "" if shown else "hidden at first"))
    return "\n".join(lines) + "\n"


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        old = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else ""
        if old != text:
            sys.stderr.write("docs/automation.md is not what the templates give; run "
                             "python3 tools/ui/gen_automation_doc.py and commit the result\n")
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
