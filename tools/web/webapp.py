#!/usr/bin/env python3
"""Writes the browser's page as a web app that installs and plays offline:

    python3 tools/web/webapp.py --js tenfold.js --wasm tenfold.wasm --packs STAGE_DIR --out OUT_DIR
                                [--theme classic|pink] [--note TEXT]
    python3 tools/web/webapp.py --like BUILT_DIR --out OUT_DIR --note TEXT

OUT_DIR gets
- index.html: tools/web/shell.html with the page's script (tools/web/page.js)
  and the build's file names filled in;
- tenfold.<hash>.js, .wasm and the two data packages (tools/web/stage.py)
  named by their content, so no cache can mix two builds;
- sw.js: the service worker (tools/web/sw.js) with the build's version and
  every file's size and SHA-256, so it can tell a damaged cached copy;
- manifest.webmanifest and icons/: name, colours and icons of the theme
  (tools/icons/gen_app_icon.py, drawn again only when the theme or the icon's
  code changed).
Files of earlier builds in OUT_DIR are removed.

--note makes a build that differs from the same inputs only by the note (the
update test serves one); --like takes the inputs that built BUILT_DIR again
(OUT_DIR/webapp.json keeps them).
"""
import argparse
import hashlib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "icons"))
sys.path.insert(0, os.path.join(ROOT, "tools", "ui"))
import gen_app_icon  # noqa: E402
import kit as g  # noqa: E402  (the palettes)
from stage import later_prefixes  # noqa: E402

TEXTS = os.path.join(ROOT, "assets", "LocalizationTool")
INSTALL_TEXT = 7400
TITLE_TEXT, SUBTITLE_TEXT = 5001, 5002
ICONS = (  # file, size, maskable, in the manifest
    ("icon-192.png", 192, False, True),
    ("icon-512.png", 512, False, True),
    ("icon-maskable-512.png", 512, True, True),
    # iOS rounds the corners of its home screen icons itself: the full square.
    ("apple-touch-icon.png", 180, True, False),
)
HASHED = re.compile(r"^tenfold(-more)?\.[0-9a-f]{12}\.(js|wasm|pack)$")
OLD_NAMES = ("tenfold.js", "tenfold.wasm", "tenfold.data")  # the page before it was a web app


def digest(data):
    return hashlib.sha256(data).hexdigest()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def text(table, text_id):
    with open(os.path.join(TEXTS, table), encoding="utf-8") as f:
        for row in json.load(f):
            if row["ID"] == text_id:
                return row["Content"]
    raise SystemExit(f"webapp: no text {text_id} in {table}")


def icons(out, theme):
    """Draws the icons into out/icons unless the ones there are of this theme
    and this version of the icon's code."""
    sources = [os.path.join(ROOT, "tools", "icons", n) for n in ("gen_app_icon.py", "shapes.py")]
    sources.append(os.path.join(ROOT, "tools", "ui", "kit.py"))
    stamp = digest(b"".join(read(s) for s in sources) + theme.encode())
    folder = os.path.join(out, "icons")
    stamp_file = os.path.join(folder, ".stamp")
    fresh = os.path.exists(stamp_file) and read(stamp_file).decode() == stamp
    for name, size, maskable, _ in ICONS:
        if not fresh or not os.path.exists(os.path.join(folder, name)):
            write(os.path.join(folder, name), gen_app_icon.icon_png(size, theme, maskable))
    write(stamp_file, stamp.encode())
    return {"icons/" + name: read(os.path.join(folder, name)) for name, *_ in ICONS}


def manifest(palette):
    ground = palette.LOADING[0]
    return {
        "id": "./",
        "name": f"{text('text_config.json', TITLE_TEXT)} · {text('text_config_en.json', TITLE_TEXT)}",
        "short_name": text("text_config_en.json", TITLE_TEXT),
        "description": f"{text('text_config.json', SUBTITLE_TEXT)} · {text('text_config_en.json', SUBTITLE_TEXT)}",
        "lang": "zh-CN",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        # The bar above the game takes the screens' ground; the splash while
        # the page starts takes the loading cover's (and the icon's).
        "theme_color": palette.BG_TOP,
        "background_color": ground,
        "categories": ["games", "puzzle"],
        "icons": [{"src": "icons/" + name, "sizes": f"{size}x{size}", "type": "image/png",
                   "purpose": "maskable" if maskable else "any"}
                  for name, size, maskable, listed in ICONS if listed],
    }


def build(args):
    palette = gen_app_icon.THEMES.get(args.theme)
    if palette is None:
        raise SystemExit(f"webapp: no theme {args.theme!r} (themes: {', '.join(gen_app_icon.THEMES)})")
    out = args.out
    os.makedirs(out, exist_ok=True)

    # The build's own files, named by their content.
    inputs = {"tenfold.js": args.js, "tenfold.wasm": args.wasm,
              "tenfold.pack": os.path.join(args.packs, "tenfold.pack"),
              "tenfold-more.pack": os.path.join(args.packs, "tenfold-more.pack")}
    contents, names = {}, {}
    for logical, path in inputs.items():
        data = read(path)
        stem, ext = logical.rsplit(".", 1)
        names[logical] = f"{stem}.{digest(data)[:12]}.{ext}"
        contents[names[logical]] = data

    files = dict(contents)
    extra = {"manifest.webmanifest": json.dumps(manifest(palette), ensure_ascii=False, indent=1).encode() + b"\n"}
    extra.update(icons(out, args.theme))
    shell, page, worker = (read(os.path.join(HERE, n)).decode() for n in ("shell.html", "page.js", "sw.js"))
    version = digest("\n".join([*(f"{n} {digest(d)}" for n, d in sorted({**files, **extra}.items())),
                                shell, page, worker, args.note or ""]).encode())[:16]

    site = {
        "build": version, "files": names, "first": "tenfold.pack", "more": "tenfold-more.pack",
        "later": later_prefixes(), "worker": "sw.js",
        "install": INSTALL_TEXT,
        # Each theme's colours (the theme table's order) for the browser's bar
        # and the install button: the page wears the player's.
        "themes": [{"bar": p.BG_TOP, "ink": p.INK, "ground": p.PANEL_TOP} for p in g.THEMES],
    }
    page = f"window.tenfoldSite = {json.dumps(site, ensure_ascii=False)};\n{page}"
    html = (shell.replace("{{{ THEME_COLOR }}}", palette.BG_TOP)
            .replace("{{{ PAGE }}}", "<script>\n" + page + "</script>")
            .replace("{{{ SCRIPT }}}", f'<script async src="{names["tenfold.js"]}"></script>'))
    if re.search(r"\{\{\{ *\w+ *\}\}\}", html):
        raise SystemExit("webapp: shell.html has a part in triple braces this script does not fill in")
    files["index.html"] = html.encode()
    files.update(extra)

    listed = []
    for name in sorted(files):
        entry = {"url": name, "size": len(files[name]), "sha256": digest(files[name])}
        if name == "index.html":
            entry["page"] = True
        if name in contents:
            entry["hashed"] = True
        if name in extra:
            entry["optional"] = True  # the game plays without them
        listed.append(entry)
    worker = worker.replace("/*@tenfold-build@*/ { version: 'dev', files: [] }",
                            json.dumps({"version": version, "files": listed}, indent=1), 1)
    if version not in worker:
        raise SystemExit("webapp: sw.js has lost the place for the build's list")

    for name, data in files.items():
        if not name.startswith("icons/"):
            write(os.path.join(out, name), data)
    write(os.path.join(out, "sw.js"), worker.encode())
    for name in os.listdir(out):
        if (HASHED.match(name) and name not in contents) or name in OLD_NAMES:
            os.remove(os.path.join(out, name))
    with open(os.path.join(out, "webapp.json"), "w", encoding="utf-8") as f:
        json.dump({"js": os.path.abspath(args.js), "wasm": os.path.abspath(args.wasm),
                   "packs": os.path.abspath(args.packs), "theme": args.theme}, f, indent=1)
    return version, files


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the browser's page as an offline web app.")
    parser.add_argument("--js")
    parser.add_argument("--wasm")
    parser.add_argument("--packs", help="the folder of tools/web/stage.py's two data packages")
    parser.add_argument("--like", help="a folder this script wrote: build again from its inputs")
    parser.add_argument("--theme", default=None, help="classic (the default) or pink")
    parser.add_argument("--note", help="a note that makes this build differ from another of the same inputs")
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    if args.like:
        with open(os.path.join(args.like, "webapp.json"), encoding="utf-8") as f:
            before = json.load(f)
        args.js, args.wasm, args.packs = before["js"], before["wasm"], before["packs"]
        args.theme = args.theme or before["theme"]
    args.theme = args.theme or "classic"
    if not (args.js and args.wasm and args.packs):
        parser.error("--js, --wasm and --packs are needed (or --like)")
    version, files = build(args)
    size = sum(len(d) for d in files.values())
    print(f"webapp: build {version}, {len(files)} files ({size // 1024} KiB) in {args.out}")


if __name__ == "__main__":
    main()
