#!/usr/bin/env python3
"""Renders sprite files into one labelled PNG for review, each rasterised by librsvg at the size given, as the
atlas baker would.

  tools/art/contact_sheet.py OUT.png [--size PX] [--columns N] [--background CSS] [--labels] FILE.svg...
"""

import argparse
import base64
import pathlib
import subprocess
import tempfile


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("files", nargs="+", type=pathlib.Path)
    parser.add_argument("--size", type=int, default=104, help="longer side of each sprite in pixels")
    parser.add_argument("--columns", type=int, default=12)
    parser.add_argument("--background", default="#22145C")
    parser.add_argument("--labels", action="store_true", help="write each file's name under it")
    args = parser.parse_args()

    label = 14 if args.labels else 0
    pad = 6
    with tempfile.TemporaryDirectory() as tmp:
        tiles = []
        for n, file in enumerate(args.files):
            png = pathlib.Path(tmp) / f"{n}.png"
            subprocess.run(["rsvg-convert", "-a", "-w", str(args.size), "-h", str(args.size), str(file), "-o", str(png)],
                           check=True)
            tiles.append((file.stem, base64.b64encode(png.read_bytes()).decode()))
        tile_w, tile_h = args.size + 2 * pad, args.size + 2 * pad + label
        columns = min(args.columns, len(tiles))
        rows = (len(tiles) + columns - 1) // columns
        width, height = columns * tile_w, rows * tile_h
        body = [f'<rect width="{width}" height="{height}" fill="{args.background}"/>']
        for n, (name, data) in enumerate(tiles):
            x, y = (n % columns) * tile_w, (n // columns) * tile_h
            body.append(f'<image x="{x + pad}" y="{y + pad}" width="{args.size}" height="{args.size}" '
                        f'href="data:image/png;base64,{data}"/>')
            if label:
                body.append(f'<text x="{x + tile_w / 2}" y="{y + tile_h - 4}" font-family="sans-serif" font-size="10" '
                            f'fill="#D3C4FF" text-anchor="middle">{name}</text>')
        sheet = pathlib.Path(tmp) / "sheet.svg"
        sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                         + "".join(body) + "</svg>")
        args.out.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", str(sheet), "-o", str(args.out)], check=True)


if __name__ == "__main__":
    main()
