"""What the picture generators share.

A generator is a table of packs: each pack is a function that yields
(entry name, SVG text) in index order. Motif libraries are SVG files whose
<defs> hold <symbol>s; a generated picture copies the libraries it needs into
its own <defs> and places the motifs with <use href="#id"/>, so every motif is
drawn once and composed everywhere.

Command line (called by cmake/Assets.cmake):
  gen.py --list PACK          prints the entry names, one a line, index order
  gen.py --pack PACK --out D  writes D/<name>.svg for every entry
"""

import argparse
import os
import re
import sys

_DEFS = re.compile(r"<defs>(.*)</defs>", re.S)


def motifs(path):
    """The inner text of the <defs> of a motif library."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found = _DEFS.search(text)
    if not found:
        raise SystemExit(f"{path}: no <defs> in motif library")
    return found.group(1)


def document(width, height, body, defs="", style="", px=None):
    """One standalone SVG picture of width x height user units; `px` gives
    its own pixel width (for packs rendered at each picture's own size)."""
    css = f"<style>{style}</style>" if style else ""
    size = f'width="{width}" height="{height}"'
    if px:
        size = f'width="{px}" height="{px * height / width:g}"'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'{size} viewBox="0 0 {width} {height}">'
        f"{css}<defs>{defs}</defs>{body}</svg>\n"
    )


def use(ref, x=0, y=0, w=None, h=None, extra=""):
    size = ""
    if w is not None:
        size = f' width="{w:g}" height="{h if h is not None else w:g}"'
    return f'<use href="#{ref}" x="{x:g}" y="{y:g}"{size} {extra}/>'


def run(packs, extras=None):
    """Command-line entry of a generator. `packs` maps a pack name to a
    function yielding (name, svg); `extras` maps a pack name to a function
    that writes non-picture files of that pack under the asset folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--list")
    parser.add_argument("--pack")
    parser.add_argument("--out")
    parser.add_argument("--extra-out")
    args = parser.parse_args()
    name = args.list or args.pack
    if name not in packs:
        raise SystemExit(f"unknown pack {name!r}; known: {', '.join(packs)}")
    entries = list(packs[name]())
    names = [n for n, _ in entries]
    if len(set(names)) != len(names):
        raise SystemExit(f"pack {name}: duplicate entry names")
    if args.list:
        sys.stdout.write("".join(n + "\n" for n in names))
        return
    os.makedirs(args.out, exist_ok=True)
    for entry, svg in entries:
        with open(os.path.join(args.out, entry + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    if extras and name in extras and args.extra_out:
        os.makedirs(args.extra_out, exist_ok=True)
        extras[name](args.extra_out)
