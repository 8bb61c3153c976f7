#!/usr/bin/env python3
"""Backgrounds and seat furniture: the lobby's and the login's backdrops, the
Go-Stop blanket, and the name plate and avatar bezel that both tables' seats
wear (see svgkit.py for the command line).

Each backdrop comes wide (16:9) and upright (9:16); the screens crop them to
the window, so everything that matters keeps well inside the middle."""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import svgkit  # noqa: E402
from svgkit import document, use  # noqa: E402

SUITS = svgkit.motifs(os.path.join(HERE, "motifs", "suits.svg"))


def card(x, y, w, angle, face, ink=None, suit=None, alpha=1.0):
    """A plain playing card seen from above: a face colour, a corner pip."""
    h = w * 1.4
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{w * 0.08:g}" fill="{face}" '
            f'stroke="#00000030" stroke-width="{w * 0.01:g}"/>')
    if suit:
        s = w * 0.42
        body += f'<g color="{ink}">' + use(f"suit-{suit}", -s / 2, -s / 2 - h * 0.04, s, s) + "</g>"
        c = w * 0.16
        body += f'<g color="{ink}">' + use(f"suit-{suit}", -w / 2 + w * 0.08, -h / 2 + h * 0.08, c, c) + "</g>"
    return (f'<g transform="translate({x:g} {y:g}) rotate({angle:g})" opacity="{alpha:g}" filter="url(#drop)">'
            f"{body}</g>")


def hwatu(x, y, w, angle, alpha=1.0):
    """The back of a Go-Stop card: red lacquer with its medallion."""
    h = w * 1.6
    k = w / 200
    body = (f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}" rx="{14 * k:g}" fill="#6e0c14"/>'
            f'<rect x="{-w / 2 + 7 * k:g}" y="{-h / 2 + 7 * k:g}" width="{w - 14 * k:g}" height="{h - 14 * k:g}" '
            f'rx="{9 * k:g}" fill="#b01825"/>'
            f'<circle r="{34 * k:g}" fill="#8f121d"/><circle r="{22 * k:g}" fill="none" stroke="#c9323e" '
            f'stroke-width="{3 * k:g}"/>')
    return (f'<g transform="translate({x:g} {y:g}) rotate({angle:g})" opacity="{alpha:g}" filter="url(#drop)">'
            f"{body}</g>")


def chip(x, y, r, colour, alpha=1.0, edge=0):
    """A chip lying flat, with its edge showing `edge` units below it."""
    out = ""
    for k in range(edge, 0, -3):
        out += f'<ellipse cx="{x:g}" cy="{y + k:g}" rx="{r:g}" ry="{r * 0.42:g}" fill="#00000060"/>'
        out += f'<ellipse cx="{x:g}" cy="{y + k - 1:g}" rx="{r:g}" ry="{r * 0.42:g}" fill="{colour}"/>'
    out += (f'<ellipse cx="{x:g}" cy="{y:g}" rx="{r:g}" ry="{r * 0.42:g}" fill="{colour}"/>'
            f'<ellipse cx="{x:g}" cy="{y:g}" rx="{r * 0.78:g}" ry="{r * 0.33:g}" fill="none" stroke="#ffffff" '
            f'stroke-width="{r * 0.12:g}" stroke-dasharray="{r * 0.3:g} {r * 0.25:g}"/>'
            f'<ellipse cx="{x:g}" cy="{y:g}" rx="{r * 0.45:g}" ry="{r * 0.19:g}" fill="#ffffff30"/>')
    return f'<g opacity="{alpha:g}">{out}</g>'


DROP = ('<filter id="drop" x="-30%" y="-30%" width="160%" height="160%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="8"/><feOffset dy="6" result="b"/>'
        '<feComponentTransfer in="b" result="s"><feFuncA type="linear" slope="0.45"/></feComponentTransfer>'
        '<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def glow(cx, cy, rx, ry, colour, opacity, gid):
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{colour}" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="url(#{gid})"/>')


def bokeh(w, h, seed, n, colour="#f3d27a"):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        r = rnd.uniform(6, 30)
        out += (f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h):.0f}" r="{r:.1f}" fill="{colour}" '
                f'opacity="{rnd.uniform(0.03, 0.10):.3f}"/>')
    return out


def lines(w, h, step, colour, opacity):
    """Fine diagonal lines over the whole picture, like a printed ground."""
    out = f'<g stroke="{colour}" stroke-opacity="{opacity}" stroke-width="1.2">'
    for k in range(-h, w, step):
        out += f'<line x1="{k}" y1="0" x2="{k + h}" y2="{h}"/>'
    return out + "</g>"


def table_rail(cx, cy, rx, ry, shadow, wood, felt, trim):
    """A table seen from a seat: the felt ellipse centred at (cx, cy) with
    radii (rx, ry), inside a wooden rail and its dark edge. `shadow` and `wood`
    are (extra x, extra y, colour) beyond the felt; `trim` is the gold line
    inside the felt: (inset x, inset y, colour, opacity, dash pattern or "")."""
    ring = "".join(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx + dx:g}" ry="{ry + dy:g}" fill="{colour}"/>'
                   for dx, dy, colour in (shadow, wood, (0, 0, felt)))
    ix, iy, colour, opacity, dash = trim
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return ring + (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx - ix:g}" ry="{ry - iy:g}" fill="none" '
                   f'stroke="{colour}" stroke-opacity="{opacity}" stroke-width="3"{dashes}/>')


# ---------------------------------------------------------------- lobby
def lobby(w, h):
    """A dark green room under a warm light: a table's rail in the far
    background, cards and chips spilled in the corners, the middle left calm
    for the lists that lie over it."""
    upright = h > w
    body = ('<linearGradient id="room" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0b1512"/>'
            '<stop offset="0.55" stop-color="#12241e"/><stop offset="1" stop-color="#0a1310"/></linearGradient>'
            f'<rect width="{w}" height="{h}" fill="url(#room)"/>')
    body += lines(w, h, 14, "#ffffff", 0.018)
    body += glow(w / 2, h * 0.18, w * 0.75, h * 0.45, "#3f7d5e", 0.55, "lamp")
    body += glow(w / 2, h * 0.05, w * 0.35, h * 0.18, "#f3d27a", 0.18, "warm")
    # The far table: a felt arc with its wooden rail across the lower part.
    cy = h * (1.18 if not upright else 1.05)
    rx, ry = w * (0.78 if not upright else 1.1), h * (0.42 if not upright else 0.3)
    body += table_rail(w / 2, cy, rx, ry, (34, 30, "#3a1f12"), (22, 20, "#5a3220"), "#16543a",
                       (60, 50, "#e0b44c", 0.25, ""))
    body += bokeh(w, h, 7, 40)
    s = min(w, h) / 1080
    if not upright:
        spill = [card(170 * s, h - 210 * s, 150 * s, -18, "#fffdf8", "#1b1b1f", "s"),
                 card(290 * s, h - 190 * s, 150 * s, 6, "#fffdf8", "#c8102e", "h"),
                 hwatu(w - 180 * s, h - 230 * s, 120 * s, 14),
                 hwatu(w - 300 * s, h - 200 * s, 120 * s, -8),
                 chip(460 * s, h - 120 * s, 44 * s, "#c8202f", 0.9, 18),
                 chip(540 * s, h - 100 * s, 44 * s, "#1c8a4a", 0.9, 12),
                 chip(w - 470 * s, h - 110 * s, 44 * s, "#23262c", 0.9, 24)]
    else:
        spill = [card(150 * s, h - 260 * s, 170 * s, -16, "#fffdf8", "#1b1b1f", "s"),
                 card(290 * s, h - 230 * s, 170 * s, 8, "#fffdf8", "#c8102e", "h"),
                 hwatu(w - 170 * s, h - 280 * s, 140 * s, 14),
                 chip(w / 2, h - 130 * s, 52 * s, "#c8202f", 0.9, 18)]
    body += "".join(spill)
    # A vignette keeps the eye in the middle.
    body += ('<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000" '
             'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.6"/></radialGradient>'
             f'<rect width="{w}" height="{h}" fill="url(#vig)"/>')
    return body


# ---------------------------------------------------------------- login
def login(w, h):
    """Night over the card room: the lit table below the sign-in card, a fan
    of cards on one side and a Go-Stop hand on the other."""
    upright = h > w
    body = ('<linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#071010"/>'
            '<stop offset="0.6" stop-color="#0e2019"/><stop offset="1" stop-color="#081310"/></linearGradient>'
            f'<rect width="{w}" height="{h}" fill="url(#night)"/>')
    body += glow(w / 2, h * 0.52, w * 0.62, h * 0.5, "#2f7a55", 0.6, "lamp")
    body += glow(w / 2, h * 0.5, w * 0.25, h * 0.25, "#f3d27a", 0.12, "warm")
    body += bokeh(w, h, 11, 60)
    # Rays from above the table.
    rays = "".join(
        f'<path d="M{w / 2:g} {-h * 0.2:g} L{w / 2 + w * math.tan(math.radians(a)):.0f} {h:g} '
        f'L{w / 2 + w * math.tan(math.radians(a + 4)):.0f} {h:g} Z"/>' for a in range(-40, 40, 12))
    body += f'<g fill="#f3e6b0" opacity="0.035">{rays}</g>'
    s = min(w, h) / 1080
    # The table rail across the bottom.
    cy = h * (1.28 if not upright else 1.12)
    rx, ry = w * (0.9 if not upright else 1.2), h * (0.5 if not upright else 0.32)
    body += table_rail(w / 2, cy, rx, ry, (40, 36, "#2e180d"), (26, 24, "#6a3c22"), "#1a6a47",
                       (70, 60, "#f3d27a", 0.3, "14 10"))
    if not upright:
        fan_x, fan_y, hw_x, hw_y, size = w * 0.15, h * 0.76, w * 0.85, h * 0.76, 190 * s
    else:
        fan_x, fan_y, hw_x, hw_y, size = w * 0.26, h * 0.86, w * 0.74, h * 0.86, 170 * s
    for k, (suit, ink) in enumerate([("c", "#1b1b1f"), ("d", "#c8102e"), ("h", "#c8102e"), ("s", "#1b1b1f")]):
        body += card(fan_x + (k - 1.5) * size * 0.32, fan_y + abs(k - 1.5) * size * 0.08, size, (k - 1.5) * 12,
                     "#fffdf8", ink, suit)
    for k in range(3):
        body += hwatu(hw_x + (k - 1) * size * 0.34, hw_y + abs(k - 1) * size * 0.1, size * 0.8, (k - 1) * 14)
    body += chip(fan_x + size * 1.15, fan_y + size * 0.35, 48 * s, "#c8202f", 1, 30)
    body += chip(hw_x - size * 1.15, hw_y + size * 0.4, 48 * s, "#e3a41c", 1, 21)
    body += ('<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#000" '
             'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.65"/></radialGradient>'
             f'<rect width="{w}" height="{h}" fill="url(#vig)"/>')
    return body


def backdrops():
    yield "0_lobby_wide", document(1920, 1080, lobby(1920, 1080), SUITS + DROP, px=1920)
    yield "1_lobby_upright", document(1080, 1920, lobby(1080, 1920), SUITS + DROP, px=1080)
    yield "2_login_wide", document(1920, 1080, login(1920, 1080), SUITS + DROP, px=1920)
    yield "3_login_upright", document(1080, 1920, login(1080, 1920), SUITS + DROP, px=1080)


# ---------------------------------------------------------------- blanket
# The Go-Stop table is a dark wool blanket: a brushed nap, a woven weave, two
# faded stripes along its hem and the hem's stitching. It carries no marks, so
# that forty-eight busy card faces stay the only pattern on it.
WOOL = ('<filter id="nap" x="0" y="0" width="100%" height="100%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.9 0.35" numOctaves="3" seed="4" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 0.16 0"/>'
        '<feComposite in2="SourceGraphic" operator="in"/></filter>'
        '<filter id="mottle" x="0" y="0" width="100%" height="100%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.004" numOctaves="2" seed="9" result="n"/>'
        '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.55 -0.12"/>'
        '<feComposite in2="SourceGraphic" operator="in"/></filter>'
        '<pattern id="weave" width="6" height="6" patternUnits="userSpaceOnUse">'
        '<path d="M0 0 L6 6 M6 0 L0 6" stroke="#000000" stroke-opacity="0.10" stroke-width="1"/></pattern>')


def blanket(w, h):
    cloth = "#1f3a2c"
    body = (f'<rect width="{w}" height="{h}" fill="{cloth}"/>'
            f'<rect width="{w}" height="{h}" fill="#000" filter="url(#mottle)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#weave)"/>'
            f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#nap)"/>')
    # A soft lamp over the middle of the blanket.
    body += ('<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.65"><stop offset="0" stop-color="#6fae84" '
             'stop-opacity="0.22"/><stop offset="0.7" stop-color="#000" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#000" stop-opacity="0.5"/></radialGradient>'
             f'<rect width="{w}" height="{h}" fill="url(#lamp)"/>')
    # The hem: a darker band, two faded stripes, and the stitches.
    band, inset = 34, 14
    body += (f'<path d="M0 0 H{w} V{h} H0 Z M{band} {band} V{h - band} H{w - band} V{band} Z" fill="#000" '
             'fill-opacity="0.28" fill-rule="evenodd"/>')
    for off, colour, width in [(inset, "#b58a3a", 5), (inset + 11, "#7a2a22", 3)]:
        body += (f'<rect x="{off}" y="{off}" width="{w - 2 * off}" height="{h - 2 * off}" rx="6" fill="none" '
                 f'stroke="{colour}" stroke-opacity="0.55" stroke-width="{width}"/>')
    body += (f'<rect x="{band + 6}" y="{band + 6}" width="{w - 2 * band - 12}" height="{h - 2 * band - 12}" rx="10" '
             'fill="none" stroke="#e9dcb4" stroke-opacity="0.35" stroke-width="2" stroke-dasharray="9 7"/>')
    return body


def blankets():
    yield "0_wide", document(1600, 900, blanket(1600, 900), WOOL, px=1600)
    yield "1_upright", document(900, 1600, blanket(900, 1600), WOOL, px=900)


# ---------------------------------------------------------------- seat furniture
# The name plate is drawn for a nine-slice frame and rendered at half its
# units (120 x 48 px): its corners (12 px) stay as drawn and the middle
# stretches to any plate size. The upper half holds the
# name, the lower the money, on a darker strip with a gold rule between.
def seat_plate():
    w, h = 240, 96
    body = ('<linearGradient id="lacquer" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2b3a34"/>'
            '<stop offset="0.5" stop-color="#17221e"/><stop offset="1" stop-color="#0d1512"/></linearGradient>'
            '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6dc8c"/>'
            '<stop offset="0.5" stop-color="#c89a3a"/><stop offset="1" stop-color="#7a5618"/></linearGradient>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="18" fill="url(#rim)"/>'
            f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="15" fill="url(#lacquer)"/>'
            f'<rect x="5" y="{h / 2:g}" width="{w - 10}" height="{h / 2 - 5:g}" rx="15" fill="#000" fill-opacity="0.35"/>'
            f'<rect x="5" y="{h / 2:g}" width="{w - 10}" height="14" fill="#000" fill-opacity="0.35"/>'
            f'<rect x="24" y="{h / 2 - 1:g}" width="{w - 48}" height="2" fill="#e0b44c" fill-opacity="0.7"/>'
            f'<rect x="9" y="8" width="{w - 18}" height="14" rx="7" fill="#ffffff" fill-opacity="0.07"/>')
    yield "0_plate", document(w, h, body, px=w // 2)
    # The bezel round an avatar: a gold ring with a dark inner lip.
    s = 160
    ring = ('<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff0b8"/>'
            '<stop offset="0.45" stop-color="#d6a640"/><stop offset="1" stop-color="#6e4a10"/></linearGradient>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 3}" fill="none" stroke="#000" stroke-opacity="0.5" '
            'stroke-width="6"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 8}" fill="none" stroke="url(#gold)" stroke-width="9"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 13}" fill="none" stroke="#1a120a" stroke-width="2.5"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 8}" fill="none" stroke="#ffffff" stroke-opacity="0.5" '
            f'stroke-width="1.5" stroke-dasharray="40 400" transform="rotate(200 {s / 2} {s / 2})"/>')
    yield "1_ring", document(s, s, ring, px=s)
    # The seat's box behind avatar, plate and marks: the same lacquer and rim
    # without the rule, nine-sliced like the plate.
    panel = ('<linearGradient id="lacquer" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#22302b"/>'
             '<stop offset="1" stop-color="#0c1411"/></linearGradient>'
             '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b8913e"/>'
             '<stop offset="1" stop-color="#5e4312"/></linearGradient>'
             f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="18" fill="url(#rim)" fill-opacity="0.9"/>'
             f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="16" fill="url(#lacquer)" fill-opacity="0.92"/>'
             f'<rect x="8" y="7" width="{w - 16}" height="12" rx="6" fill="#ffffff" fill-opacity="0.05"/>')
    yield "2_panel", document(w, h, panel, px=w // 2)


PACKS = {"Backdrop": backdrops, "Blanket": blankets, "SeatPlate": seat_plate}

if __name__ == "__main__":
    svgkit.run(PACKS)
