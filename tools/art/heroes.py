"""The quest pictures of the hero targets (Illustrations/Tasks/task_hero_1..9): each hero's face, composed from the
avatars' portrait features and ringed in the colour of the hero's affinity, until pictures rendered from the heroes'
own characters replace them.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "avatars"))

import make_avatars  # noqa: E402

BOX = make_avatars.BOX
SIZE = (120, 120)

# Affinity 0..3 shows as colours 2..5: amber, cyan, green, magenta.
AFFINITY_RINGS = ("ring-amber", "ring-cyan", "ring-green", "ring-magenta")

HEROES = [
    # Hitton, the cat sharpshooter: orange tabby, green eyes, goggles pushed up.
    dict(affinity=1, skin="#FF9A3A", hair=("#FF9A3A", "#DE6A00"), accent=("#F2242F", "#AD0E2B"), iris="#1E9E6A",
         backdrop="cyan", torso="#29B8C8", layers=["ears-pointed", "head-round", "mask-muzzle", "eyes-bright",
                                                   "mouth-whiskers", "mask-stripes", "top-goggles"]),
    # Bombico, small and throwing bombs far: a grinning kid in a cap with a bomb in hand.
    dict(affinity=2, skin="#F2C39A", hair=("#6B3F2E", "#3A1612"), accent=("#FFA70F", "#DE6A00"), iris="#2B66FF",
         backdrop="amber", torso="#FFA70F", layers=["ears-human", "head-round", "mask-freckles", "eyes-wink",
                                                    "mouth-grin", "top-cap"], prop="prop-bomb"),
    # Bigbang, gruff and kind, whose power shakes everything: a big-jawed brute with a headband.
    dict(affinity=3, skin="#8CB0C0", hair=("#3A3452", "#1B1040"), accent=("#F2242F", "#AD0E2B"), iris="#DE6A00",
         backdrop="green", torso="#5F3FD4", layers=["ears-human", "head-jaw", "eyes-angry", "mouth-tusks",
                                                   "top-headband"]),
    # Rowrian, who even sleeps in his helmet: the white knight with a red plume.
    dict(affinity=0, skin="#F4F6FC", hair=("#F4F6FC", "#A3ABD1"), accent=("#F2506B", "#262850"), iris="#2B66FF",
         backdrop="blue", torso="#2B66FF", layers=["head-round", "mask-bandit", "eyes-cute", "top-helmet"]),
    # Painton, who speaks the Language of Flowers: an elf with a flower in green hair.
    dict(affinity=1, skin="#FFE0C8", hair=("#47C01F", "#1E8621"), accent=("#FF7AEA", "#A110A8"), iris="#1E9E6A",
         backdrop="green", torso="#47C01F", layers=["ears-leaf", "head-oval", "mask-blush", "eyes-bright",
                                                   "mouth-smile", "top-hairtop", "top-flower"]),
    # Bombica, the princess who chose the warrior's path: crowned, keen-eyed.
    dict(affinity=2, skin="#E0A070", hair=("#AD0E2B", "#4F051B"), accent=("#FFBB26", "#C9740C"), iris="#8F70F7",
         backdrop="magenta", torso="#E62ED2", layers=["HAIRBACK", "ears-human", "head-round", "mask-blush",
                                                      "eyes-keen", "mouth-smile", "top-crown"]),
    # Replicon and his Magic Drum: a bright-eyed bunny with a band.
    dict(affinity=3, skin="#F4F0F8", hair=("#F4F0F8", "#A3ABD1"), accent=("#2B66FF", "#1838C8"), iris="#DE6A00",
         backdrop="red", torso="#F2242F", layers=["ears-long", "head-round", "mask-muzzle", "eyes-bright",
                                                  "mouth-grin", "top-headband"]),
    # Twinster, a fighting machine with a romantic heart: a pink robot.
    dict(affinity=0, skin="#F0A8C8", hair=("#F0A8C8", "#A110A8"), accent=("#E62ED2", "#A110A8"), iris="#2B66FF",
         backdrop="violet", torso="#E62ED2", layers=["head-block", "eyes-cute", "mask-blush", "mouth-smile",
                                                     "top-antenna"]),
    # Turnoid, the 1000-year-old robot: stone-pale, teal visor, a sprout on top.
    dict(affinity=1, skin="#EDE0C0", hair=("#29B8C8", "#0A9FAE"), accent=("#29B8C8", "#0A9FAE"), iris="#29E0DC",
         backdrop="cyan", torso="#29B8C8", layers=["head-block", "eyes-visor", "mouth-o", "top-sprout"]),
]

PROP_BOMB = '<g transform="translate(24 26) scale(0.3)"><use href="#bomb-red"/></g>'


def sprites(library):
    parts = make_avatars.features()
    parts["prop-bomb"] = PROP_BOMB
    make_avatars.install(library, parts)
    out = []
    for n, hero in enumerate(HEROES, start=1):
        look = dict(hero, ring=AFFINITY_RINGS[hero["affinity"]])
        out.append((f"Illustrations/Tasks/task_hero_{n}", make_avatars.portrait(look, parts, False), BOX, SIZE))
    return out
