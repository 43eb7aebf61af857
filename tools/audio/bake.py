#!/usr/bin/env python3
"""Bakes one sound source of the game into an Ogg Vorbis clip.

    bake.py SOURCE OUTPUT

SOURCE is either a tune in ABC (.abc), played by the General MIDI soundfont, or a recipe (.sfx) that mixes layers of
sox synthesis, short inline tunes and processed speech. Options of a tune sit in comment lines of the form
"% bake: NAME VALUE". Every clip is levelled to one loudness (see measure.py), so that effects sit evenly over the
music. A source that cannot be baked fails with "FILE:LINE: message" and status 1.
"""

import hashlib
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
# Short-term loudness (see measure.py) that every effect is levelled to, and the average loudness of a music loop.
# The driver plays music at half volume, so the themes sit about 12 dB under the effects in play. In a battle a
# handful of effects often start in one frame (a cascade's pops, a swap, a rocket), and the device adds them up:
# the levels leave room for that under full scale.
EFFECT_LEVEL = -20.0
MUSIC_LEVEL = -26.0
# Highest sample peak after levelling; Vorbis overshoots a little, so a margin stays below full scale.
PEAK_CEILING = -2.0
VORBIS_QUALITY = "5"
LOOP_QUALITIES = ("5", "6", "7", "8", "9")
# How far under the common loudness a clip's peaks may hold it before they are limited, in dB.
LIMIT_MARGIN = 1.5


class BakeError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


def run(args, line, what):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        detail = (result.stderr or result.stdout).strip().splitlines()
        raise BakeError(line, f"{what} failed: {detail[-1] if detail else 'status ' + str(result.returncode)}")
    return result


def sox(args, line, what="sox"):
    # Every file that sox writes here is an intermediate in 32-bit float, so that layers and reverbs never clip before
    # the clip is levelled. The output is the last .wav argument.
    args = list(args)
    output = max(i for i, a in enumerate(args) if a.endswith(".wav"))
    args[output:output] = ["-e", "floating-point", "-b", "32"]
    return run(["sox", "-V1"] + args, line, what)


# --- Tunes -----------------------------------------------------------------------------------------------------------


def abc_options(text):
    options = {}
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith("% bake:"):
            words = stripped[len("% bake:"):].split()
            if not words:
                raise BakeError(number, "empty bake option")
            options[words[0]] = (words[1:], number)
    return options


def abc_to_midi(abc_path, midi_path, first_line=1):
    result = run(["abc2midi", abc_path, "-o", midi_path, "-silent"], first_line, "abc2midi")
    for message in (result.stdout + result.stderr).splitlines():
        # abc2midi reports "Error in line-char 12-5 : ..." and still writes what it could.
        if message.startswith("Error") or message.startswith("Warning"):
            line = first_line
            if "line-char" in message:
                try:
                    line = int(message.split("line-char")[1].split("-")[0]) + first_line - 1
                except ValueError:
                    pass
            raise BakeError(line, message.split(":", 1)[-1].strip())
    if not os.path.exists(midi_path):
        raise BakeError(first_line, "abc2midi wrote no tune")


def midi_to_wav(midi_path, wav_path, line):
    # One thread each: the build already runs a bake per core.
    run(["env", "OMP_NUM_THREADS=1", "fluidsynth", "-o", "synth.cpu-cores=1", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", wav_path,
         SOUNDFONT, midi_path], line, "fluidsynth")


def bake_tune(path, text, work, out_wav):
    options = abc_options(text)
    midi = os.path.join(work, "tune.mid")
    abc_to_midi(path, midi)
    raw = os.path.join(work, "raw.wav")
    midi_to_wav(midi, raw, 1)
    if "loop" in options:
        # The loop is exactly as long as the score; whatever rings on past its end (reverb, releases) is mixed onto
        # its start, where the next turn of the loop would hear it.
        length = measure.midi_length(midi)
        samples = round(length * RATE)
        body = os.path.join(work, "body.wav")
        tail = os.path.join(work, "tail.wav")
        sox([raw, body, "trim", "0", f"{samples}s", "pad", "0", f"0"], 1)
        total = measure.wav_frames(raw)
        if total > samples:
            sox([raw, tail, "trim", f"{samples}s"], 1)
            tail_len = measure.wav_frames(tail)
            if tail_len > samples:
                sox([tail, tail + ".cut.wav", "trim", "0", f"{samples}s"], 1)
                os.replace(tail + ".cut.wav", tail)
            sox(["-m", "-v", "1", body, "-v", "1", tail, out_wav, "trim", "0", f"{samples}s"], 1)
        else:
            sox([body, out_wav, "pad", "0", f"{samples - total}s"], 1)
        return "music", options
    # A tonal one-shot: drop the silence that the synthesiser leaves after the last release.
    trimmed = os.path.join(work, "trimmed.wav")
    sox([raw, trimmed, "reverse", "silence", "1", "0.01", "-70d", "reverse"], 1)
    sox([trimmed, out_wav, "fade", "0", "-0", "0.02"], 1)
    return "effect", options


# --- Recipes ---------------------------------------------------------------------------------------------------------


def split_effects(text):
    """'a b | c d' -> ('a b', 'c d')"""
    if "|" in text:
        head, tail = text.split("|", 1)
        return head.strip(), tail.strip()
    return text.strip(), ""


def render_layer(kind, params, body, work, index, line):
    """Renders one layer to a stereo wav and gives its path."""
    out = os.path.join(work, f"layer{index}.wav")
    source, effects = split_effects(body)
    fx = shlex.split(effects)
    if kind == "layer":
        sox(["-n", "-r", str(RATE), "-c", "2", out] + shlex.split(source) + fx, line)
    elif kind == "tune":
        program = params.get("program", "0")
        tempo = params.get("tempo", "120")
        key = params.get("key", "C")
        length = params.get("unit", "1/16")
        channel = params.get("channel")
        abc = ["X:1", "T:layer", "M:4/4", f"L:{length}", f"Q:1/4={tempo}", f"K:{key}"]
        abc.append(f"%%MIDI channel {channel}" if channel else f"%%MIDI program {program}")
        abc.append(source)
        abc_path = os.path.join(work, f"layer{index}.abc")
        with open(abc_path, "w") as f:
            f.write("\n".join(abc) + "\n")
        midi = os.path.join(work, f"layer{index}.mid")
        abc_to_midi(abc_path, midi, line)
        raw = os.path.join(work, f"layer{index}.raw.wav")
        midi_to_wav(midi, raw, line)
        sox([raw, out, "reverse", "silence", "1", "0.01", "-70d", "reverse"] + fx, line)
    elif kind == "speak":
        voice = params.get("voice", "en")
        pitch = params.get("pitch", "50")
        speed = params.get("speed", "150")
        raw = os.path.join(work, f"layer{index}.raw.wav")
        run(["espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-w", raw, source.strip('"')], line, "espeak-ng")
        sox([raw, "-r", str(RATE), "-c", "2", out, "silence", "1", "0.01", "-60d", "reverse", "silence", "1", "0.01",
             "-60d", "reverse"] + fx, line)
    else:
        raise BakeError(line, f"unknown layer kind '{kind}'")
    return out


def bake_recipe(path, text, work, out_wav):
    layers = []
    master = []
    options = {}
    for number, raw_line in enumerate(text.splitlines(), 1):
        line = raw_line.strip()
        if not line or line.startswith("#"):
            continue
        if ":" not in line:
            raise BakeError(number, f"expected 'KIND ...: BODY', got '{line}'")
        head, body = line.split(":", 1)
        words = head.split()
        kind = words[0]
        if kind == "master":
            master = shlex.split(body)
            continue
        if kind == "level":
            options["level"] = ([body.strip()], number)
            continue
        if kind not in ("layer", "tune", "speak"):
            raise BakeError(number, f"unknown line kind '{kind}'")
        if len(words) < 3:
            raise BakeError(number, f"a {kind} needs a start time and a gain before ':'")
        try:
            start = float(words[1])
            gain = float(words[2])
        except ValueError:
            raise BakeError(number, f"start time and gain must be numbers, got '{words[1]} {words[2]}'")
        params = {}
        for word in words[3:]:
            if "=" not in word:
                raise BakeError(number, f"expected NAME=VALUE, got '{word}'")
            name, value = word.split("=", 1)
            params[name] = value
        layers.append((kind, start, gain, params, body, number))
    if not layers:
        raise BakeError(1, "a recipe needs at least one layer")
    inputs = []
    for index, (kind, start, gain, params, body, number) in enumerate(layers):
        wav = render_layer(kind, params, body, work, index, number)
        placed = os.path.join(work, f"placed{index}.wav")
        sox([wav, placed, "gain", str(gain), "pad", f"{start}", "0"], number)
        inputs += ["-v", "1", placed]
    mixed = os.path.join(work, "mixed.wav")
    if len(layers) > 1:
        sox(["-m"] + inputs + [mixed], 1)
    else:
        os.replace(inputs[-1], mixed)
    # Some effects (echo, phaser) leave the length unknown to the fade, so the fade runs on their output.
    mastered = os.path.join(work, "mastered.wav")
    sox([mixed, mastered] + master, 1, "master effects")
    sox([mastered, out_wav, "fade", "0", "-0", "0.01"], 1)
    return "effect", options


# --- Levelling and encoding ------------------------------------------------------------------------------------------


def level_and_encode(kind, options, wav, work, output):
    if "level" in options:
        words, line = options["level"]
        try:
            target = float(words[0])
        except (ValueError, IndexError):
            raise BakeError(line, "level needs a number of dB")
    else:
        target = MUSIC_LEVEL if kind == "music" else EFFECT_LEVEL
    stats = measure.analyse(wav)
    if stats.peak_db < -90:
        raise BakeError(1, "the clip is silent")
    loudness = stats.average_db if kind == "music" else stats.short_term_db
    if kind == "effect" and PEAK_CEILING - stats.peak_db < target - loudness - LIMIT_MARGIN:
        # A sharp transient would hold the clip under the common loudness: a fast limiter tames the peaks first.
        limited = os.path.join(work, "limited.wav")
        sox([wav, limited, "gain", "-n", "0", "compand", "0.0005,0.06", "-18,-18,0,-8", "0", "-90", "0.004"], 1,
            "limiting")
        wav = limited
        stats = measure.analyse(wav)
        loudness = stats.short_term_db
    gain = min(target - loudness, PEAK_CEILING - stats.peak_db)
    levelled = os.path.join(work, "levelled.wav")
    run(["sox", "-V1", wav, "-b", "16", levelled, "gain", f"{gain:.3f}"], 1, "levelling")
    if kind == "music":
        return encode_loop(levelled, output)
    run(["oggenc", "-Q", "-q", VORBIS_QUALITY, "-o", output, levelled], 1, "oggenc")
    # Vorbis can overshoot sharp transients by a dB or two: such a clip is encoded again, lower by the overshoot.
    overshoot = measure.analyse(output).peak_db - PEAK_CEILING
    if overshoot > 0.5:
        run(["sox", "-V1", wav, "-b", "16", levelled, "gain", f"{gain - overshoot:.3f}"], 1, "levelling")
        run(["oggenc", "-Q", "-q", VORBIS_QUALITY, "-o", output, levelled], 1, "oggenc")


def cache_key(text):
    """What a baked clip depends on: its source and this baker. Tools come from the distribution and change rarely."""
    digest = hashlib.sha256(text.encode())
    here = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(os.listdir(here)):
        if name.endswith(".py"):
            with open(os.path.join(here, name), "rb") as f:
                digest.update(name.encode() + b"\0" + f.read())
    return digest.hexdigest()


def cache_folder():
    # Baking a minute of music takes seconds, and every checkout and both of CI's builds bake the same clips, so
    # baked clips are kept by what they were made from, as a compiler cache keeps objects.
    folder = os.environ.get("SEVENFOLD_BAKE_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "sevenfold", "bake")
    try:
        os.makedirs(folder, exist_ok=True)
        return folder
    except OSError:
        return None


def encode_loop(levelled, output):
    """Vorbis codes the first and last block of a file with no neighbour to overlap, and its error there can leave a
    tick where a loop turns. The error differs from one quality to the next, so the loop is encoded at rising
    qualities until its seam is as smooth as the music around it."""
    best = None
    for quality in LOOP_QUALITIES:
        candidate = f"{output}.q{quality}"
        run(["oggenc", "-Q", "-q", quality, "-o", candidate, levelled], 1, "oggenc")
        ratio = measure.seam_ratio(candidate)
        if best is None or ratio < best[0]:
            if best:
                os.remove(best[1])
            best = (ratio, candidate)
        else:
            os.remove(candidate)
        if ratio <= 1.0:
            break
    os.replace(best[1], output)


def main(argv):
    if len(argv) != 3:
        print("usage: bake.py SOURCE OUTPUT", file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        with open(source, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as error:
        print(f"{source}:1: cannot read: {error}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    cache = cache_folder()
    cached = os.path.join(cache, cache_key(text) + ".ogg") if cache else None
    if cached and os.path.exists(cached):
        shutil.copyfile(cached, output + ".part")
        os.replace(output + ".part", output)
        return 0
    with tempfile.TemporaryDirectory(prefix="bake-audio-") as work:
        try:
            wav = os.path.join(work, "clip.wav")
            if source.endswith(".abc"):
                kind, options = bake_tune(source, text, work, wav)
            elif source.endswith(".sfx"):
                kind, options = bake_recipe(source, text, work, wav)
            else:
                raise BakeError(1, "a sound source is a tune (.abc) or a recipe (.sfx)")
            partial = output + ".part"
            level_and_encode(kind, options, wav, work, partial)
            os.replace(partial, output)
            if cached:
                shutil.copyfile(output, f"{cached}.{os.getpid()}.part")
                os.replace(f"{cached}.{os.getpid()}.part", cached)
        except BakeError as error:
            print(f"{source}:{error.line}: {error}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
