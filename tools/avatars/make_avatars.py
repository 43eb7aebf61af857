#!/usr/bin/env python3
"""Composes the 207 player avatars from the portrait features in features.svg, as sprite sources for the atlas baker.

  tools/avatars/make_avatars.py OUTDIR   writes OUTDIR/Avatar_0.svg .. Avatar_134.svg and Avatar_Epic_0.svg .. _71.svg

Every avatar is a pure function of its number, so a build always writes the same files. Regular avatar n is species
n mod 15 in look n div 15: each pack of fifteen holds one of every species, and a species' nine looks differ in skin,
headwear, eyes and backdrop. Epic avatars are twelve richer species in six looks, ringed in gold with laurels, a
jewel and sparkles. The ten avatars that titans wear are drawn to resemble their titans.
"""

import pathlib
import string
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # the build runs these from the source tree, which stays clean
sys.path.insert(0, str(HERE.parent / "art"))

import palette  # noqa: E402
import svglib  # noqa: E402

REGULAR_COUNT = 135
EPIC_COUNT = 72
BOX = (-60, -60, 120, 120)
SIZE = (128, 128)

# Skins, hair and accents: (colour, its deeper shade).
FUR = {
    "fox": ["#FF8A24", "#F2642B", "#E8B04A", "#C8C8D8", "#FF6B9A", "#7AA0F0"],
    "bear": ["#B9743F", "#8C5A34", "#E0B07A", "#F4F0E6", "#6A5A9A", "#C8905A"],
    "imp": ["#A276F5", "#F25A7A", "#5FCB6A", "#4FA3F0", "#FF9A3A", "#E062D8"],
    "human": ["#F2C39A", "#E0A070", "#B7774A", "#8A5636", "#FFD8B8", "#C88A5A"],
    "bunny": ["#F4F0F8", "#E8C9A0", "#B0A4C8", "#FFC9D6"],
    "cat": ["#F0A040", "#7C7C96", "#3A3452", "#F4F0E6", "#C8A070", "#A8B8E0"],
    "mouse": ["#B8B4CC", "#D9A77A", "#8E8AA8", "#F4F0F8"],
    "robot": ["#C9D0EA", "#8FC8E8", "#E8C86A", "#B8E0A0", "#F0A8C8", "#A8A0E8"],
    "frog": ["#6BD04A", "#3FB8A0", "#A0D83A", "#E8A0D0"],
    "owl": ["#B08660", "#8E8AA8", "#D8B080", "#6A5A9A", "#E8E4F4", "#7AB0A0"],
    "dragon": ["#47C01F", "#F2242F", "#2B66FF", "#8F70F7", "#FFA70F", "#29B8C8"],
    "goblin": ["#8CC84A", "#5FB070", "#B0C850", "#70A8A0"],
    "panda": ["#F8F6F2", "#F8F6F2", "#FFF0E0", "#EDEBF5"],
    "cyclops": ["#3FC8C8", "#FF8A5A", "#B070E8", "#7AD04A"],
    "stone": ["#9AA4C8", "#A8A0B8", "#8CB0C0", "#B4A890"],
    "pale": ["#E8E4F4", "#D8F0E8", "#F4E0E8", "#DCE4F8", "#E8F0D0", "#F0E0F8"],
}
HAIR = [("#6B3F2E", "#3A1612"), ("#FFE469", "#C9740C"), ("#1B1040", "#0D0924"), ("#FF6B5C", "#AD0E2B"),
        ("#FF7AEA", "#A110A8"), ("#66A0FF", "#1838C8"), ("#F4F0F8", "#A3ABD1"), ("#92EC3D", "#1E8621")]
ACCENT = [("#F2242F", "#AD0E2B"), ("#2B66FF", "#1838C8"), ("#47C01F", "#1E8621"), ("#FFA70F", "#DE6A00"),
          ("#E62ED2", "#A110A8"), ("#29E0DC", "#0A9FAE"), ("#5F3FD4", "#3A2394"), ("#37335E", "#201C40")]
IRIS = ["#1E9E6A", "#B5611A", "#2B66FF", "#DE6A00", "#8F70F7", "#0A9FAE", "#AD0E2B"]
BACKDROPS = ["cyan", "amber", "green", "violet", "blue", "red", "magenta", "orange", "gold"]
TORSOS = ["#2B66FF", "#F2242F", "#FFA70F", "#29B8C8", "#47C01F", "#E62ED2", "#5F3FD4", "#FF7714"]
RINGS = ["ring-blue", "ring-red", "ring-steel", "ring-green", "ring-violet", "ring-cyan"]

# A species: its skin list, the fixed layers in drawing order, and the layers its looks choose from. A layer is a
# feature id or (feature id, colour) to draw that feature in another colour than the skin.
REGULAR_SPECIES = [
    dict(skin="fox", base=["ears-pointed", "head-tufted", "mask-cheeks", "EYES", "mouth-snout", "TOP"],
         eyes=["eyes-keen", "eyes-bright", "eyes-wink"], tops=["top-none", "top-bandana", "top-cap"]),
    dict(skin="bear", base=["ears-round", "head-wide", "mask-muzzle", "EYES", "mouth-snout", "TOP"],
         eyes=["eyes-cute", "eyes-bright", "eyes-sleepy"], tops=["top-none", "top-flower", "top-cap"]),
    dict(skin="imp", base=["ears-horns", "head-wide", "top-tuft", "EYES", "mouth-fangs", "TOP"],
         eyes=["eyes-triple", "eyes-angry", "eyes-bright"], tops=["top-none", "top-cap", "top-headband"]),
    dict(skin="human", base=["HAIRBACK", "ears-human", "head-round", "mask-blush", "EYES", "mouth-smile", "TOP"],
         eyes=["eyes-bright", "eyes-glasses", "eyes-wink"], tops=["top-goggles", "top-bun", "top-hairtop"]),
    dict(skin="bunny", base=["ears-long", "head-round", "mask-muzzle", "EYES", "mouth-whiskers", "TOP"],
         eyes=["eyes-cute", "eyes-bright", "eyes-sleepy"], tops=["top-none", "top-flower", "top-headband"]),
    dict(skin="cat", base=[("ears-pointed", None), "head-round", "MASK", "EYES", "mouth-whiskers", "TOP"],
         eyes=["eyes-keen", "eyes-cute", "eyes-wink"], tops=["top-none", "top-cap", "top-flower"],
         masks=["mask-stripes", "mask-muzzle", "mask-spots"]),
    dict(skin="mouse", base=["ears-mouse", "head-oval", "mask-muzzle", "EYES", "mouth-whiskers", "TOP"],
         eyes=["eyes-cute", "eyes-glasses", "eyes-bright"], tops=["top-none", "top-cap", "top-sprout"]),
    dict(skin="robot", base=["head-block", "EYES", "MOUTH", "top-antenna"],
         eyes=["eyes-visor", "eyes-cute", "eyes-glasses"], tops=["top-antenna"], mouths=["mouth-grin", "mouth-o", "mouth-smile"]),
    dict(skin="frog", base=["head-wide", "mask-spots", "EYES", "mouth-grin", "TOP"],
         eyes=["eyes-cute", "eyes-sleepy", "eyes-bright"], tops=["top-none", "top-crown-paper", "top-sprout"]),
    dict(skin="owl", base=["ears-pointed", "head-round", "mask-cheeks", "EYES", "mouth-beak", "TOP"],
         eyes=["eyes-glasses", "eyes-bright", "eyes-sleepy"], tops=["top-none", "top-wizard", "top-cap"]),
    dict(skin="dragon", base=["ears-fins", "head-tufted", "top-horns", "EYES", "mouth-fangs", "TOP"],
         eyes=["eyes-keen", "eyes-angry", "eyes-bright"], tops=["top-none", "top-cap", "top-headband"]),
    dict(skin="goblin", base=["ears-leaf", "head-jaw", "EYES", "mouth-tusks", "TOP"],
         eyes=["eyes-angry", "eyes-keen", "eyes-wink"], tops=["top-mohawk", "top-cap", "top-none"]),
    dict(skin="panda", base=[("ears-round", "#37335E"), "head-round", "mask-bandit", "EYES", "mouth-snout", "TOP"],
         eyes=["eyes-cute", "eyes-bright", "eyes-sleepy"], tops=["top-none", "top-sprout", "top-headband"],
         accent_fixed=("#37335E", "#201C40")),
    dict(skin="cyclops", base=["head-wide", "EYES", "mouth-grin", "TOP"],
         eyes=["eyes-triple"], tops=["top-horns", "top-tuft", "top-mohawk"]),
    dict(skin="human", base=["ears-human", "head-oval", "MASK", "EYES", "MOUTH", "TOP"],
         eyes=["eyes-keen", "eyes-angry", "eyes-sleepy"], tops=["top-helmet", "top-hairtop", "top-cap"],
         masks=["mask-beard", "mask-freckles", "mask-none"], mouths=["mouth-smile", "mouth-grin", "mouth-o"]),
]

EPIC_SPECIES = [
    dict(skin="dragon", base=["ears-fins", "head-tufted", "top-horns", "eyes-keen", "mouth-fangs", "top-crown"]),
    dict(skin="human", base=["mask-beard", "ears-human", "head-oval", "eyes-glasses", "mouth-moustache", "top-wizard"]),
    dict(skin="human", base=["ears-human", "head-oval", "eyes-keen", "mouth-smile", "top-helmet"], prop="prop-dagger"),
    dict(skin="bear", base=["ears-round", "head-wide", "mask-muzzle", "eyes-patch", "mouth-snout", "top-bandana"],
         prop="prop-dagger"),
    dict(skin="human", base=["HAIRBACK", "ears-human", "head-round", "mask-blush", "eyes-bright", "mouth-smile", "top-crown"]),
    dict(skin="human", base=["ears-human", "head-round", "eyes-angry", "mouth-smile", "top-hood", "mask-bandit"]),
    dict(skin="pale", base=["ears-leaf", "head-oval", "eyes-keen", "mouth-fangs", "top-hairtop"]),
    dict(skin="fox", base=["ears-pointed", "head-tufted", "mask-cheeks", "eyes-angry", "mouth-snout", "top-headband"],
         prop="prop-staff"),
    dict(skin="owl", base=["ears-pointed", "head-round", "mask-cheeks", "eyes-bright", "mouth-beak", "top-feathers"]),
    dict(skin="robot", base=["head-block", "eyes-visor", "mouth-grin", "top-helmet"], prop="prop-gun"),
    dict(skin="imp", base=["ears-horns", "head-wide", "eyes-triple", "mouth-fangs", "top-crown"]),
    dict(skin="cat", base=["ears-pointed", "head-round", "mask-stripes", "eyes-keen", "mouth-whiskers", "top-wizard"]),
]

# The titans' avatars, drawn after the titans: a cat-girl fighter, a goblin chief in a leather cap with a slingshot, a
# little stone giant with moss on his head, a hooded assassin rat, a moustached mushroom elder, an ork gunner with a
# horned helmet and an eye patch, a fighting bear, a crowned baby imp, a troll shaman and a red panda kung-fu master.
TITANS = {
    ("epic", 10): dict(skin="#F2C39A", hair=("#5F3FD4", "#3A2394"), accent=("#F2242F", "#AD0E2B"), iris="#DE6A00",
                       backdrop="magenta", torso="#F2242F",
                       layers=["HAIRBACK", ("ears-pointed", "#5F3FD4"), "head-round", "mask-blush", "eyes-keen",
                               "mouth-smile", "top-headband"], prop="prop-gloves"),
    ("epic", 57): dict(skin="#8CC84A", hair=("#6B3F2E", "#3A1612"), accent=("#AB5A2B", "#73341F"), iris="#DE6A00",
                       backdrop="amber", torso="#AB5A2B",
                       layers=["ears-leaf", "head-jaw", "eyes-keen", "mouth-fangs", "top-cap"], prop="prop-slingshot"),
    ("epic", 34): dict(skin="#B4AADE", hair=("#6A5AA8", "#3A2F70"), accent=("#E062D8", "#A110A8"), iris="#DE6A00",
                       backdrop="green", torso="#7A70B0",
                       layers=["head-block", "eyes-keen", "mouth-o", "top-sprout"]),
    ("regular", 97): dict(skin="#B0A8D0", hair=("#37335E", "#201C40"), accent=("#5F3FD4", "#3A2394"), iris="#F2242F",
                          backdrop="red", torso="#F2242F",
                          layers=["head-oval", "mask-bandit", "eyes-angry", "mouth-whiskers", "top-hood", "ears-mouse"],
                          prop="prop-dagger"),
    ("epic", 61): dict(skin="#FFF0D8", hair=("#E0B080", "#A8703E"), accent=("#F2242F", "#AD0E2B"), iris="#1E9E6A",
                       backdrop="green", torso="#47C01F",
                       layers=["head-round", "mask-blush", "eyes-cute", "mouth-moustache", "top-mushroom"]),
    ("epic", 42): dict(skin="#6FA040", hair=("#666C9E", "#262850"), accent=("#73341F", "#3A1612"), iris="#F2242F",
                       backdrop="orange", torso="#73341F",
                       layers=["ears-leaf", "head-jaw", "eyes-patch", "mouth-tusks", "top-helmet", "top-horns"], prop="prop-gun"),
    ("epic", 32): dict(skin="#8C5A34", hair=("#6B3F2E", "#3A1612"), accent=("#F2242F", "#AD0E2B"), iris="#B5611A",
                       backdrop="cyan", torso="#F2242F",
                       layers=["ears-round", "head-wide", "mask-muzzle", "eyes-angry", "mouth-snout", "top-headband"],
                       prop="prop-gloves"),
    ("regular", 65): dict(skin="#A276F5", hair=("#5F3FD4", "#3A2394"), accent=("#F2242F", "#AD0E2B"), iris="#F2242F",
                          backdrop="magenta", torso="#37335E",
                          layers=["ears-horns", "head-round", "mask-blush", "eyes-keen", "mouth-fangs", "top-crown"]),
    ("regular", 119): dict(skin="#4AC4CC", hair=("#FF7A3A", "#C8402A"), accent=("#FFA70F", "#DE6A00"), iris="#E62ED2",
                           backdrop="green", torso="#73341F",
                           layers=["ears-leaf", "head-jaw", "eyes-sleepy", "mouth-tusks", "top-feathers"],
                           prop="prop-staff"),
    ("regular", 60): dict(skin="#EC643A", hair=("#F4F0F8", "#A3ABD1"), accent=("#47C01F", "#1E8621"), iris="#6B3F2E",
                          backdrop="amber", torso="#D8283C",
                          layers=["ears-round", "head-wide", "mask-cheeks", "eyes-keen", "mouth-snout", "top-headband"],
                          prop="prop-gloves"),
}

RING_PAINTS = {
    "ring-green": "green",
    "ring-violet": "violet",
    "ring-cyan": "cyan",
    "ring-amber": "amber",
    "ring-magenta": "magenta",
}
PAPER_CROWN = ('<g id="top-crown-paper"><path d="M-20-24L-22-40L-10-32L0-44L10-32L22-40L20-24Z" fill="$accent" '
               'stroke="#1B1040" stroke-width="4" paint-order="stroke"/><path d="M-20-28H20" stroke="#FFFFFF" '
               'stroke-width="2" opacity="0.6"/></g>')


def pick(options, n):
    return options[n % len(options)]


def features():
    root = ET.parse(HERE / "features.svg").getroot()
    found = {}
    for element in root.iter(f"{{{svglib.SVG_NS}}}g"):
        ident = element.get("id")
        if ident:
            text = svglib.strip_namespace(ET.tostring(element, encoding="unicode"))
            found[ident] = text[text.index(">") + 1 : text.rindex("</g>")]
    found["top-crown-paper"] = PAPER_CROWN[PAPER_CROWN.index(">") + 1 : -4]
    return found


def regular_look(n):
    species = REGULAR_SPECIES[n % len(REGULAR_SPECIES)]
    look = n // len(REGULAR_SPECIES)
    skin = FUR[species["skin"]]
    layers = []
    for layer in species["base"]:
        if layer == "EYES":
            layer = pick(species["eyes"], look // 3 + look)
        elif layer == "TOP":
            layer = pick(species["tops"], look // 3)
        elif layer == "MASK":
            layer = pick(species["masks"], look)
        elif layer == "MOUTH":
            layer = pick(species["mouths"], look)
        layers.append(layer)
    return dict(
        skin=pick(skin, look + look // 3),
        hair=pick(HAIR, n * 3 + look),
        accent=species.get("accent_fixed") or pick(ACCENT, n + look * 2),
        iris=pick(IRIS, n),
        backdrop=pick(BACKDROPS, n * 4 + look),
        torso=pick(TORSOS, n * 5 + look * 3),
        ring=pick(RINGS, n + look),
        layers=layers,
        prop=None,
    )


# Every other look of an epic species turns its eyes, so that a species' six looks differ in more than colour.
EYE_TURNS = {"eyes-keen": "eyes-bright", "eyes-bright": "eyes-wink", "eyes-angry": "eyes-keen",
             "eyes-glasses": "eyes-sleepy", "eyes-patch": "eyes-angry"}


def epic_look(n):
    species = EPIC_SPECIES[n % len(EPIC_SPECIES)]
    look = n // len(EPIC_SPECIES)
    layers = list(species["base"])
    if look % 2:
        layers = [EYE_TURNS.get(layer, layer) if isinstance(layer, str) else layer for layer in layers]
    return dict(
        skin=pick(FUR[species["skin"]], look),
        hair=pick(HAIR, n + look * 3),
        accent=pick(ACCENT, n * 3 + look),
        iris=pick(IRIS, n + look),
        backdrop=pick(BACKDROPS, n * 2 + look * 5),
        torso=pick(TORSOS, n * 3 + look),
        layers=layers,
        prop=species.get("prop"),
    )


def portrait(look, parts, epic):
    tokens = {
        "hair": look["hair"][0],
        "hair_deep": look["hair"][1],
        "accent": look["accent"][0],
        "accent_deep": look["accent"][1],
        "iris": look["iris"],
    }
    body = []
    for layer in look["layers"]:
        colour = None
        if isinstance(layer, tuple):
            layer, colour = layer
            colour = colour or look["hair"][0]
        if layer == "HAIRBACK":
            layer = "hair-back"
        markup = string.Template(parts[layer]).substitute(tokens)
        body.append(f'<g color="{colour}">{markup}</g>' if colour else markup)
    prop = string.Template(parts[look["prop"]]).substitute(tokens) if look.get("prop") else ""
    rays = "0.3" if epic else "0.16"
    backdrop = f'<circle r="47" fill="url(#ball-{look["backdrop"]})"/>\n<use href="#rays" opacity="{rays}"/>'
    if epic:
        backdrop += ('\n<use href="#sparkle" transform="translate(-30 -28) scale(0.6)" opacity="0.8"/>'
                     '\n<use href="#sparkle" transform="translate(32 -20) scale(0.45)" opacity="0.8"/>')
    inner = f"""<g clip-path="url(#clip-portrait)">
{backdrop}
<use href="#torso" transform="translate(0 -1)" color="{look["torso"]}"/>
<g transform="translate(0 1) scale(0.9)" color="{look["skin"]}">
{chr(10).join(body)}
</g>
{prop}
</g>"""
    if epic:
        frame = """<use href="#epic-laurel"/>
<use href="#ring-gold"/>
<use href="#epic-gem"/>
<use href="#sparkle" transform="translate(-46 -40) scale(1.1)"/>
<use href="#sparkle" transform="translate(44 42) scale(0.8)"/>
<use href="#sparkle" transform="translate(48 -30) scale(0.6)"/>"""
    else:
        frame = f'<use href="#{look["ring"]}"/>'
    return inner + "\n" + frame


def library(parts):
    lib = svglib.Library(HERE.parent / "art" / "look.svg")
    palette.install(lib)
    install(lib, parts)
    return lib


def install(lib, parts):
    """Adds the rings and the epic frame's parts to a drawing library."""
    for ident, ramp in RING_PAINTS.items():
        lib.add(ident, f'<g id="{ident}"><circle cx="0" cy="0" r="48" fill="none" stroke="#1B1040" stroke-width="11"/>'
                f'<circle cx="0" cy="0" r="48" fill="none" stroke="url(#body-{ramp})" stroke-width="6"/>'
                f'<path d="M-44-19A48 48 0 0 1-12-46.5" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.85"/></g>')
    for ident in ("epic-laurel", "epic-gem"):
        lib.add(ident, f'<g id="{ident}">{parts[ident]}</g>')
    # Features are drawn inline in each avatar (their colours differ per avatar), so only their paints are shared.


def avatars():
    """Every avatar as (file name, look, epic)."""
    for n in range(REGULAR_COUNT):
        look = regular_look(n)
        if ("regular", n) in TITANS:
            look = dict(TITANS[("regular", n)], ring=look["ring"])
        yield f"Avatar_{n}", look, False
    for n in range(EPIC_COUNT):
        look = TITANS.get(("epic", n)) or epic_look(n)
        yield f"Avatar_Epic_{n}", look, True


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    out = pathlib.Path(sys.argv[1])
    parts = features()
    lib = library(parts)
    for name, look, epic in avatars():
        look = dict(look)
        if isinstance(look["skin"], tuple):
            look["skin"] = look["skin"][0]
        look.setdefault("ring", "ring-gold")
        lib.write(out / f"{name}.svg", portrait(look, parts, epic), BOX, SIZE)


if __name__ == "__main__":
    main()
