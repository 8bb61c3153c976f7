#!/usr/bin/env python3
"""Makes one sound clip of the recipe table: 16-bit PCM, 44.1 kHz, mono WAV.

An effect is one or more sox layers mixed together; a voice line is spoken by
espeak-ng and trimmed of its silence. Both get soft edges and the same loudness,
so no clip of a pack stands out. A recorded file, when given, replaces the
recipe and is only converted and levelled.
"""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

RATE = 44100
TARGET_RMS_DB = -20.0  # every clip is levelled to this RMS...
PEAK_CEILING_DB = -1.0  # ...unless that would push its peak above this
FLOAT = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]


class ClipError(Exception):
    pass


def run(cmd):
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if proc.returncode != 0:
        raise ClipError(f"{shlex.join(cmd)} failed:\n{proc.stderr.strip()}")
    return proc.stderr


def sox(*args):
    # -R: the same dither noise on every run, so a clip builds to the same bytes.
    return run(["sox", "-R", "-V1", *args])


def levels(path):
    """(peak dB, RMS dB) of a file, from sox's stats."""
    report = run(["sox", "-R", path, "-n", "stats"])
    found = {}
    for key in ("Pk lev dB", "RMS lev dB"):
        m = re.search(re.escape(key) + r"\s+(-?[\d.]+|-inf)", report)
        if not m or m.group(1) == "-inf":
            raise ClipError(f"{path} is silent")
        found[key] = float(m.group(1))
    return found["Pk lev dB"], found["RMS lev dB"]


def make_effect(recipe, work):
    """Each layer ("+" between them) is a sox effect chain that starts from nothing."""
    layers = [layer.strip() for layer in recipe.split(" + ")]
    if not all(layers):
        raise ClipError("empty layer in recipe")
    paths = []
    for i, layer in enumerate(layers):
        path = os.path.join(work, f"layer{i}.wav")
        sox("-n", *FLOAT, path, *shlex.split(layer))
        paths.append(path)
    if len(paths) == 1:
        return paths[0]
    mixed = os.path.join(work, "mixed.wav")
    sox("-m", *paths, *FLOAT, mixed)
    return mixed


def make_voice(spec, text, work):
    """spec is voice[:speed[:pitch]], e.g. ko+f3:160:60."""
    parts = spec.split(":")
    if not parts[0] or len(parts) > 3:
        raise ClipError(f"bad voice {spec!r}")
    cmd = ["espeak-ng", "-v", parts[0]]
    if len(parts) > 1 and parts[1]:
        cmd += ["-s", parts[1]]
    if len(parts) > 2 and parts[2]:
        cmd += ["-p", parts[2]]
    spoken = os.path.join(work, "spoken.wav")
    run(cmd + ["-w", spoken, "--", text])
    trimmed = os.path.join(work, "trimmed.wav")
    # Cut the leading and trailing silence, keep the speech band.
    sox(spoken, *FLOAT, trimmed, "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%",
        "reverse", "highpass", "80", "lowpass", "9000")
    return trimmed


def make_recorded(path, work):
    converted = os.path.join(work, "recorded.wav")
    sox(path, *FLOAT, converted, "remix", "-")
    return converted


def finish(raw, out, work):
    """Soft edges, no DC, the common loudness, then 16-bit PCM written in one step."""
    edged = os.path.join(work, "edged.wav")
    sox(raw, *FLOAT, edged, "highpass", "25", "fade", "h", "0.004", "-0", "0.02")
    peak, rms = levels(edged)
    gain = min(TARGET_RMS_DB - rms, PEAK_CEILING_DB - peak)
    partial = out + ".part"
    sox(edged, "-r", str(RATE), "-c", "1", "-e", "signed-integer", "-b", "16", "-t", "wav", partial, "gain",
        f"{gain:.2f}")
    os.replace(partial, out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kind", choices=["sox", "voice"], required=True)
    ap.add_argument("--voice", default="-", help="espeak-ng voice[:speed[:pitch]] for a voice line")
    ap.add_argument("--recipe", required=True, help="sox layers, or the words to speak")
    ap.add_argument("--recorded", help="a recorded file that replaces the recipe")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    try:
        with tempfile.TemporaryDirectory() as work:
            if args.recorded:
                raw = make_recorded(args.recorded, work)
            elif args.kind == "sox":
                raw = make_effect(args.recipe, work)
            else:
                raw = make_voice(args.voice, args.recipe, work)
            finish(raw, args.out, work)
    except ClipError as e:
        sys.exit(f"{os.path.basename(args.out)}: {e}")


if __name__ == "__main__":
    main()
