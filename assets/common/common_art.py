#!/usr/bin/env python3
"""Pictures shared by both tables and the lobby: avatars with their sex list,
nation flags, digits and the application icon (see svgkit.py for the command
line)."""

import base64
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import svgkit  # noqa: E402
from svgkit import document, use  # noqa: E402

SUITS = svgkit.motifs(os.path.join(HERE, "motifs", "suits.svg"))
AVATARS = svgkit.motifs(os.path.join(HERE, "motifs", "avatars.svg"))
FLAG_DIR = os.environ.get("CARDROOM_FLAG_DIR", "/usr/share/iso-flags-png-320x240")

# ---------------------------------------------------------------- avatars
# One row per avatar number: sex, background, skin, hair colour, back hair,
# front hair, clothes, second cloth colour, extras.
SKIN = ["#f6d4b8", "#eec39c", "#d9a77c", "#b9825a", "#8d5a3b"]
AVATAR_TABLE = [
    ("m", "#3b6fb6", SKIN[0], "#2b1d14", None, "short", "#1f3b63", "#ffffff", []),
    ("f", "#d2577a", SKIN[0], "#3a2417", "long", "fringe", "#ffffff", "#d2577a", ["earrings"]),
    ("m", "#2e9e6a", SKIN[1], "#151515", None, "spiky", "#f0b429", "#23262c", []),
    ("f", "#7f5fd6", SKIN[1], "#7b3f1d", "bob", "swept", "#2b2f36", "#c9a34a", []),
    ("m", "#c25a2c", SKIN[2], "#3a3a3a", None, "side", "#5b6b7c", "#ffffff", ["glasses"]),
    ("f", "#1c8aa6", SKIN[0], "#e0b050", "tail", "pulled", "#e8702a", "#ffffff", ["earrings"]),
    ("m", "#6b7280", SKIN[3], "#1c1c1c", None, None, "#8c1c2b", "#f6d36b", ["beard"]),
    ("f", "#e3a41c", SKIN[2], "#1a1411", "bun", "pulled", "#1d7440", "#f6d36b", ["earrings"]),
    ("m", "#23262c", SKIN[1], "#6b4a2a", None, "curly", "#3a8fd6", "#ffffff", ["moustache"]),
    ("f", "#2f6fd6", SKIN[3], "#151515", None, "curly", "#f2c23a", "#ffffff", ["earrings"]),
    ("m", "#b3162c", SKIN[0], "#d8d8d8", None, "short", "#23262c", "#b3162c", ["glasses", "moustache"]),
    ("f", "#1d7440", SKIN[1], "#8a2a1a", "long", "swept", "#6b2fb5", "#f8f1ff", ["bow"]),
    ("m", "#5a2a86", SKIN[4], "#151515", None, None, "#e3a41c", "#23262c", ["cap"]),
    ("f", "#c8202f", SKIN[4], "#2a1a12", "bob", "fringe", "#1b4f96", "#ffffff", ["headband"]),
    ("m", "#0f5a8a", SKIN[2], "#2b1d14", None, "side", "#c25a2c", "#fff3e6", ["beard"]),
    ("f", "#4a5261", SKIN[0], "#f0d080", "long", "fringe", "#d2577a", "#ffffff", ["glasses", "earrings"]),
]


def avatar(row):
    sex, bg, skin, hair, back, front, cloth, cloth2, extras = row
    style = (f".skin{{fill:{skin}}}.hair{{fill:{hair}}}.brow{{stroke:{hair}}}.cloth{{fill:{cloth}}}"
             f".cloth2{{fill:{cloth2}}}.lip{{fill:#d2455e}}.metal{{stroke:#2a2d33}}.metal-fill{{fill:#f2c23a}}")
    body = (f'<clipPath id="round"><circle cx="100" cy="100" r="96"/></clipPath>'
            f'<circle cx="100" cy="100" r="96" fill="{bg}"/>'
            f'<g clip-path="url(#round)">'
            f'<circle cx="100" cy="60" r="120" fill="#ffffff" opacity="0.10"/>')
    if back:
        body += use(f"av-back-{back}")
    body += use("av-body") + use("av-head") + use(f"av-face-{sex}")
    for extra in ("beard", "moustache"):
        if extra in extras:
            body += use(f"av-{extra}")
    if front:
        body += use(f"av-front-{front}")
    elif "cap" not in extras:  # a bald head shines
        body += '<ellipse cx="88" cy="58" rx="14" ry="7" fill="#ffffff" opacity="0.25"/>'
    for extra in ("glasses", "earrings", "cap", "headband", "bow"):
        if extra in extras:
            body += use(f"av-{extra}")
    body += ('</g><circle cx="100" cy="100" r="96" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="5"/>')
    return document(200, 200, body, AVATARS, style)


def avatars():
    for i, row in enumerate(AVATAR_TABLE):
        yield f"{i:02d}", avatar(row)


def avatar_sex(folder):
    """The text resource of the avatar sex list: line n is avatar n."""
    os.makedirs(os.path.join(folder, "text"), exist_ok=True)
    with open(os.path.join(folder, "text", "AvatarSex.txt"), "w", encoding="utf-8") as f:
        f.write("".join(f"{i}:{row[0]}\n" for i, row in enumerate(AVATAR_TABLE)))


# ---------------------------------------------------------------- flags
def nations():
    with open(os.path.join(HERE, "flags.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def flags():
    # The packaged 320 x 240 flag, embedded and framed at the pack's size.
    for i, code in enumerate(nations()):
        with open(os.path.join(FLAG_DIR, code + ".png"), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        body = ('<clipPath id="corner"><rect x="4" y="4" width="312" height="232" rx="18"/></clipPath>'
                f'<image x="4" y="4" width="312" height="232" preserveAspectRatio="none" clip-path="url(#corner)" '
                f'href="data:image/png;base64,{data}"/>'
                '<rect x="4" y="4" width="312" height="232" rx="18" fill="none" stroke="#000" stroke-opacity="0.35" '
                'stroke-width="6"/>')
        yield f"{i:02d}_{code}", document(320, 240, body)


# ---------------------------------------------------------------- digits
def numbers():
    """Digits 0..9 by value, then the comma that digit places keep as their
    own picture."""
    grad = ('<linearGradient id="digit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6c4"/>'
            '<stop offset="0.5" stop-color="#ffd23f"/><stop offset="1" stop-color="#e08a00"/></linearGradient>')
    for i, glyph in enumerate([str(d) for d in range(10)] + [","]):
        name = f"{i:02d}" if glyph != "," else f"{i:02d}_comma"
        y = 66 if glyph != "," else 60
        body = (f'<text x="30" y="{y}" font-family="NanumSquareRound" font-weight="bold" font-size="76" '
                f'text-anchor="middle" fill="url(#digit)" stroke="#4a2a00" stroke-width="5" paint-order="stroke">'
                f"{glyph}</text>")
        yield name, document(60, 80, body, grad)


# ---------------------------------------------------------------- icon
ICON_SIZES = [48, 128, 256]


def icon():
    body = ('<linearGradient id="felt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2fa35f"/>'
            '<stop offset="1" stop-color="#125a31"/></linearGradient>'
            '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#felt)"/>'
            '<rect x="8" y="8" width="240" height="240" rx="52" fill="none" stroke="#0b3d20" stroke-width="6"/>'
            '<g transform="rotate(-14 128 200)"><rect x="50" y="46" width="100" height="140" rx="12" fill="#ffffff" '
            'stroke="#c9c3b4" stroke-width="3"/>' + use("suit-s", 68, 84, 64, 64, 'color="#1b1b1f"') + "</g>"
            '<g transform="rotate(12 128 200)"><rect x="106" y="40" width="100" height="140" rx="12" fill="#ffffff" '
            'stroke="#c9c3b4" stroke-width="3"/>' + use("suit-h", 124, 78, 64, 64, 'color="#c8102e"') + "</g>"
            '<circle cx="186" cy="190" r="40" fill="#c8202f" stroke="#5a0d16" stroke-width="3"/>'
            '<circle cx="186" cy="190" r="26" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="9 7"/>'
            '<circle cx="186" cy="190" r="15" fill="#ffffff"/>')
    for px in ICON_SIZES:
        yield f"cardroom-{px}", document(256, 256, body, SUITS, px=px)


PACKS = {"Avata": avatars, "Flag": flags, "Number": numbers, "Icon": icon}
EXTRAS = {"Avata": avatar_sex}

if __name__ == "__main__":
    svgkit.run(PACKS, EXTRAS)
