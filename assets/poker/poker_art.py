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


SUITS = svgkit.motifs(os.path.join(HERE, "..", "common", "motifs", "suits.svg"))
COURTS = lib("courts.svg")
BACKS = lib("backs.svg")
TABLE = lib("table.svg")
CHIPS = lib("chips.svg")
MARKS = lib("marks.svg")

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
        font="NanumMyeongjo", weight="bold", rank_size=76, suit_size=36, layout="pips", inset=0.84, pip=40, court=0.78,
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
        font="NanumSquare", weight="bold", rank_size=84, suit_size=46, layout="pips", inset=0.74,
        court_bg="#ffffff", style=".robe{fill:currentColor}.skin{fill:#f7d9bd}.hair{fill:#4a3320}.gold{fill:#f2b632}"
        ".trim{fill:#ffffff}.eye{fill:#1b1b1f}.mouth{fill:none;stroke:#8a3a2a;stroke-width:1.6}"
        ".fig path,.fig ellipse,.fig rect{stroke:#1b1b1f;stroke-width:1.4}"),
    "Cards4": dict(  # dark: charcoal face, light and coral inks, rounded index
        face="#1e2229", border="#4a5261", ink=["#eef1f6", "#ff5f6d", "#ff5f6d", "#eef1f6"],
        font="NanumSquareRound", weight="bold", rank_size=80, suit_size=44, layout="pips", inset=0.75,
        court_bg="#2a303a", style=".robe{fill:currentColor}.skin{fill:#d9c2ad}.hair{fill:#6d7686}.gold{fill:#d6b25e}"
        ".trim{fill:#1e2229}.eye{fill:#1e2229}.mouth{fill:none;stroke:#1e2229;stroke-width:1.6}"
        ".fig path,.fig ellipse,.fig rect{stroke:#0f1115;stroke-width:1.4}"),
}


def pip(suit, cx, cy, size, flip=False, extra=""):
    rot = f'transform="rotate(180 {cx:g} {cy:g})"' if flip else ""
    return use(f"suit-{suit}", cx - size / 2, cy - size / 2, size, size, rot + extra)


def rank_text(deck, rank, x, y, size, fill, anchor="middle"):
    # "10" is set smaller and tighter so that it takes the width of one rank.
    spacing = ""
    if rank == "10":
        size, spacing = size * 0.8, ' letter-spacing="-0.06em"'
    return (f'<text x="{x:g}" y="{y:g}" font-family="{deck["font"]}" font-weight="{deck["weight"]}" '
            f'font-size="{size:g}" fill="{fill}" text-anchor="{anchor}"{spacing}>{rank}</text>')


def corner_index(deck, rank, suit, fill):
    size = deck["rank_size"]
    cx = 12 + size * 0.34
    top = rank_text(deck, rank, cx, 14 + size * 0.78, size, fill)
    s = deck["suit_size"]
    top += pip(suit, cx, 14 + size * 0.9 + s / 2, s)
    return top


def court_panel(deck, rank, suit, ink, x, y, w, h):
    fig_w = min(w - 8, (h - 8) * 130 / 230)
    fig_h = fig_w * 230 / 130
    body = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{deck["court_bg"]}" '
            f'stroke="{ink}" stroke-width="2.5"/>')
    body += (f'<g color="{ink}">' + use(f"court-{rank}", x + (w - fig_w) / 2, y + (h - fig_h) / 2, fig_w, fig_h) + "</g>")
    # The suit on the figure's sash, and in two corners of the frame.
    body += (f'<circle cx="{x + w / 2:g}" cy="{y + h / 2:g}" r="{w * 0.09:g}" fill="#ffffff" stroke="{ink}" stroke-width="1.5"/>'
             f'<g color="{ink}">' + pip(suit, x + w / 2, y + h / 2, w * 0.12) + "</g>")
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
            w, h = 134 * deck.get("court", k), 262 * deck.get("court", k)
            body += court_panel(deck, rank, suit, ink, 125 - w / 2, 175 - h / 2, w, h)
        else:
            # Decks with a larger index draw their pips closer to the middle.
            for cx, row in PIPS[n]:
                cy = Y[row] if isinstance(row, str) else row
                cx, cy = 125 + (cx - 125) * k, 175 + (cy - 175) * k
                body += pip(suit, cx, cy, deck.get("pip", 46 * k), flip=cy > 176)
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


# ---------------------------------------------------------------- chips
# Index = denomination entry: one chip of 1, 10, 100, 1,000, 10,000 and
# 100,000 (and every higher power of ten). Colour and value both tell them
# apart: white, red, green, black, purple, gold.
CHIP_FACES = [
    ("1", "#eceff3", "#3a76c4", "#ffffff", "#1f2a36"),
    ("10", "#c8202f", "#ffffff", "#fff3f3", "#8c1220"),
    ("100", "#1c8a4a", "#ffffff", "#f2fff6", "#0d5a2d"),
    ("1K", "#23262c", "#e9c25a", "#fbf7ea", "#111317"),
    ("10K", "#6b2fb5", "#ffd34d", "#f8f1ff", "#44167d"),
    ("100K", "#e3a41c", "#7a1020", "#fff8e6", "#7a4a00"),
]


def chip_style(spot, inlay, text):
    return (f".spot{{fill:{spot}}}.inlay{{fill:{inlay}}}.ring{{stroke:{spot}}}"
            f".value{{fill:{text};font-family:NanumSquareRound;font-weight:bold}}")


def chips():
    for i, (value, base, spot, inlay, text) in enumerate(CHIP_FACES):
        size = 58 if len(value) <= 2 else 44 if len(value) == 3 else 40
        body = (f'<g color="{base}">' + use("chip-face", 0, 0, 200, 200) + "</g>"
                f'<text class="value" x="100" y="{100 + size * 0.36:g}" font-size="{size}" text-anchor="middle">{value}</text>')
        yield f"{i}_{value}", document(200, 200, body, CHIPS, chip_style(spot, inlay, text))


def chip_edges():
    for i, (value, base, spot, inlay, text) in enumerate(CHIP_FACES):
        body = f'<g color="{base}">' + use("chip-edge", 0, 0, 200, 24) + "</g>"
        yield f"{i}_{value}", document(200, 24, body, CHIPS, chip_style(spot, inlay, text))


# ---------------------------------------------------------------- balloons
# Index = betting action code (RaceAttrib 0..10). The seat prints the action
# word and the amount over the balloon, so the balloon itself carries colour
# only.
BALLOONS = [("check", "#2e9e6a"), ("bbing", "#3a8fd6"), ("ttadang", "#c25a2c"),
            ("quater", "#b8901c"), ("half", "#e8702a"), ("full", "#d23a5e"),
            ("call", "#2f6fd6"), ("die", "#6b7280"), ("small", "#f0822e"),
            ("big", "#7f6ae8"), ("allin", "#d11f2f")]


def balloons():
    for i, (name, colour) in enumerate(BALLOONS):
        edge = "#f6d36b" if name == "allin" else "#ffffff"
        opacity = 1 if name == "allin" else 0.55
        body = f'<g color="{colour}" filter="url(#shadow)">' + use("balloon", 0, 0, 240, 90) + "</g>"
        yield f"{i:02d}_{name}", document(240, 96, body, MARKS, f".edge{{stroke:{edge};stroke-opacity:{opacity}}}")


# ---------------------------------------------------------------- marks
def letters(text, size, fill, y, font="NanumSquare"):
    return (f'<text x="50" y="{y:g}" font-family="{font}" font-weight="bold" font-size="{size}" '
            f'fill="{fill}" text-anchor="middle">{text}</text>')


def blind_marks():
    # Light marks: the seat tints them (small blind orange, big blind violet).
    for i, word in enumerate(["SB", "BB"]):
        body = ('<g color="#ffffff">' + use("badge", 0, 0, 100, 100) + "</g>"
                + '<circle cx="50" cy="50" r="36" fill="none" stroke="#9aa0aa" stroke-width="2" stroke-dasharray="5 4"/>'
                + letters(word, 36, "#1b1e24", 63))
        yield f"{i}_{word.lower()}", document(100, 100, body, MARKS, ".edge{stroke:#c3c8d0}")


def table_marks():
    icons = {
        "dealer": ('<g color="#fbfbfb">' + use("badge", 0, 0, 100, 100) + "</g>"
                   + letters("D", 54, "#16181d", 69)),
        # away: a crescent moon on night blue
        "away": ('<g color="#34508a">' + use("badge", 0, 0, 100, 100) + "</g>"
                 '<path fill="#ffe28a" d="M58 22 C40 24 28 38 28 54 C28 70 42 80 58 80 C46 74 40 64 40 52 C40 38 48 28 58 22 Z"/>'
                 + use("sparkle", 60, 40, 14, 14, 'color="#ffe28a"') + use("sparkle", 66, 58, 9, 9, 'color="#ffe28a"')),
        # leave reserved: an arrow out of a door
        "exit": ('<g color="#b8323c">' + use("badge", 0, 0, 100, 100) + "</g>"
                 '<path fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" d="M50 28 L30 28 L30 72 L50 72"/>'
                 '<path fill="#ffffff" d="M44 46 L62 46 L62 36 L78 50 L62 64 L62 54 L44 54 Z"/>'),
        # an empty seat that can be taken
        "reserve": ('<circle cx="50" cy="50" r="44" fill="#000" fill-opacity="0.35" stroke="#ffffff" stroke-opacity="0.8" '
                    'stroke-width="4" stroke-dasharray="10 7"/>'
                    '<path fill="#ffffff" d="M45 28 L55 28 L55 45 L72 45 L72 55 L55 55 L55 72 L45 72 L45 55 L28 55 L28 45 L45 45 Z"/>'),
        "gain": ('<g color="#1f9d55">' + use("badge", 0, 0, 100, 100) + "</g>"
                 '<path fill="#ffffff" d="M50 20 L76 52 L60 52 L60 78 L40 78 L40 52 L24 52 Z"/>'),
        "loss": ('<g color="#c62f3a">' + use("badge", 0, 0, 100, 100) + "</g>"
                 '<path fill="#ffffff" d="M50 80 L76 48 L60 48 L60 22 L40 22 L40 48 L24 48 Z"/>'),
    }
    for i, (name, body) in enumerate(icons.items()):
        yield f"{i}_{name}", document(100, 100, body, MARKS, ".edge{stroke:#ffffff;stroke-opacity:0.8}")


def timer_ring():
    # The turn timer turns two half rings about the middle of the picture:
    # 0 is the first half (plenty of time), 1 the second half (hurry).
    half = 'M80 8 A72 72 0 0 1 80 152'
    for i, (name, c1, c2) in enumerate([("calm", "#7cf08a", "#2fbf71"), ("hurry", "#ff8a5c", "#e3262f")]):
        body = (f'<linearGradient id="ring{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{c1}"/>'
                f'<stop offset="1" stop-color="{c2}"/></linearGradient>'
                f'<path d="{half}" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="16"/>'
                f'<path d="{half}" fill="none" stroke="url(#ring{i})" stroke-width="11" stroke-linecap="butt"/>')
        yield f"{i}_{name}", document(160, 160, body)
    body = ('<circle cx="80" cy="80" r="72" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="16"/>'
            '<circle cx="80" cy="80" r="72" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="11"/>')
    yield "2_track", document(160, 160, body)


def glow_ring(colour, inner):
    return (f'<circle cx="120" cy="120" r="{inner + 14}" fill="none" stroke="{colour}" stroke-width="22" '
            f'filter="url(#blur6)" opacity="0.9"/>'
            f'<circle cx="120" cy="120" r="{inner + 10}" fill="none" stroke="{colour}" stroke-width="5"/>')


def seat_fx():
    # 0 the winner highlight around the avatar, 1 the own turn ring, 2 the
    # starting-hand glow behind the cards (white: the seat tints it), 3 the
    # chat balloon (stretched as a bordered image).
    body = glow_ring("#ffd54a", 78)
    body += "".join(use("sparkle", 120 + 100 * math.cos(math.radians(a)) - 9, 120 + 100 * math.sin(math.radians(a)) - 9,
                        18, 18, 'color="#fff3b0"') for a in range(-90, 270, 45))
    yield "0_winner", document(240, 240, body, MARKS)
    yield "1_turn", document(240, 240, glow_ring("#5ee1ff", 78), MARKS)
    body = ('<rect x="40" y="20" width="160" height="200" rx="18" fill="none" stroke="#ffffff" stroke-width="26" '
            'filter="url(#blur6)"/><rect x="40" y="20" width="160" height="200" rx="18" fill="none" '
            'stroke="#ffffff" stroke-width="6"/>')
    yield "2_cardglow", document(240, 240, body, MARKS)
    body = ('<path filter="url(#shadow)" fill="#ffffff" stroke="#c9ced6" stroke-width="3" d="M40 30 L200 30 C215 30 226 41 '
            '226 56 L226 154 C226 169 215 180 200 180 L104 180 L72 214 L78 180 L40 180 C25 180 14 169 14 154 L14 56 '
            'C14 41 25 30 40 30 Z"/>')
    yield "3_chat", document(240, 240, body, MARKS)


# ---------------------------------------------------------------- effects
WIN_FRAMES = 12


def win_fx():
    """The winner effect: a gold burst that opens, turns and fades, played
    as a frame strip."""
    for f in range(WIN_FRAMES):
        t = f / (WIN_FRAMES - 1)
        grow = 0.35 + 0.62 * math.sin(min(t * 1.6, 1) * math.pi / 2)
        fade = 1 if t < 0.6 else 1 - (t - 0.6) / 0.4 * 0.9
        r = 120 * grow
        body = (f'<g opacity="{fade:.3f}">'
                f'<circle cx="128" cy="128" r="{r * 0.72:.1f}" fill="#ffcf3a" opacity="0.35" filter="url(#blur6)"/>'
                f'<g transform="rotate({f * 6} 128 128)">'
                + use("burst", 128 - r, 128 - r, 2 * r, 2 * r, 'color="#ffd54a" opacity="0.8"')
                + "</g>"
                f'<g transform="rotate({-f * 4 + 11} 128 128)">'
                + use("burst", 128 - r * 0.7, 128 - r * 0.7, 1.4 * r, 1.4 * r, 'color="#fff6c8" opacity="0.9"')
                + "</g>")
        for k in range(8):
            a = math.radians(k * 45 + f * 9)
            d = r * (0.55 + 0.35 * ((k * 37 + f * 13) % 10) / 10)
            size = 22 * (1 - t * 0.5)
            body += use("sparkle", 128 + d * math.cos(a) - size / 2, 128 + d * math.sin(a) - size / 2, size, size,
                        'color="#ffffff"')
        body += "</g>"
        yield f"{f:02d}", document(256, 256, body, MARKS)


def banner(word, colour, size, sub="", text_fill="url(#gold)"):
    body = f'<g color="{colour}" filter="url(#shadow)">' + use("ribbon", 0, 0, 360, 140) + "</g>"
    y = 84 if not sub else 78
    body += (f'<text x="180" y="{y}" font-family="NanumSquare" font-weight="bold" font-size="{size}" fill="{text_fill}" '
             f'stroke="#4a2a00" stroke-width="1.5" text-anchor="middle">{word}</text>')
    if sub:
        body += (f'<text x="180" y="102" font-family="NanumSquare" font-weight="bold" font-size="17" fill="#ffffff" '
                 f'fill-opacity="0.9" text-anchor="middle" letter-spacing="3">{sub}</text>')
    return body


def hand_fx():
    # Named after the children of the seat's hand effect: pocket aces, kings,
    # queens, jacks, tens, and "9" for any other pair.
    pairs = [("AA", "A A", "#b3162c"), ("KK", "K K", "#6b2fb5"), ("QQ", "Q Q", "#1b4f96"),
             ("JJ", "J J", "#1d7440"), ("10", "10 10", "#c25a2c"), ("9", "PAIR", "#3a4150")]
    for name, word, colour in pairs:
        yield name, document(360, 140, banner(word, colour, 50 if len(word) <= 5 else 44, "POCKET"), MARKS)


def jackpot_fx():
    # 0 four of a kind, 1 straight flush, 2 royal flush (the seat's Fx children).
    words = [("fourcard", "FOUR CARD", "#7a1f9e"), ("stiple", "STRAIGHT FLUSH", "#b3162c"),
             ("rotiple", "ROYAL FLUSH", "#0f5a8a")]
    for i, (name, word, colour) in enumerate(words):
        body = (f'<g color="#ffd54a" opacity="0.55">' + use("burst", 140, 0, 200, 200) + "</g>"
                f'<g transform="translate(60 40)">' + banner(word, colour, 40 if len(word) < 12 else 31, "JACKPOT") + "</g>")
        yield f"{i}_{name}", document(480, 200, body, MARKS)


# ---------------------------------------------------------------- tournament
def tourna():
    """Emblems of the tournament and Sit&Go panels; their texts are the
    scene's."""
    def disc(colour):
        return (f'<circle cx="128" cy="128" r="118" fill="{colour}"/><circle cx="128" cy="128" r="118" fill="url(#gloss)"/>'
                '<circle cx="128" cy="128" r="112" fill="none" stroke="url(#gold)" stroke-width="6"/>')

    arrows = ''.join(f'<path fill="url(#gold)" d="M128 {y} L176 {y + 40} L150 {y + 40} L150 {y + 60} L106 {y + 60} '
                     f'L106 {y + 40} L80 {y + 40} Z"/>' for y in (48, 112))
    hourglass = ('<path fill="url(#gold)" d="M80 50 L176 50 L176 62 L168 62 C168 96 140 112 140 128 C140 144 168 160 168 194 '
                 'L176 194 L176 206 L80 206 L80 194 L88 194 C88 160 116 144 116 128 C116 112 88 96 88 62 L80 62 Z"/>'
                 '<path fill="#3a2a10" d="M100 66 L156 66 C154 90 136 104 128 116 C120 104 102 90 100 66 Z M128 150 '
                 'C136 160 152 172 154 190 L102 190 C104 172 120 160 128 150 Z" opacity="0.8"/>')
    clock = ('<circle cx="128" cy="128" r="74" fill="#fbf7ea" stroke="url(#gold)" stroke-width="8"/>'
             '<path d="M128 128 L128 78 M128 128 L164 146" stroke="#23262c" stroke-width="9" stroke-linecap="round"/>'
             '<circle cx="128" cy="128" r="8" fill="#23262c"/>')
    flag = ('<path d="M84 52 L84 206" stroke="url(#gold)" stroke-width="10" stroke-linecap="round"/>'
            '<path fill="#ffffff" d="M90 56 C120 44 140 72 178 60 L178 132 C140 144 120 116 90 128 Z"/>'
            '<path fill="#23262c" d="M90 56 C100 52 108 52 116 54 L116 80 C108 78 100 78 90 82 Z M142 70 C150 70 160 68 178 60 '
            'L178 86 C160 92 150 94 142 94 Z M116 80 C126 82 134 92 142 94 L142 118 C134 116 126 106 116 104 Z M90 106 '
            'C100 102 108 102 116 104 L116 128 C108 126 100 126 90 130 Z M142 118 C150 118 160 116 178 110 L178 132 C160 '
            '140 150 142 142 142 Z" opacity="0.9"/>')
    broken = ('<g color="#4a4f59">' + use("chip-face", 48, 48, 160, 160) + "</g>"
              '<path d="M118 40 L140 100 L112 128 L146 168 L128 222" fill="none" stroke="#1b1e24" stroke-width="10" '
              'stroke-linejoin="round"/>')
    medal = ('<path fill="#c8202f" d="M92 30 L124 30 L140 110 L108 110 Z"/><path fill="#2f6fd6" d="M164 30 L132 30 L116 110 '
             'L148 110 Z"/><circle cx="128" cy="152" r="62" fill="url(#gold)"/><circle cx="128" cy="152" r="48" fill="none" '
             'stroke="#7a4a00" stroke-width="3" opacity="0.6"/>' + use("suit-s", 100, 124, 56, 56, 'color="#7a4a00"'))
    grey_medal = ('<path fill="#5a606b" d="M92 30 L124 30 L140 110 L108 110 Z"/><path fill="#707784" d="M164 30 L132 30 '
                  'L116 110 L148 110 Z"/><circle cx="128" cy="152" r="62" fill="#9aa1ad"/><circle cx="128" cy="152" r="48" '
                  'fill="none" stroke="#4a4f59" stroke-width="3"/>' + use("suit-s", 100, 124, 56, 56, 'color="#4a4f59"'))
    items = [("blindup", disc("#b3162c") + arrows), ("wait", disc("#1b4f96") + hourglass),
             ("breaktime", disc("#1d7440") + clock), ("ready", disc("#23262c") + flag),
             ("eliminated", disc("#2a2e35") + broken),
             ("winner", disc("#6b2fb5") + use("trophy", 38, 34, 180, 180)),
             ("sitgo_winner", disc("#b8901c") + medal), ("sitgo_loser", disc("#3a4150") + grey_medal)]
    for i, (name, body) in enumerate(items):
        yield f"{i}_{name}", document(256, 256, body, SUITS + CHIPS + MARKS)


PACKS = {name: deck_pack(name) for name in DECKS}
PACKS.update({"CardBack": card_back, "CardBack2": card_back2, "Felt": felt,
              "Chips": chips, "ChipEdge": chip_edges,
              "Balloon": balloons, "BB": blind_marks, "TableMark": table_marks, "Timer": timer_ring,
              "SeatFx": seat_fx, "WinFx": win_fx, "HandFx": hand_fx, "JackpotFx": jackpot_fx,
              "Tourna": tourna})

if __name__ == "__main__":
    svgkit.run(PACKS)
