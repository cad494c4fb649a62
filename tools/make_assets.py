#!/usr/bin/env python3
"""Writes data/core/assets.movie.json: the artwork the application carries with it.

These are the symbols the game creates by class rather than finding in a scene movie: the intro
clip, the loading animation, the debug buttons, the party picker, the card corner, the levels'
objectives bars and maps, the menu's fades, the album's frame and three scene props. Each is
exported under the class name the game asks for. The artwork is plain placeholder shapes; what
the code relies on is each symbol's kind, its named children and its frame layout.

Run from anywhere; pass another data directory as the first argument if wanted.
"""

import json
import sys
from pathlib import Path


symbols = {}


def shape(sid, *artwork):
    symbols[sid] = {"kind": "shape", "artwork": list(artwork)}
    return sid


def rect(x, y, w, h, fill, alpha=None):
    item = {"rect": [x, y, w, h], "fill": fill}
    if alpha is not None:
        item["fillAlpha"] = alpha
    return item


def circle(x, y, r, fill, alpha=None):
    item = {"circle": [x, y, r], "fill": fill}
    if alpha is not None:
        item["fillAlpha"] = alpha
    return item


def text(value, box, size=12, color="#FFFFFF", name=None):
    item = {"text": value, "box": box, "size": size, "color": color}
    if name:
        item["name"] = name
    return item


def clip(sid, frames=1, stops=None, labels=None, children=None, artwork=None, linkage=None):
    sym = {"frames": frames}
    if labels:
        sym["labels"] = [{"name": n, "frame": f} for n, f in labels]
    if stops:
        sym["stops"] = stops
    if artwork:
        sym["artwork"] = artwork
    if children:
        sym["children"] = children
    if linkage:
        sym["linkage"] = linkage
    symbols[sid] = sym
    return sid


def sprite(sid, children=None, artwork=None, linkage=None):
    sym = {"kind": "sprite"}
    if artwork:
        sym["artwork"] = artwork
    if children:
        sym["children"] = children
    if linkage:
        sym["linkage"] = linkage
    symbols[sid] = sym
    return sid


def child(name, symbol, x=0, y=0, **extra):
    """A placed child; `name` None leaves it unnamed, so it is no part of what the code addresses."""
    placed = {"symbol": symbol} if name is None else {"name": name, "symbol": symbol}
    if x:
        placed["x"] = x
    if y:
        placed["y"] = y
    placed.update(extra)
    return placed


# ---- Shared pieces ----
shape("dot", circle(0, 0, 10, "#F2C14E"))
shape("tile", rect(-20, -20, 40, 40, "#6C8EAD"))
shape("fullBlack", rect(0, 0, 1024, 640, "#000000"))
# A one-frame clip, so code can stop it, show it and hide it like the artwork's own clips.
clip("still", artwork=[circle(0, 0, 10, "#F2C14E")])

# ---- The intro clip: 6.5 s at 25 frames a second, resting on its last frame. ----
shape("uvodBack", rect(-512, -320, 1024, 640, "#1E3A2B"))
shape("uvodSun", circle(0, 0, 60, "#F2C14E"))
clip(
    "uvod",
    frames=163,
    stops=[163],
    artwork=[text("verdigrove", [-120, 90, 240, 40], size=28, color="#F2EAD3")],
    children=[
        child(None, "uvodBack"),
        child(None, "uvodSun", y=40, scaleX=0.2, scaleY=0.2, tween=True,
              keys=[{"frame": 50, "y": -60, "scaleX": 1, "scaleY": 1}]),
    ],
    linkage="UvodClass",
)

# ---- The loading animation: a sprite holding a turning wheel. ----
shape("spoke", rect(-4, -40, 8, 30, "#F2EAD3"))
clip(
    "wheel",
    frames=24,
    children=[child(None, "spoke", tween=True, keys=[{"frame": 24, "rotation": 345}])],
)
sprite("loadingAnimation", children=[child(None, "wheel")], linkage="LoadingAnimationClass")

# ---- The debug menu's button: a label in `textField`. ----
sprite(
    "myButton",
    artwork=[rect(0, 0, 90, 30, "#2D4059"), text("", [4, 6, 82, 20], size=12, name="textField")],
    linkage="MyButtonClass",
)

# ---- The party picker. ----
shape("pickerBack", rect(-400, -250, 800, 500, "#000000", 0.6))
shape("party", circle(0, 0, 80, "#8FB996"))
clip("member", frames=2, stops=[1], artwork=[circle(0, 0, 40, "#D94F30")])
sprite(
    "skupinkaVyber",
    children=[
        child("pozadi", "pickerBackClip"),
        child("skupinka", "partyClip"),
        child("l", "member", x=-300, y=150),
        child("v", "member", x=-150, y=150),
        child("h", "member", x=0, y=150),
        child("m", "member", x=150, y=150),
        child("p", "member", x=300, y=150),
    ],
    linkage="SkupinkaVyber",
)
clip("partyClip", children=[child(None, "party")])
clip("pickerBackClip", children=[child(None, "pickerBack")])

# ---- The card corner: plays once when a card is found. ----
shape("cardCorner", {"polygon": [[0, 0], [60, 0], [0, 60]], "fill": "#F2EAD3"})
clip(
    "kartaRoh",
    frames=25,
    stops=[25],
    children=[child(None, "cardCorner", scaleX=0.5, scaleY=0.5, tween=True,
                    keys=[{"frame": 25, "scaleX": 1, "scaleY": 1}])],
    linkage="KartaRoh",
)

# ---- Objectives bars: buttons "karty" (1-180 highlight, 180 normal, 181 album open), "mapa"
# (1-60 highlight, 61 normal, 62 map open) and "menusymbol", plus each level's items. ----
clip("kartyButton", frames=181, stops=[180, 181],
     labels=[("highlight", 1), ("normal", 180), ("open", 181)],
     artwork=[rect(-25, -25, 50, 50, "#A23E48")])
clip("mapaButton", frames=62, stops=[61, 62],
     labels=[("highlight", 1), ("normal", 61), ("open", 62)],
     artwork=[rect(-25, -25, 50, 50, "#3E7CA2")])
clip("menuSymbol", artwork=[circle(0, 0, 22, "#F2EAD3")])
shape("barBack", rect(0, -60, 960, 60, "#000000", 0.5))

INVENTORY_ITEMS = {
    1: ["pirko01", "pirko02", "pirko03", "cink01", "cink02", "cink03", "feathersButton"],
    2: ["klice"],
    3: ["body", "button", "k1", "k2", "k3", "kastan", "kastanIn", "pampeliska", "pampeliskaIn",
        "pampeliskaOut", "plasicka", "rak", "zizala"],
    4: ["banka", "body", "bonzai", "cisla", "dyne", "kurata", "mince", "mince01", "mince02", "mince03",
        "modla", "penizek", "vejce"],
    5: ["body", "button", "cisla", "item", "jiskry", "kHvezda", "kList", "kSlunce", "kVoda", "mic", "pecka",
        "ponorka", "prilba", "sHvezda", "sList", "slunce", "sSlunce", "sVoda", "trubka"],
    6: [],
}
# Items that are more than a still picture: level 1's sparkles play to frame 9, where the level
# sends them back to frame 1.
shape("sparkle", {"polygon": [[0, -14], [4, -4], [14, 0], [4, 4], [0, 14], [-4, 4], [-14, 0], [-4, -4]],
                  "fill": "#FFF6B0"})
clip("ding", frames=10, children=[child(None, "sparkle", scaleX=0.3, scaleY=0.3, tween=True,
                                        keys=[{"frame": 9, "scaleX": 1.2, "scaleY": 1.2, "rotation": 90}])])
# Level 2's key panel: five slots, each an empty-slot silhouette under its key; a key arrives in
# frames 1-9 and rests on frame 10.
shape("keyShape", {"polygon": [[-6, -12], [6, -12], [6, 0], [2, 0], [2, 12], [-2, 12], [-2, 0], [-6, 0]],
                   "fill": "#E0B040"})
shape("keyHole", {"polygon": [[-6, -12], [6, -12], [6, 0], [2, 0], [2, 12], [-2, 12], [-2, 0], [-6, 0]],
                  "fill": "#FFFFFF"})
clip("key", frames=10, stops=[10],
     children=[child(None, "keyShape", scaleX=0.2, scaleY=0.2, rotation=-90, tween=True,
                     keys=[{"frame": 9, "scaleX": 1, "scaleY": 1, "rotation": 0}])])
clip("keySilhouette", children=[child(None, "keyHole")])
sprite("klice", children=[child(f"key{n}s", "keySilhouette", x=30 * (n - 1)) for n in range(1, 6)]
       + [child(f"key{n}", "key", x=30 * (n - 1)) for n in range(1, 6)])
ITEM_SYMBOLS = {"cink01": "ding", "cink02": "ding", "cink03": "ding", "klice": "klice"}
# Items drawn over another item: each sparkle over its feather slot.
ITEM_OVER = {"cink01": "pirko01", "cink02": "pirko02", "cink03": "pirko03"}

# Level 3's bar: the children counter (kastanIn appears in 1-34 and rests on 35; each slot k1-k3 is
# empty on 1, fills in 2-15 and rests on 16), the dandelion (arriving 1-9, resting 10; leaving 1-12,
# gone 13) and three item icons that arrive from 1 and leave from their second span, each with a
# wiggling `body`: zizala 1-18 / 19 / 20-27 / 28, body 30; rak 1-43 / 44 / 45-62 / 63, body 7;
# plasicka 1-32 / 33 / 34-56 / 57, body 7.
shape("chestnut", circle(0, 0, 9, "#8B4A2B"))
shape("chestnutHole", circle(0, 0, 9, "#FFFFFF", 0.3))
clip("counterIn", frames=35, stops=[35],
     children=[child(None, "chestnutHole", x=-20 + 20 * n, alpha=0, tween=True,
                     keys=[{"frame": 34, "alpha": 1}]) for n in range(3)])
clip("counterSlot", frames=16, stops=[16],
     children=[child(None, "chestnut", scaleX=0.1, scaleY=0.1, alpha=0, tween=True,
                     keys=[{"frame": 2, "alpha": 1}, {"frame": 15, "scaleX": 1, "scaleY": 1}])])
clip("kastanCounter", children=[child("kastanIn", "counterIn")]
     + [child(f"k{n}", "counterSlot", x=-40 + 20 * n) for n in range(1, 4)])
shape("seedHead", circle(0, 0, 11, "#F4F1E0"))
clip("seedHeadIn", frames=10, stops=[10],
     children=[child(None, "seedHead", scaleX=0.1, scaleY=0.1, tween=True,
                     keys=[{"frame": 9, "scaleX": 1, "scaleY": 1}])])
clip("seedHeadOut", frames=13, stops=[13],
     children=[child(None, "seedHead", tween=True, keys=[{"frame": 12, "y": -40, "alpha": 0}])])
clip("dandelionIcon", children=[child("pampeliskaIn", "seedHeadIn"), child("pampeliskaOut", "seedHeadOut")])


def item_icon(sid, colour, arrived, left, wiggle):
    """An item icon of level 3: arriving 1..arrived, resting, leaving to `left`, gone after it."""
    shape(f"{sid}Shape", {"ellipse": [-14, -8, 28, 16], "fill": colour})
    clip(f"{sid}Body", frames=wiggle,
         children=[child(None, f"{sid}Shape", tween=True,
                         keys=[{"frame": wiggle // 2 + 1, "rotation": 12}, {"frame": wiggle, "rotation": 0}])])
    clip(sid, frames=left + 1, stops=[arrived + 1, left + 1],
         children=[child("body", f"{sid}Body", scaleX=0.1, scaleY=0.1, tween=True,
                         keys=[{"frame": arrived, "scaleX": 1, "scaleY": 1},
                               {"frame": arrived + 2}, {"frame": left, "y": -40, "alpha": 0}])])


item_icon("wormIcon", "#C97B84", 18, 27, 30)
item_icon("crabIcon", "#D9572B", 43, 62, 7)
item_icon("beetleIcon", "#3B6E8F", 32, 56, 7)
INVENTORY_ITEMS[3] = ["kastan", "pampeliska", "plasicka", "rak", "zizala"]
ITEM_SYMBOLS.update({"kastan": "kastanCounter", "pampeliska": "dandelionIcon", "plasicka": "beetleIcon",
                     "rak": "crabIcon", "zizala": "wormIcon"})

# Level 4's bar: the chicken counter "kurata" plays 43 frames (the level stops it at 43) and shows the
# chickens home on its "cisla" (frame n + 1 for n, 0-14); six item icons whose `body` loops over its
# frames while the finger rests on them; the coin group "mince" with three coin icons, body 21 each.
shape("chick", circle(0, 0, 10, "#F5D547"))
for n in range(15):
    clip(f"chickDigit{n}", artwork=[text(str(n), [0, -8, 24, 16], size=12)])
clip("chickDigits", frames=15, stops=[1],
     children=[child(None, f"chickDigit{n}", frame=n + 1) for n in range(15)])
clip("chickCounter", frames=43, stops=[1],
     children=[child(None, "chick", tween=True, keys=[{"frame": 20, "scaleX": 1.4, "scaleY": 1.4},
                                                        {"frame": 43, "scaleX": 1, "scaleY": 1}]),
               child("cisla", "chickDigits", x=18)])


def looping_icon(sid, colour, frames):
    """An item icon of level 4: a still clip whose `body` wiggles over `frames` frames."""
    shape(f"{sid}Shape", {"ellipse": [-14, -10, 28, 20], "fill": colour})
    clip(f"{sid}Body", frames=frames, stops=[1],
         children=[child(None, f"{sid}Shape", tween=True,
                         keys=[{"frame": frames // 2 + 1, "rotation": 15}, {"frame": frames, "rotation": 0}])])
    clip(sid, children=[child("body", f"{sid}Body")])


L4_ICONS = {"penizek": ("#C9A227", 11), "banka": ("#9FD3E6", 25), "vejce": ("#F4F1E0", 16),
            "bonzai": ("#4F7942", 21), "dyne": ("#E07B24", 12), "modla": ("#8C6D46", 22)}
for icon, (colour, frames) in L4_ICONS.items():
    looping_icon(f"{icon}Icon", colour, frames)
looping_icon("coinIcon", "#D4AF37", 21)
clip("coinGroup", children=[child(f"mince0{n}", "coinIcon", x=-20 + 20 * (n - 1)) for n in range(1, 4)])
INVENTORY_ITEMS[4] = ["kurata"] + list(L4_ICONS) + ["mince"]
ITEM_SYMBOLS.update({"kurata": "chickCounter", "mince": "coinGroup"})
ITEM_SYMBOLS.update({icon: f"{icon}Icon" for icon in L4_ICONS})

# Level 5's panel: five item clips arriving over frames 1-38 and resting on 39, each with a `body` whose
# timeline is its hover cycle (sun 21, flute 21, submarine 304, helmet 8, ball 18); the seeds' clip goes
# on after its rest with the consumption, to frame 81, and its body holds the counter "cisla" (frame
# 9 - n for n seeds, 10 for none) and the hover clip "item" (60 frames) with its sparkle "jiskry". The
# found artefacts arrive from frame 2 and rest on 46, 31, 40, 40 (star, water, sun, leaf) over their
# slot outlines "s...".
def panel_item(sid, colour, hover, frames=39, body_children=None):
    shape(f"{sid}Shape", {"ellipse": [-16, -12, 32, 24], "fill": colour})
    wiggle = [{"frame": hover // 2 + 1, "rotation": 15}, {"frame": hover, "rotation": 0}] if hover > 2 else []
    clip(f"{sid}Body", frames=hover, stops=[1],
         children=[child(None, f"{sid}Shape", tween=bool(wiggle), keys=wiggle)] + (body_children or []))
    keys = [{"frame": 38, "scaleX": 1, "scaleY": 1}]
    if frames > 39:
        keys += [{"frame": 39}, {"frame": frames, "scaleX": 0.1, "scaleY": 0.1}]
    clip(sid, frames=frames,
         children=[child(None, "dot", scaleX=0.1, scaleY=0.1, tween=True, keys=keys),
                   child("body", f"{sid}Body")])


for n in range(11):
    clip(f"seedDigit{n}", artwork=[text(str(n), [0, -8, 24, 16], size=12)])
clip("seedDigits", frames=10, stops=[1],
     children=[child(None, f"seedDigit{9 - f if f < 9 else 0}", frame=f) for f in range(1, 11)])
clip("seedSparkle", frames=60, stops=[1],
     children=[child(None, "sparkle", scaleX=0.2, scaleY=0.2, tween=True,
                     keys=[{"frame": 30, "scaleX": 0.8, "scaleY": 0.8}, {"frame": 60, "scaleX": 0.2, "scaleY": 0.2}])])
clip("seedItem", frames=60, stops=[1], children=[child("jiskry", "seedSparkle")])
L5_ITEMS = {"slunce": ("#F2C14E", 21), "trubka": ("#C9A227", 21), "ponorka": ("#3E7CA2", 304),
            "prilba": ("#8C6D46", 8), "mic": ("#D94F30", 18)}
for item, (colour, hover) in L5_ITEMS.items():
    panel_item(f"{item}Item05", colour, hover)
panel_item("peckaItem05", "#7A5C3E", 1, frames=81,
           body_children=[child("cisla", "seedDigits", x=14), child("item", "seedItem")])
L5_ARTEFACTS = {"Hvezda": ("#FFF6B0", 46), "Voda": ("#9FD3E6", 31), "Slunce": ("#F2C14E", 40),
                "List": ("#4F7942", 40)}
for word, (colour, rest) in L5_ARTEFACTS.items():
    shape(f"artefakt{word}Shape", circle(0, 0, 14, colour))
    clip(f"artefakt{word}", frames=rest, stops=[1],
         children=[child(None, f"artefakt{word}Shape", scaleX=0.1, scaleY=0.1, tween=True,
                         keys=[{"frame": 2}, {"frame": rest - 1, "scaleX": 1, "scaleY": 1}])])
    shape(f"outline{word}Shape", circle(0, 0, 14, "#FFFFFF", 0.3))
    clip(f"outline{word}", children=[child(None, f"outline{word}Shape")])
INVENTORY_ITEMS[5] = ["button"] + [f"s{w}" for w in L5_ARTEFACTS] + [f"k{w}" for w in L5_ARTEFACTS] + \
    list(L5_ITEMS) + ["pecka"]
ITEM_SYMBOLS.update({item: f"{item}Item05" for item in L5_ITEMS})
ITEM_SYMBOLS.update({"pecka": "peckaItem05"})
ITEM_SYMBOLS.update({f"k{w}": f"artefakt{w}" for w in L5_ARTEFACTS})
ITEM_SYMBOLS.update({f"s{w}": f"outline{w}" for w in L5_ARTEFACTS})
ITEM_OVER.update({f"k{w}": f"s{w}" for w in L5_ARTEFACTS})

for level, items in INVENTORY_ITEMS.items():
    children = [child(None, "barBack"),
                child("karty", "kartyButton", x=40, y=-30),
                child("mapa", "mapaButton", x=100, y=-30),
                child("menusymbol", "menuSymbol", x=920, y=-30)]
    for i, item in enumerate(items):
        at = items.index(ITEM_OVER[item]) if item in ITEM_OVER else i
        children.append(child(item, ITEM_SYMBOLS.get(item, "still"), x=180 + 36 * at, y=-30))
    sprite(f"inventory{level:02d}", children=children, linkage=f"Inventory{level:02d}")

# ---- Maps: `list` plays the closing animation from frame 3; markers "m<n>". ----
shape("mapSheet", rect(-400, -250, 800, 500, "#E8DCC0"))
clip("mapList", frames=12, stops=[1, 12], labels=[("close", 3)],
     children=[child(None, "mapSheet", tween=True, keys=[{"frame": 3}, {"frame": 12, "alpha": 0}])])
clip("marker", frames=2, stops=[1], artwork=[circle(0, 0, 8, "#D94F30")])

MAPS_MARKERS = {
    "Map02": [f"m{n}" for n in range(1, 19)],
    "Map03a": [f"m{n}" for n in range(1, 9)],
    "Map03b": [f"m{n}" for n in range(9, 26)],
    "Map04": [f"m{n}" for n in range(1, 21)],
    "Map05": [f"m{n}" for n in range(1, 43) if n not in (12, 25, 35, 38)] + ["m17b"],
    "Map06": [],
}
# Level 2's location clip: frame n + 1 marks scene n of scenes 1-18 (by its marker), frame 20 the far
# side of scene 14 and frame 21 a place off the map.
MAP02_PLACES = 21
clip("mapList02", frames=MAP02_PLACES, stops=[1],
     children=[child(None, "mapSheet"),
               child(None, "dot", x=-400, y=-170,
                     keys=[{"frame": f, "x": -360 + 40 * (f - 2), "y": -170} for f in range(2, 20)]
                     + [{"frame": 20, "x": -360 + 40 * 13, "y": -120}, {"frame": 21, "x": 0, "y": 150}])])
# Level 5's location clip: frame id + 1 marks scene id (scenes 1-42).
MAP05_PLACES = 43
clip("mapList05", frames=MAP05_PLACES, stops=[1],
     children=[child(None, "mapSheet"),
               child(None, "dot", x=-400, y=-170,
                     keys=[{"frame": f, "x": -360 + 40 * ((f - 2) % 18), "y": -170 + 60 * ((f - 2) // 18)}
                           for f in range(2, MAP05_PLACES + 1)])])
MAP_LISTS = {"Map02": "mapList02", "Map05": "mapList05"}

# Level 3's maps show frame `currentSceneId` + 1 (scenes 1-25).
MAP_FRAMES = {"Map03a": 26, "Map03b": 26}
# Level 4's map shows frame `currentSceneId` + 1 (scenes 1-23).
MAP_FRAMES["Map04"] = 24
for name, markers in MAPS_MARKERS.items():
    children = [child("list", MAP_LISTS.get(name, "mapList"))]
    for i, marker in enumerate(markers):
        children.append(child(marker, "marker", x=-360 + 40 * (i % 18), y=-200 + 60 * (i // 18)))
    clip(name[0].lower() + name[1:], frames=MAP_FRAMES.get(name, 1), children=children, linkage=name)

# ---- The menu's fades: 17 frames each, from and to black. ----
clip("fadeIntro", frames=17, stops=[17],
     children=[child(None, "fullBlack", tween=True, keys=[{"frame": 17, "alpha": 0}])],
     linkage="FadeIntroClass")
clip("fadeIntroOut", frames=17, stops=[17],
     children=[child(None, "fullBlack", alpha=0, tween=True, keys=[{"frame": 17, "alpha": 1}])],
     linkage="FadeIntroOutClass")

# ---- The album's frame: stopped at frame 6 while open, tweened back to 1 on close. ----
shape("albumFrame", rect(0, 0, 960, 600, "#000000", 0.35))
clip("closeButton", frames=2, stops=[1], artwork=[circle(0, 0, 24, "#F2EAD3")])
clip("maska", frames=6, stops=[1, 6],
     children=[child(None, "albumFrame", alpha=0, tween=True, keys=[{"frame": 6, "alpha": 1}]),
               child("close", "closeButton", x=920, y=40)],
     linkage="Maska")

# ---- Scene props. ----
sprite("blankCircle", artwork=[circle(0, 0, 12, "#FFFFFF")], linkage="BlankCircle")
shape("drop", {"ellipse": [-3, -6, 6, 12], "fill": "#9FD3E6"})
clip("cur", frames=12, stops=[12],
     children=[child(None, "drop", tween=True, keys=[{"frame": 12, "y": 80, "alpha": 0}])],
     linkage="Cur")
shape("bubbleShape", circle(0, 0, 10, "#BFE6FF", 0.6))
clip("scene22Bubble", frames=10, stops=[1, 10], labels=[("pop", 2)],
     children=[child("hit", "bubbleShape", frames=[1, 1]),
               child(None, "tile", frames=[2, 10], scaleX=0.3, scaleY=0.3)],
     linkage="Scene22Bubble")


def main() -> None:
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    movie = {
        "format": "verdigrove-movie",
        "version": 1,
        "frameRate": 25,
        "stage": {"width": 960, "height": 600},
        "timeline": {"frames": 1},
        "symbols": symbols,
    }
    out = data / "core" / "assets.movie.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    header = "// The application's own artwork, exported by class name. Made by tools/make_assets.py.\n"
    out.write_text(header + json.dumps(movie, indent=1) + "\n")
    print(f"{out}: {len(symbols)} symbols")


if __name__ == "__main__":
    main()
