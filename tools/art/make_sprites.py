#!/usr/bin/env python3
"""Writes the game's sprite sources, assets/Sprites/**.svg, from the drawing library in this folder.

Run it after changing a drawing; the written files are the sources the atlas baker reads, and they are committed.
  tools/art/make_sprites.py [GROUP...]      (tools/art/contact_sheet.py renders them for review)
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # the build runs these from the source tree, which stays clean
sys.path.insert(0, str(HERE))

import emblems  # noqa: E402
import gadgets  # noqa: E402
import heroes  # noqa: E402
import howto  # noqa: E402
import icons  # noqa: E402
import palette  # noqa: E402
import pieces  # noqa: E402
import prizes  # noqa: E402
import scenery  # noqa: E402
import signs  # noqa: E402
import svglib  # noqa: E402

ROOT = HERE.parent.parent
SPRITES = ROOT / "assets" / "Sprites"
GROUPS = {
    "pieces": pieces,
    "gadgets": gadgets,
    "signs": signs,
    "prizes": prizes,
    "scenery": scenery,
    "emblems": emblems,
    "howto": howto,
    "heroes": heroes,
    "icons": icons,
}


def library():
    lib = svglib.Library(HERE / "look.svg")
    for group in GROUPS.values():
        for ident, markup in getattr(group, "PAINTS", {}).items():
            lib.add(ident, markup)
    palette.install(lib)
    return lib


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("groups", nargs="*", default=list(GROUPS))
    parser.add_argument("--out", type=pathlib.Path, default=SPRITES, help="write under this folder instead")
    args = parser.parse_args()
    out = args.out
    lib = library()
    written = set()
    for name in args.groups:
        entries = GROUPS[name].sprites(lib)
        for path, body, box, size, *recolour in entries:
            lib.write(out / f"{path}.svg", body, box, size, *recolour)
            written.add(out / f"{path}.svg")
        print(f"{name}: {len(entries)} sprites")
    if set(args.groups) == set(GROUPS):
        # A drawing that was renamed or dropped leaves its old file behind; say so rather than delete by hand-made
        # sprites that may live beside these.
        for stale in sorted(set(out.rglob("*.svg")) - written):
            print(f"not made here: {stale}")


if __name__ == "__main__":
    main()
