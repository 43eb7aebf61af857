"""The palette: thirteen ramps of five steps, lightest first, and the paints every drawing builds from them.

The paint names follow the look: face (light to base, downwards), deep (base to dark), body (a lit form), ball (a sphere
lit at 36%/28%), glow (a soft halo) and table (a gem's lit top facet). Paints the look already defines are kept as
they are; the rest are made here from the same rules.
"""

RAMPS = {
    "blue": ("#C4DBFF", "#66A0FF", "#2B66FF", "#1838C8", "#0A1458"),
    "red": ("#FFC6BA", "#FF6B5C", "#F2242F", "#AD0E2B", "#4F051B"),
    "amber": ("#FFF8BD", "#FFDA3D", "#FFA70F", "#DE6A00", "#5E2400"),
    "cyan": ("#EBFFFE", "#94FCF2", "#29E0DC", "#0A9FAE", "#044252"),
    "green": ("#E0FFAD", "#92EC3D", "#47C01F", "#1E8621", "#0A3B16"),
    "magenta": ("#FFD1F9", "#FF7AEA", "#E62ED2", "#A110A8", "#450653"),
    "violet": ("#D3C4FF", "#8F70F7", "#5F3FD4", "#3A2394", "#1B1040"),
    "gold": ("#FFFBD6", "#FFE469", "#FFBB26", "#C9740C", "#5E2400"),
    "orange": ("#FFE0A3", "#FFA63D", "#FF7714", "#C4420A", "#541A04"),
    "wood": ("#F7C98F", "#D98C46", "#AB5A2B", "#73341F", "#3A1612"),
    "steel": ("#FFFFFF", "#DCE1F5", "#A3ABD1", "#666C9E", "#262850"),
    "coal": ("#A9A6D6", "#625E94", "#37335E", "#201C40", "#0D0924"),
    "cream": ("#FFFFFF", "#FFF8E6", "#FFE9C2", "#E3B98A", "#6B3F2E"),
}

INK = "#1B1040"

# Board colours by colour index: 0 is the local side's, 1 the opponent's, 2..5 the shared ones.
PIECE_COLOURS = ("blue", "red", "amber", "cyan", "green", "magenta")


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca = [int(a[i : i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def light(ramp):
    return RAMPS[ramp][0]


def dark(ramp):
    return RAMPS[ramp][4]


def paints(ramp):
    """Every paint of one ramp, by id."""
    r = RAMPS[ramp]
    return {
        f"face-{ramp}": f'<linearGradient id="face-{ramp}" x2="0" y2="1"><stop offset="0" stop-color="{r[1]}"/>'
        f'<stop offset="1" stop-color="{r[2]}"/></linearGradient>',
        f"deep-{ramp}": f'<linearGradient id="deep-{ramp}" x2="0" y2="1"><stop offset="0" stop-color="{r[2]}"/>'
        f'<stop offset="1" stop-color="{r[3]}"/></linearGradient>',
        f"pale-{ramp}": f'<linearGradient id="pale-{ramp}" x2="0" y2="1"><stop offset="0" stop-color="{r[0]}"/>'
        f'<stop offset="1" stop-color="{r[1]}"/></linearGradient>',
        f"body-{ramp}": f'<linearGradient id="body-{ramp}" x2="0.35" y2="1"><stop offset="0" stop-color="{mix(r[0], r[1], 0.5)}"/>'
        f'<stop offset="0.45" stop-color="{mix(r[1], r[2], 0.6)}"/><stop offset="1" stop-color="{r[3]}"/></linearGradient>',
        f"ball-{ramp}": f'<radialGradient id="ball-{ramp}" cx="0.36" cy="0.28" r="0.78"><stop offset="0" stop-color="{mix(r[0], r[1], 0.4)}"/>'
        f'<stop offset="0.28" stop-color="{r[1]}"/><stop offset="0.62" stop-color="{r[2]}"/>'
        f'<stop offset="1" stop-color="{r[3]}"/></radialGradient>',
        # The same sphere for a drawing turned a quarter left: the light still falls from the top left.
        f"ball-{ramp}-up": f'<radialGradient id="ball-{ramp}-up" cx="0.72" cy="0.36" r="0.78"><stop offset="0" stop-color="{mix(r[0], r[1], 0.4)}"/>'
        f'<stop offset="0.28" stop-color="{r[1]}"/><stop offset="0.62" stop-color="{r[2]}"/>'
        f'<stop offset="1" stop-color="{r[3]}"/></radialGradient>',
        f"glow-{ramp}": f'<radialGradient id="glow-{ramp}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{r[0]}" stop-opacity="0.95"/>'
        f'<stop offset="0.4" stop-color="{r[1]}" stop-opacity="0.65"/><stop offset="0.75" stop-color="{mix(r[1], r[2], 0.5)}" stop-opacity="0.2"/>'
        f'<stop offset="1" stop-color="{r[2]}" stop-opacity="0"/></radialGradient>',
    }


def install(library):
    """Adds the ramps' paints that the library does not define yet."""
    for ramp in RAMPS:
        for ident, markup in paints(ramp).items():
            if ident not in library.defs:
                library.add(ident, markup)


def desaturate(markup):
    """The same drawing in the cool greys of a locked control: every colour keeps its lightness and loses its hue;
    the ink stays ink."""
    import re

    def grey(match):
        text = match.group(0)
        r, g, b = (int(text[i : i + 2], 16) / 255 for i in (1, 3, 5))
        luma = 0.3 * r + 0.55 * g + 0.15 * b
        if luma < 0.12:
            return text
        return mix("#3C3866", "#E2E4F2", min(1.0, luma * 1.05))

    return re.sub(r"#[0-9A-Fa-f]{6}\b", grey, markup)
