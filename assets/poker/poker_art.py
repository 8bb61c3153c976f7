#!/usr/bin/env python3
"""The poker pictures: four card decks, backs, felts, chips, balloons, table
marks, effects and the tournament overlay, composed from the motif libraries
in motifs/ (see ../common/svgkit.py for the command line)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import svgkit  # noqa: E402
from svgkit import document, use  # noqa: E402


def lib(name):
    return svgkit.motifs(os.path.join(HERE, "motifs", name))


SUITS = lib("suits.svg")
COURTS = lib("courts.svg")
BACKS = lib("backs.svg")
TABLE = lib("table.svg")

# ---------------------------------------------------------------- cards
# A card code is 0..51: suit = code / 13, rank index = code % 13 (0 the ace).
SUIT_IDS = ["s", "h", "d", "c"]  # spades, hearts, diamonds, clubs
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
CW, CH = 250, 350

# Pip centres of the number cards in card units, column x by row y.
X_L, X_C, X_R = 84, 125, 166
Y = {"t": 78, "um": 127, "u": 143, "m": 175, "l": 207, "lm": 223, "b": 272}
PIPS = {
    2: [(X_C, "t"), (X_C, "b")],
    3: [(X_C, "t"), (X_C, "m"), (X_C, "b")],
    4: [(X_L, "t"), (X_R, "t"), (X_L, "b"), (X_R, "b")],
    5: [(X_L, "t"), (X_R, "t"), (X_C, "m"), (X_L, "b"), (X_R, "b")],
    6: [(X_L, "t"), (X_R, "t"), (X_L, "m"), (X_R, "m"), (X_L, "b"), (X_R, "b")],
    7: [(X_L, "t"), (X_R, "t"), (X_C, "um"), (X_L, "m"), (X_R, "m"), (X_L, "b"), (X_R, "b")],
    8: [(X_L, "t"), (X_R, "t"), (X_C, "um"), (X_L, "m"), (X_R, "m"), (X_C, "lm"), (X_L, "b"), (X_R, "b")],
    9: [(X_L, "t"), (X_R, "t"), (X_L, "u"), (X_R, "u"), (X_C, "m"), (X_L, "l"), (X_R, "l"), (X_L, "b"), (X_R, "b")],
    10: [(X_L, "t"), (X_R, "t"), (X_C, 110), (X_L, "u"), (X_R, "u"), (X_L, "l"), (X_R, "l"), (X_C, 240), (X_L, "b"), (X_R, "b")],
}

# Each deck: card face, ink per suit, typeface, index size, layout.
DECKS = {
    "Cards1": dict(  # classic: two colours, serif index, pips and court figures
        face="#fffdf8", border="#c9c3b4", ink=["#1b1b1f", "#c8102e", "#c8102e", "#1b1b1f"],
        font="NanumMyeongjo", weight="bold", rank_size=64, suit_size=36, layout="pips", inset=0.96,
        court_bg="#fbf3dc", style=".robe{fill:currentColor}.skin{fill:#f7d9bd}.hair{fill:#5b3a1e}.gold{fill:#e2ac2f}"
        ".trim{fill:#ffffff}.eye{fill:#1b1b1f}.mouth{fill:none;stroke:#8a3a2a;stroke-width:1.6}"
        ".fig path,.fig ellipse,.fig rect{stroke:#1b1b1f;stroke-width:1.4}"),
    "Cards2": dict(  # large index: a huge rank and suit, one big suit below
        face="#ffffff", border="#bfc4cc", ink=["#111418", "#d0112b", "#d0112b", "#111418"],
        font="NanumSquare", weight="bold", rank_size=128, suit_size=84, layout="large",
        court_bg="#ffffff", style=".robe{fill:currentColor}.skin{fill:#f5d6bb}.hair{fill:#3d2b1f}.gold{fill:#f0b429}"
        ".trim{fill:#ffffff}.eye{fill:#111418}.mouth{fill:none;stroke:#8a3a2a;stroke-width:2}"
        ".fig path,.fig ellipse,.fig rect{stroke:#111418;stroke-width:2}"),
    "Cards3": dict(  # four colours: the whole face in the suit's colour
        face=None, border="#ffffff", ink=["#22262e", "#d62f3a", "#1d63d0", "#1c8c40"],
        font="NanumSquare", weight="bold", rank_size=84, suit_size=46, layout="pips", inset=0.78,
        court_bg="#ffffff", style=".robe{fill:currentColor}.skin{fill:#f7d9bd}.hair{fill:#4a3320}.gold{fill:#f2b632}"
        ".trim{fill:#ffffff}.eye{fill:#1b1b1f}.mouth{fill:none;stroke:#8a3a2a;stroke-width:1.6}"
        ".fig path,.fig ellipse,.fig rect{stroke:#1b1b1f;stroke-width:1.4}"),
    "Cards4": dict(  # dark: charcoal face, light and coral inks, rounded index
        face="#1e2229", border="#4a5261", ink=["#eef1f6", "#ff5f6d", "#ff5f6d", "#eef1f6"],
        font="NanumSquareRound", weight="bold", rank_size=80, suit_size=44, layout="pips", inset=0.8,
        court_bg="#2a303a", style=".robe{fill:currentColor}.skin{fill:#d9c2ad}.hair{fill:#6d7686}.gold{fill:#d6b25e}"
        ".trim{fill:#1e2229}.eye{fill:#1e2229}.mouth{fill:none;stroke:#1e2229;stroke-width:1.6}"
        ".fig path,.fig ellipse,.fig rect{stroke:#0f1115;stroke-width:1.4}"),
}


def pip(suit, cx, cy, size, flip=False, extra=""):
    rot = f'transform="rotate(180 {cx:g} {cy:g})"' if flip else ""
    return use(f"suit-{suit}", cx - size / 2, cy - size / 2, size, size, rot + extra)


def rank_text(deck, rank, x, y, size, fill, anchor="middle"):
    # "10" is squeezed so that it fits the width of the other ranks.
    squeeze = ' textLength="{:g}" lengthAdjust="spacingAndGlyphs"'.format(size * 0.84) if rank == "10" else ""
    return (f'<text x="{x:g}" y="{y:g}" font-family="{deck["font"]}" font-weight="{deck["weight"]}" '
            f'font-size="{size}" fill="{fill}" text-anchor="{anchor}"{squeeze}>{rank}</text>')


def corner_index(deck, rank, suit, fill):
    size = deck["rank_size"]
    cx = 12 + size * 0.34
    top = rank_text(deck, rank, cx, 14 + size * 0.78, size, fill)
    s = deck["suit_size"]
    top += pip(suit, cx, 14 + size * 0.9 + s / 2, s)
    return top


def court_panel(deck, rank, suit, ink, x, y, w, h):
    fig_w = w - 8
    fig_h = fig_w * 230 / 150
    body = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{deck["court_bg"]}" '
            f'stroke="{ink}" stroke-width="2.5"/>')
    body += (f'<g color="{ink}">' + use(f"court-{rank}", x + 4, y + (h - fig_h) / 2, fig_w, fig_h) + "</g>")
    body += (f'<g color="{ink}">' + pip(suit, x + 16, y + 16, 20)
             + pip(suit, x + w - 16, y + h - 16, 20, flip=True) + "</g>")
    return body


def card(deck, code):
    suit, rank = SUIT_IDS[code // 13], RANKS[code % 13]
    ink = deck["ink"][code // 13]
    face = deck["face"] or ink
    mark = "#ffffff" if deck["face"] is None else ink  # four-colour faces print white
    body = (f'<rect x="1.5" y="1.5" width="{CW - 3}" height="{CH - 3}" rx="16" fill="{face}" '
            f'stroke="{deck["border"]}" stroke-width="3"/>')
    if deck["face"] is None:
        body += f'<rect x="9" y="9" width="{CW - 18}" height="{CH - 18}" rx="10" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>'
    body += f'<g color="{mark}">'
    if deck["layout"] == "large":
        body += rank_text(deck, rank, 18, 128, deck["rank_size"], mark, anchor="start")
        body += pip(suit, 190, 62, deck["suit_size"])
        if rank in "JQK":
            body += court_panel(deck, rank, suit, ink, 56, 150, 138, 188)
        else:
            body += pip(suit, 125, 250, 150)
    else:
        index = corner_index(deck, rank, suit, mark)
        body += index + f'<g transform="rotate(180 {CW / 2} {CH / 2})">{index}</g>'
        n = code % 13 + 1
        k = deck["inset"]
        if rank == "A":
            body += pip(suit, 125, 175, (150 if suit == "s" else 118) * k)
            if suit == "s":
                body += f'<circle cx="125" cy="175" r="{92 * k:g}" fill="none" stroke="{mark}" stroke-width="2" stroke-dasharray="2 6"/>'
        elif rank in "JQK":
            w, h = 134 * k, 262 * k
            body += court_panel(deck, rank, suit, ink, 125 - w / 2, 175 - h / 2, w, h)
        else:
            # Decks with a larger index draw their pips closer to the middle.
            for cx, row in PIPS[n]:
                cy = Y[row] if isinstance(row, str) else row
                cx, cy = 125 + (cx - 125) * k, 175 + (cy - 175) * k
                body += pip(suit, cx, cy, 46 * k, flip=cy > 176)
    body += "</g>"
    return document(CW, CH, body, SUITS + COURTS, deck["style"])


def deck_pack(name):
    def entries():
        for code in range(52):
            yield f"{code:02d}", card(DECKS[name], code)
    return entries


# ---------------------------------------------------------------- backs
BACK_COUNT = 4  # the table-look choices of the card back


def card_back():
    for i in range(BACK_COUNT):
        yield f"{i}", document(CW, CH, use(f"back-{i}", 0, 0, CW, CH), SUITS + BACKS)


def fanned_back(i, cards):
    """A face-down hand: `cards` backs fanned about a point below the hand."""
    w, h, px, py, top = 480, 420, 240, 484, 24
    spread = 10 if cards == 2 else 8
    body = ""
    for n in range(cards):
        angle = (n - (cards - 1) / 2) * spread
        body += (f'<g transform="rotate({angle:g} {px} {py})">'
                 f'<rect x="{px - CW / 2 + 3:g}" y="{top + 6}" width="{CW}" height="{CH}" rx="16" fill="#000" opacity="0.25"/>'
                 + use(f"back-{i}", px - CW / 2, top, CW, CH) + "</g>")
    return document(w, h, body, SUITS + BACKS)


def card_back2():
    # Index = back choice for two-card games, back choice + 4 for four-card.
    for cards in (2, 4):
        for i in range(BACK_COUNT):
            yield f"{cards}x{i}", fanned_back(i, cards)


# ---------------------------------------------------------------- felts
# Index = table colour (the four choices of the table look); 4 dresses the
# table during the boss-shot bonus.
FELTS = [("green", "#1d7440", "#d6f2df"), ("blue", "#1b4f96", "#d3e2ff"),
         ("red", "#7e1a28", "#ffd9dd"), ("black", "#2a2e35", "#dfe3ea"),
         ("boss", "#4b1f78", "#f3c75a")]


def felt():
    for i, (name, cloth, mark) in enumerate(FELTS):
        body = use("table-rail", 0, 0, 1600, 900)
        body += f'<g color="{cloth}">' + use("table-cloth", 0, 0, 1600, 900) + "</g>"
        if name == "boss":
            rays = "".join(
                f'<path d="M800 450 L{800 + 900 * math.cos(math.radians(a)):.1f} {450 + 900 * math.sin(math.radians(a)):.1f} '
                f'L{800 + 900 * math.cos(math.radians(a + 7)):.1f} {450 + 900 * math.sin(math.radians(a + 7)):.1f} Z"/>'
                for a in range(0, 360, 15))
            body += (f'<clipPath id="felt-clip"><use href="#table-felt"/></clipPath>'
                     f'<g clip-path="url(#felt-clip)" fill="{mark}" opacity="0.13">{rays}</g>')
            body += f'<use href="#table-line" fill="none" stroke="{mark}" stroke-opacity="0.8" stroke-width="6"/>'
        # Four faint suits mark the middle, where the board cards lie.
        for n, suit in enumerate(SUIT_IDS):
            body += f'<g color="{mark}" opacity="0.10">' + pip(suit, 620 + n * 120, 450, 70) + "</g>"
        yield f"{i}_{name}", document(1600, 900, body, SUITS + TABLE)


PACKS = {name: deck_pack(name) for name in DECKS}
PACKS.update({"CardBack": card_back, "CardBack2": card_back2, "Felt": felt})

if __name__ == "__main__":
    svgkit.run(PACKS)
