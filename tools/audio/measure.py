#!/usr/bin/env python3
"""Measures baked clips: peak, loudness and the seam of a loop.

    measure.py CLIP...          prints one line of figures per clip
    measure.py --loop CLIP...   also measures each clip's seam, where its end runs into its start
    measure.py --over MUSIC CLIP...
                                how far each clip lifts the loudness of MUSIC, played under it at the game's music
                                volume, 10 s in

Loudness here is the mean square of the mixed-down signal after a high-pass at 40 Hz and a +4 dB shelf above 1.5 kHz,
which weighs frequencies roughly as the ear does, in dB below full scale: "average" over the whole clip and
"short-term" as the loudest 400 ms window (hopped by 100 ms). The seam figure compares the jump from the last sample
to the first with the largest jump between neighbouring samples inside the clip.
"""

import array
import math
import operator
import os
import struct
import subprocess
import sys
import tempfile

ANALYSIS_RATE = 22050
WINDOW = 0.4
HOP = 0.1


class Stats:
    def __init__(self, peak_db, average_db, short_term_db, length):
        self.peak_db = peak_db
        self.average_db = average_db
        self.short_term_db = short_term_db
        self.length = length


def db(power):
    return 10 * math.log10(power) if power > 1e-12 else -120.0


def raw_floats(path, *effects, rate=None, channels=1):
    args = ["sox", "-V1", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", str(channels)]
    if rate:
        args += ["-r", str(rate)]
    args += ["-"] + list(effects)
    data = subprocess.run(args, capture_output=True, check=True).stdout
    samples = array.array("f")
    samples.frombytes(data)
    return samples


def analyse(path):
    full = raw_floats(path, channels=2)
    peak = max(max(full, default=0.0), -min(full, default=0.0))
    weighted = raw_floats(path, "highpass", "40", "treble", "4", "1500", rate=ANALYSIS_RATE)
    squares = array.array("d", map(operator.mul, weighted, weighted))
    count = len(squares)
    average = math.fsum(squares) / max(count, 1)
    window = int(WINDOW * ANALYSIS_RATE)
    hop = int(HOP * ANALYSIS_RATE)
    loudest = 0.0
    if count <= window:
        loudest = math.fsum(squares) / window
    else:
        for start in range(0, count - window + 1, hop):
            loudest = max(loudest, math.fsum(squares[start:start + window]) / window)
    return Stats(20 * math.log10(peak) if peak > 0 else -120.0, db(average), db(loudest), count / ANALYSIS_RATE)


def seam(path):
    """(seam jump, largest inner jump, mean inner jump) over both channels, at the clip's own rate."""
    samples = raw_floats(path, channels=2)
    worst_ratio = None
    result = None
    for channel in (0, 1):
        s = samples[channel::2]
        jumps = array.array("f", map(abs, map(operator.sub, s[1:], s[:-1])))
        inner_max = max(jumps)
        inner_mean = math.fsum(jumps) / len(jumps)
        edge = abs(s[0] - s[-1])
        ratio = edge / inner_mean if inner_mean > 0 else 0
        if worst_ratio is None or ratio > worst_ratio:
            worst_ratio = ratio
            result = (edge, inner_max, inner_mean)
    return result


SEAM_NEIGHBOURS = 64


def seam_ratio(path):
    """The jump from a loop's last sample to its first, over the largest step among the samples around it: at most 1
    when the seam is as smooth as the music on either side of it."""
    samples = raw_floats(path, channels=2)
    worst = 0.0
    for channel in (0, 1):
        s = samples[channel::2]
        around = list(s[-SEAM_NEIGHBOURS:]) + list(s[:SEAM_NEIGHBOURS])
        steps = [abs(b - a) for a, b in zip(around, around[1:])]
        seam_step = steps[SEAM_NEIGHBOURS - 1]
        neighbours = steps[:SEAM_NEIGHBOURS - 1] + steps[SEAM_NEIGHBOURS:]
        worst = max(worst, seam_step / max(max(neighbours), 1e-6))
    return worst


def read_varlen(data, i):
    """A MIDI variable-length number at data[i]: its value and the index after it."""
    value = 0
    while True:
        byte = data[i]
        i += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, i


def midi_length(path):
    """Seconds from the start of a standard MIDI file to its last event."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"MThd":
        raise ValueError(f"{path} is not a MIDI file")
    division = struct.unpack(">H", data[12:14])[0]
    pos = 14
    tempo_changes = []  # (tick, microseconds per quarter)
    last_tick = 0
    while pos < len(data):
        chunk, size = data[pos:pos + 4], struct.unpack(">I", data[pos + 4:pos + 8])[0]
        pos += 8
        if chunk == b"MTrk":
            tick, i, end, status = 0, pos, pos + size, 0
            while i < end:
                delta, i = read_varlen(data, i)
                tick += delta
                if data[i] == 0xFF:
                    kind, i = data[i + 1], i + 2
                    length, i = read_varlen(data, i)
                    if kind == 0x51:
                        tempo_changes.append((tick, int.from_bytes(data[i:i + 3], "big")))
                    if kind != 0x2F:
                        last_tick = max(last_tick, tick)
                    i += length
                elif data[i] in (0xF0, 0xF7):
                    i += 1
                    length, i = read_varlen(data, i)
                    i += length
                else:
                    if data[i] & 0x80:
                        status = data[i]
                        i += 1
                    i += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
                    last_tick = max(last_tick, tick)
        pos += size
    tempo_changes.sort()
    seconds, tick_at, tempo = 0.0, 0, 500000
    for tick, new_tempo in tempo_changes:
        if tick >= last_tick:
            break
        seconds += (tick - tick_at) * tempo / 1e6 / division
        tick_at, tempo = tick, new_tempo
    return seconds + (last_tick - tick_at) * tempo / 1e6 / division


def wav_frames(path):
    return int(subprocess.run(["soxi", "-s", path], capture_output=True, check=True, text=True).stdout)


MUSIC_VOLUME = "0.5"
OVER_START = "10"
OVER_LENGTH = "4"


def over(music, clips):
    with tempfile.TemporaryDirectory(prefix="measure-") as work:
        bed = os.path.join(work, "bed.wav")
        subprocess.run(["sox", "-V1", music, bed, "trim", OVER_START, OVER_LENGTH, "vol", MUSIC_VOLUME], check=True)
        base = analyse(bed)
        print(f"{music}: short-term {base.short_term_db:.2f} dB at the game's music volume")
        print(f"{'clip':48} {'lift dB':>8}")
        for clip in clips:
            mixed = os.path.join(work, "mixed.wav")
            subprocess.run(["sox", "-V1", "-m", "-v", "1", bed, "-v", "1", clip, mixed, "trim", "0", OVER_LENGTH],
                           check=True)
            print(f"{clip[-48:]:48} {analyse(mixed).short_term_db - base.short_term_db:8.2f}")
    return 0


def main(argv):
    if len(argv) > 3 and argv[1] == "--over":
        return over(argv[2], argv[3:])
    loop = "--loop" in argv
    paths = [a for a in argv[1:] if a != "--loop"]
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    header = f"{'clip':48} {'length s':>8} {'peak dB':>8} {'avg dB':>7} {'short dB':>8}"
    print(header + ("  seam / mean step / max step" if loop else ""))
    for path in paths:
        stats = analyse(path)
        line = (f"{path[-48:]:48} {stats.length:8.2f} {stats.peak_db:8.2f} {stats.average_db:7.2f} "
                f"{stats.short_term_db:8.2f}")
        if loop:
            edge, inner_max, inner_mean = seam(path)
            line += f"  {edge:.5f} / {inner_mean:.5f} / {inner_max:.5f}  seam/neighbours {seam_ratio(path):.2f}"
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
