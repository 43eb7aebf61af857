#!/usr/bin/env python3
"""Writes the game's sprite sources, assets/Sprites/**.svg, from the drawing library in this folder.

Run it after changing a drawing; the written files are the sources the atlas baker reads, and they are committed.
  tools/art/make_sprites.py [--sheet DIR]   --sheet also writes contact sheets (SVG) of every group into DIR.
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import palette  # noqa: E402
import pieces  # noqa: E402
import svglib  # noqa: E402

ROOT = HERE.parent.parent
SPRITES = ROOT / "assets" / "Sprites"
GROUPS = {"pieces": pieces}


def library():
    lib = svglib.Library(HERE / "look.svg", *sorted((HERE / "defs").glob("*.svg")))
    palette.install(lib)
    return lib


def sheet(lib, entries, columns, cell, background):
    """One contact sheet: every sprite of a group in a grid, drawn through the sprite files' own markup."""
    rows = (len(entries) + columns - 1) // columns
    body = [f'<rect width="{columns * cell}" height="{rows * cell}" fill="{background}"/>']
    for n, (path, markup, box, _size) in enumerate(entries):
        x, y = (n % columns) * cell, (n // columns) * cell
        scale = (cell - 18) / max(box[2], box[3])
        cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
        body.append(
            f'<g transform="translate({x + cell / 2} {y + (cell - 14) / 2}) scale({scale:.4f}) translate({-cx} {-cy})">'
            f"{markup}</g>"
            f'<text x="{x + cell / 2}" y="{y + cell - 3}" font-family="sans-serif" font-size="10" fill="#D3C4FF" '
            f'text-anchor="middle">{pathlib.PurePath(path).name}</text>'
        )
    return lib.document("\n".join(body), (0, 0, columns * cell, rows * cell), (columns * cell, rows * cell))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", type=pathlib.Path, help="also write contact sheets into this folder")
    parser.add_argument("groups", nargs="*", default=list(GROUPS))
    args = parser.parse_args()
    lib = library()
    for name in args.groups:
        entries = GROUPS[name].sprites(lib)
        for path, body, box, size in entries:
            lib.write(SPRITES / f"{path}.svg", body, box, size)
        if args.sheet:
            args.sheet.mkdir(parents=True, exist_ok=True)
            (args.sheet / f"{name}.svg").write_text(sheet(lib, entries, 12, 120, "#22145C"))
        print(f"{name}: {len(entries)} sprites")


if __name__ == "__main__":
    main()
