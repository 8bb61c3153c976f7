#!/usr/bin/env python3
"""Composes the Go-Stop pictures from the motif library motifs.svg.

Every picture is a stack of layers: a motif id from the library, optionally
with a transform ("crane|translate(10,0)"), or a literal SVG snippet (starts
with "<"). Each picture is written as a standalone SVG that carries the
library definitions it uses, because rsvg-convert follows neither nested
<use>, nor gradients, nor clip paths into another file.

  compose.py --list        one line per picture: PACK NAME WIDTH_PX
  compose.py OUTDIR        writes OUTDIR/<PACK>/<NAME>.svg

The order of the pictures of a pack is its index order.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_NS = "http://www.w3.org/2000/svg"

MIRROR = "matrix(-1,0,0,1,200,0)"


def text(x, y, s, size, fill, font="NanumGothic", weight="bold", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{font}" font-weight="{weight}" font-size="{size}" '
            f'fill="{fill}" text-anchor="middle" {extra}>{s}</text>')


# The 48 month cards, in card-number order (4 x month + k). Class marks follow
# the card groups: brights carry the bright badge, ribbons their slip, double
# pi the double badge.
MONTHS = [
    # January, pine
    [["face", "sun", "pine-bright", "crane", "kwang"],
     ["face", "pine", "ribbon-hong"],
     ["face", "pine"],
     ["face", "pine|" + MIRROR]],
    # February, plum
    [["face", "plum", "warbler"],
     ["face", "plum", "ribbon-hong"],
     ["face", "plum"],
     ["face", "plum-b"]],
    # March, cherry
    [["face", "cherry", "curtain", "kwang"],
     ["face", "cherry", "ribbon-hong"],
     ["face", "cherry"],
     ["face", "cherry|" + MIRROR]],
    # April, black bush clover
    [["face", "blackclover", "cuckoo"],
     ["face", "blackclover", "ribbon-cho"],
     ["face", "blackclover"],
     ["face", "blackclover|" + MIRROR]],
    # May, iris
    [["face", "iris", "bridge"],
     ["face", "iris", "ribbon-cho"],
     ["face", "iris"],
     ["face", "iris|" + MIRROR]],
    # June, peony
    [["face", "peony", "butterflies"],
     ["face", "peony", "ribbon-cheong"],
     ["face", "peony"],
     ["face", "peony|" + MIRROR]],
    # July, red bush clover
    [["face", "redclover", "boar"],
     ["face", "redclover", "ribbon-cho"],
     ["face", "redclover"],
     ["face", "redclover|" + MIRROR]],
    # August, pampas hill
    [["face", "sky-red", "moon", "hill", "kwang"],
     ["face", "sky-red", "geese", "hill"],
     ["face", "pampas", "hill"],
     ["face", "pampas|" + MIRROR, "hill|" + MIRROR]],
    # September, chrysanthemum
    [["face", "chrys", "sakecup"],
     ["face", "chrys", "ribbon-cheong"],
     ["face", "chrys"],
     ["face", "chrys|" + MIRROR]],
    # October, maple
    [["face", "maple", "deer"],
     ["face", "maple", "ribbon-cheong"],
     ["face", "maple"],
     ["face", "maple|" + MIRROR]],
    # November, paulownia
    [["face", "paulownia-top", "paulownia-leaves", "phoenix", "kwang"],
     ["face", "paulownia-top-gold", "paulownia-leaves", "double"],
     ["face", "paulownia-top", "paulownia-leaves"],
     ["face", "paulownia-top|" + MIRROR, "paulownia-leaves|" + MIRROR]],
    # December, willow in rain
    [["face", "sky-dark", "willow", "rainman", "rain", "kwang"],
     ["face", "willow", "swallow"],
     ["face", "willow", "ribbon-dec"],
     ["face", "sky-dark", "thunder", "rain", "double"]],
]

EXTRA_CARDS = [
    ["face-gold", "bonus-knot", "bonus-2"],  # 48: bonus double pi
    ["face-gold", "bonus-knot", "bonus-3"],  # 49: bonus triple pi
    ["face-dim", "bomb"],  # 50, 51: what a bomb leaves in the hand
    ["face-dim", "bomb"],
]

CARDS = [layers for month in MONTHS for layers in month] + EXTRA_CARDS


def mission_picture(m):
    # Month missions show the month's plant and its number; the set missions their name.
    plants = [("pine", 0), ("plum", 0), ("cherry", 0), ("blackclover", 0), ("iris", -6), ("peony", -20),
              ("redclover", 0), ("hill", -22), ("chrys", -14), ("maple", 0), ("paulownia-leaves", -40),
              ("willow", 6)]
    if m < 12:
        plant, dy = plants[m]
        return ["mission-panel", "mission-window",
                f'<g clip-path="url(#mission-clip)"><use href="#{plant}" transform="translate(10,{dy}) scale(0.4)"/></g>',
                text(144, 66, f"{m + 1}월", 44 if m < 9 else 38, "#fbf6e9")]
    name, colour = [("삼광", "#f2c200"), ("초단", "#e23b3b"), ("청단", "#4f86e8"), ("홍단", "#e23b3b"),
                    ("고도리", "#7ccf5b")][m - 12]
    return ["mission-panel", text(100, 68, name, 50, colour, extra='stroke="#fbf6e9" stroke-width="1.5"')]


def mark(label, colour, small=""):
    layers = ["mark-disc", f'<circle cx="48" cy="48" r="38" fill="{colour}"/>',
              text(48, 62 if not small else 57, label, {1: 42, 2: 32}.get(len(label), 24), "#fbf6e9")]
    if small:
        layers.append(text(48, 80, small, 16, "#fbf6e9"))
    return layers


# Render widths: cards lie 70 to 130 px wide on a 1080p table and a played
# card rises to a larger scale, so 200 px keeps them sharp without costing more
# than 256 KB a card. Hint marks sit on a hand card's corner, seat marks beside
# the avatar; both are drawn well below their render size.
PACKS = [
    ("Cards", 200, (200, 320), [(f"{n:02d}", layers) for n, layers in enumerate(CARDS)]),
    ("CardMark", 64, (96, 96), [
        ("match", ["hint-match"]),  # hint 1: the card has a partner on the floor
        ("sure", ["hint-sure"]),  # hint 2: a capture worth playing now
    ]),
    ("Mark", 96, (96, 96), [
        ("똥1", mark("뻑", "#8a4b1c", "1")),
        ("똥2", mark("뻑", "#8a4b1c", "2")),
        ("흔들기1", mark("흔들", "#2d7a46", "1")),
        ("흔들기2", mark("흔들", "#2d7a46", "2")),
        ("흔들기3", mark("흔들", "#2d7a46", "3")),
    ] + [(f"{n}고", mark(f"{n}고", "#c8202e")) for n in range(1, 7)] + [
        ("선", mark("선", "#1d4fa3")),
        ("피박", mark("피박", "#5b5b5b")),
        ("광박", mark("광박", "#5b5b5b")),
        ("멍박", mark("멍박", "#5b5b5b")),
    ]),
    ("Mission", 200, (200, 100), [(f"{m:02d}", mission_picture(m)) for m in range(17)]),
    ("GoStop", 200, (200, 320), [
        ("back", ["back"]),
    ]),
    ("GoStopResult", 240, (240, 120), [
        ("win", ["stamp", text(120, 84, "승리", 60, "#c8202e", font="NanumMyeongjo", weight="800")]),
        ("lose", ["stamp-grey", text(120, 84, "패배", 60, "#3a3a3a", font="NanumMyeongjo", weight="800")]),
        ("draw", ["stamp-grey", text(120, 84, "무승부", 50, "#3a3a3a", font="NanumMyeongjo", weight="800")]),
        ("chongtong", ["stamp", text(120, 84, "총통", 60, "#c8202e", font="NanumMyeongjo", weight="800")]),
        ("buck3", ["stamp", text(120, 84, "삼뻑", 60, "#c8202e", font="NanumMyeongjo", weight="800")]),
        ("nagari", ["stamp-grey", text(120, 84, "나가리", 50, "#3a3a3a", font="NanumMyeongjo", weight="800")]),
    ]),
]


REFERENCE = re.compile(r'(?:href="#|url\(#)([^")]+)')


def load_library():
    """The library's top-level definitions: id -> (SVG text, ids it refers to)."""
    ET.register_namespace("", SVG_NS)
    root = ET.parse(os.path.join(HERE, "motifs.svg")).getroot()
    library = {}
    for defs in root.iter(f"{{{SVG_NS}}}defs"):
        for element in defs:
            if element.get("id"):
                svg = ET.tostring(element, encoding="unicode")
                inner = {e.get("id") for e in element.iter() if e.get("id")}
                library[element.get("id")] = (svg, set(REFERENCE.findall(svg)) - inner)
    return library


def closure(library, wanted, where):
    """The definitions that `wanted` needs, each before whatever uses it."""
    order, seen = [], set()

    def visit(motif):
        if motif in seen:
            return
        if motif not in library:
            sys.exit(f"{where}: no motif '{motif}' in motifs.svg")
        seen.add(motif)
        for inner in sorted(library[motif][1]):
            visit(inner)
        order.append(motif)

    for motif in wanted:
        visit(motif)
    return order


def layer_svg(layer):
    if layer.startswith("<"):
        return layer
    motif, _, transform = layer.partition("|")
    attr = f' transform="{transform}"' if transform else ""
    return f'<use href="#{motif}"{attr}/>'


def picture_svg(library, viewbox, layers, where):
    w, h = viewbox
    body = "\n  ".join(layer_svg(layer) for layer in layers)
    if layers[0].startswith("face"):
        # Whatever a card draws stays inside its face panel.
        inner = "\n    ".join(layer_svg(layer) for layer in layers[1:])
        body = f'{layer_svg(layers[0])}\n  <g clip-path="url(#panel)">\n    {inner}\n  </g>'
    wanted = set(REFERENCE.findall(body))
    defs = "\n".join(library[motif][0] for motif in closure(library, sorted(wanted), where))
    return (f'<svg xmlns="{SVG_NS}" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>\n{defs}\n</defs>\n  {body}\n</svg>\n')


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--list":
        for pack, width, _, pictures in PACKS:
            for name, _ in pictures:
                print(pack, name, width)
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    library = load_library()
    for pack, _, viewbox, pictures in PACKS:
        folder = os.path.join(sys.argv[1], pack)
        os.makedirs(folder, exist_ok=True)
        for name, layers in pictures:
            svg = picture_svg(library, viewbox, layers, f"{pack}/{name}")
            ET.fromstring(svg)  # a malformed snippet fails the build here, not in the renderer
            path = os.path.join(folder, name + ".svg")
            # Rewrite only what changed: an edited motif re-renders only the pictures that use it.
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old != svg:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(svg)
    with open(os.path.join(sys.argv[1], "compose.stamp"), "w", encoding="utf-8") as f:
        f.write("composed\n")


if __name__ == "__main__":
    main()
