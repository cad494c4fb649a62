#!/usr/bin/env python3
"""Writes the card album's placeholder movies under data/cards/.

- mini.movie.json: the thumbnail strip, one clip per card named by its key ("tresnak" with nine
  frames that tell which parts of its story were seen);
- <key>.movie.json for every card: the big card, 256 x 356, in its own colour with its name written
  on it, holding every clip the album stops while the card comes in and plays once it rests;
- mytologie.movie.json: the story clip, 1466 frames laid out as the album expects (start at frame 2,
  the parts of levels 2, 3 and 5, and the closing piece between parts 3 and 5).

A card's thumbnail and its big card share one colour, so a picture of the album shows which card is
on show. The artwork is plain placeholder shapes; what the album relies on is the clip names, their
nesting and the frame counts. Run from anywhere; pass another data directory as the first argument
if wanted.
"""

import colorsys
import json
import sys
from pathlib import Path

# The strip's order; also the order the colours are handed out in.
CARDS = [
    "vtak", "hrusky", "jepice", "makovice", "ulita", "jezek", "pavouk", "cerv", "mura", "soukac",
    "vetvicka", "tresnak", "datlovec", "orchestrion", "hopik", "dzin", "parazit", "zlo", "zloun",
    "tykvovec", "bunky", "houby", "housenky", "jesterka", "kaktusak", "kolotoc", "mesic", "nosal",
    "santa", "sberac", "snek", "sova", "strasidylko", "strasilka", "vcela", "brouk", "hrusak",
    "kastany", "komar", "krab", "mrtvola", "ovce", "pavoukUstrihnuti", "pavoukVisi", "pidalka",
    "prasnitec", "rakInv", "rybar", "skakavec", "snekHru", "svetlonosi", "trampolin", "vysatec", "zaby",
    "zloVelke", "zrout", "cap", "doplnovac", "frankenstein", "hrac", "jedlik", "knez", "krabice",
    "kure", "larva", "mesto", "modla", "mravenec", "muraL4", "opilci", "saman", "sberatel", "skritci",
    "slepice", "snehulak", "snekKour", "spac", "tucnak", "ulBonsai", "zabaKour", "zahradnik", "zloBoss",
    "kukacka", "vrtulnik", "artefakty", "bojka", "brouci", "burak", "cervpac", "chameleon", "citron",
    "delostrelec", "divadlo", "dravec", "fazolek", "hlavoun", "hopsaci", "hrouda", "jazylka", "krava",
    "krotitel", "kyklop", "lampa", "malinovec", "meduza", "nosal5", "oresnik", "plostice", "ponorka",
    "pychlavci", "slahouny", "srnovec", "strazce", "vesmir", "zarivka", "zelvak", "zlo05", "zouzele",
    "chlupatice6", "had6", "hadak6", "krab6", "strazce6",
]

# The animated clips of each big card: "a/b" is the child "b" of the child "a", "" the card's root
# clip. "tresnak" has clips of its own (below).
CLIPS = {
    "vtak": ["brambora", "brambora/ptak/pirko01", "brambora/ptak/pirko02", "brambora/ptak/pirko03",
        "brambora/ptak/pirko04"],
    "hrusky": ["hruska01", "hruska02"],
    "jepice": ["jepice01", "jepice01/jepice", "jepice02", "jepice03", "jepice04", "jepice05",
        "jepice06", "jepice07", "jepice08", "jepice09"],
    "makovice": ["musky01", "musky02", "musky03", "musky04", "musky05", "musky06", "musky07",
        "musky08"],
    "ulita": ["ulita"],
    "jezek": ["bzukavec", "bzukavec/pohyb/kridlo01", "bzukavec/pohyb/kridlo02"],
    "pavouk": [""],
    "cerv": ["cerv"],
    "mura": ["mura", "mura/telo"],
    "soukac": ["soukac"],
    "vetvicka": ["vetvicka/kvitek"],
    "datlovec": ["datlovec"],
    "orchestrion": ["orchestrion", "orchestrion/hra/bubon", "orchestrion/hra/cinely",
        "orchestrion/hra/valec/cudliky"],
    "hopik": ["hopik1", "hopik2", "hopik3", "hopik4", "hopik5", "hopik6", "hopik7"],
    "dzin": ["dzin", "dzin/oko"],
    "parazit": [],
    "zlo": ["zlo", "zlo/ch1", "zlo/telo/telo"],
    "zloun": ["zloun"],
    "tykvovec": ["tykvovec"],
    "bunky": ["bunky/b2", "bunky/b3", "bunky/b7"],
    "houby": ["houby"],
    "housenky": ["h01", "h02", "h01/kytara", "h01/kytara/ruka", "h01/bubon", "h01/pistala",
        "h02/pusa", "h02/h", "h02/h/harmonika", "h02/dudy", "h02/kule", "h02/dudy/tr1",
        "h02/dudy/tr2", "h02/dudy/tr3"],
    "jesterka": ["jesterka"],
    "kaktusak": ["k1", "k2", "k4", "k5"],
    "kolotoc": ["trubac/trubac"],
    "mesic": ["mesic"],
    "nosal": ["nosal"],
    "santa": ["santa", "santa/telo", "santa/telo/sob", "santa/telo/sob/telo"],
    "sberac": ["sberac"],
    "snek": ["snek"],
    "sova": ["sova", "sova/s1/k", "sova/s2/k", "sova/s3/k", "sova/s1/h", "sova/s2/h", "sova/s3/h",
        "sova/s1/o", "sova/s2/o", "sova/s3/o"],
    "strasidylko": ["strasidylko/telo"],
    "strasilka": ["strasilka"],
    "vcela": ["vcela"],
    "brouk": ["brouk", "brouk/telo/k1", "brouk/telo/k2"],
    "hrusak": ["hrusak", "hrusak/telo/k1", "hrusak/telo/k2"],
    "kastany": ["kastany/mama", "kastany/k1", "kastany/k2", "kastany/k3"],
    "komar": ["komar", "komar/telo/k1", "komar/telo/k2"],
    "krab": ["krab"],
    "mrtvola": ["mrtvola"],
    "ovce": ["ovce"],
    "pavoukUstrihnuti": ["pavoukUstrihnuti"],
    "pavoukVisi": ["pavoukVisi"],
    "pidalka": ["pidalka"],
    "prasnitec": ["prasnitec"],
    "rakInv": ["rakInv"],
    "rybar": ["rybar", "rybar/ryba"],
    "skakavec": ["skakavec", "skakavec/telo"],
    "snekHru": ["snekHru", "snekHru/telo", "snekHru/telo/dom"],
    "svetlonosi": ["svetlonosi/telo/tvor"],
    "trampolin": ["trampolin"],
    "vysatec": ["vysatec"],
    "zaby": ["zaby/z00", "zaby/z01", "zaby/z02", "zaby/z03", "zaby/z04"],
    "zloVelke": ["zloVelke"],
    "zrout": ["zrout"],
    "cap": ["cap", "cap/telo"],
    "doplnovac": ["doplnovac"],
    "frankenstein": ["frankenstein/zombie", "frankenstein/frank"],
    "hrac": ["hrac"],
    "jedlik": ["jedlik"],
    "knez": ["knez"],
    "krabice": ["krabice"],
    "kure": ["kure"],
    "larva": ["larva"],
    "mesto": ["mesto"],
    "modla": ["modla"],
    "mravenec": ["mravenec"],
    "muraL4": ["muraL4"],
    "opilci": ["opilec1", "opilec2"],
    "saman": ["saman"],
    "sberatel": ["sberatel"],
    "skritci": ["skritci/skupina"],
    "slepice": ["slepice"],
    "snehulak": ["snehulak"],
    "snekKour": ["snekKour"],
    "spac": ["spac"],
    "tucnak": ["tucnak"],
    "ulBonsai": [],
    "zabaKour": ["zabaKour"],
    "zahradnik": ["zahradnik"],
    "zloBoss": ["zloBoss"],
    "kukacka": ["telo"],
    "vrtulnik": ["telo"],
    "artefakty": ["artefakty/a1", "artefakty/a2", "artefakty/a3", "artefakty/a4"],
    "bojka": ["bojka"],
    "brouci": ["b1", "b2", "b1/nohy", "b2/nohy"],
    "burak": ["burak"],
    "cervpac": ["cerv"],
    "chameleon": ["chameleon"],
    "citron": ["citron"],
    "delostrelec": ["delostrelec"],
    "divadlo": ["divadlo"],
    "dravec": ["dravec"],
    "fazolek": ["fazolek"],
    "hlavoun": ["h1", "h2"],
    "hopsaci": ["hopsaci/h1", "hopsaci/h2", "hopsaci/h3", "hopsaci/h4", "hopsaci/h5"],
    "hrouda": ["hrouda/o2", "hrouda/o3", "hrouda/o4", "hrouda/o5"],
    "jazylka": ["jazylka"],
    "krava": ["k1", "k2", "k3", "k4"],
    "krotitel": ["krotitel"],
    "kyklop": ["kyklop"],
    "lampa": [],
    "malinovec": ["m1", "m2", "m3", "m4"],
    "meduza": ["m1", "m2", "m3", "m4"],
    "nosal5": ["nosal5"],
    "oresnik": ["oresnik"],
    "plostice": ["p1", "p2", "p3"],
    "ponorka": ["ponorka"],
    "pychlavci": ["pychlavci/p1", "pychlavci/p2", "pychlavci/p3"],
    "slahouny": ["slahouny/s1", "slahouny/s2/s1", "slahouny/s2/s2", "slahouny/s2/s3",
        "slahouny/s2/s4", "slahouny/s3", "slahouny/s4", "slahouny/s5", "slahouny/s6",
        "slahouny/s7", "slahouny/s8", "slahouny/s9", "slahouny/s10", "slahouny/s11",
        "slahouny/s12", "slahouny/s13"],
    "srnovec": ["srnovec"],
    "strazce": ["strazce"],
    "vesmir": ["p1", "p2", "p3", "p4", "p4/telo", "p5", "p6"],
    "zarivka": ["zarivka"],
    "zelvak": ["zelvak"],
    "zlo05": [],
    "zouzele": ["zouzele/z1", "zouzele/z2", "zouzele/z3", "zouzele/z4"],
    "chlupatice6": ["chlupatice6"],
    "had6": ["h1", "h2", "h3", "h4"],
    "hadak6": ["hadak6"],
    "krab6": ["krab6"],
    "strazce6": ["strazce6", "strazce6/telo"],
}

CARD_W, CARD_H = 256, 356
# Frames of the animated clips: enough for the album's jumps (frame 64 of "nosal", 30 of
# "krotitel").
ANIM_FRAMES = 64
TRESNAK_FRAMES = 9
STORY_FRAMES = 1466


def colour(index):
    """A colour of its own for each card: hues a golden angle apart, in three shades."""
    hue = (index * 0.618033988749895) % 1.0
    value = (0.92, 0.72, 0.55)[index % 3]
    r, g, b = colorsys.hsv_to_rgb(hue, 0.65, value)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def movie(timeline, symbols):
    return {
        "format": "verdigrove-movie",
        "version": 1,
        "frameRate": 25,
        "stage": {"width": 960, "height": 600},
        "timeline": timeline,
        "symbols": symbols,
    }


def write(path, data, what):
    text = json.dumps(data, separators=(",", ":"))
    path.write_text("// %s Made by tools/make_cards.py.\n%s\n" % (what, text))


def place(name, symbol, x=0, y=0, **extra):
    placed = {"symbol": symbol} if name is None else {"name": name, "symbol": symbol}
    if x:
        placed["x"] = x
    if y:
        placed["y"] = y
    placed.update(extra)
    return placed


# ---- Big cards ----

def card_symbols(ink):
    """The pieces every big card shares: a turning arm and the animated clip made of it."""
    return {
        "arm": {"kind": "shape", "artwork": [{"rect": [0, -3, 24, 6], "fill": ink},
                                             {"circle": [0, 0, 9], "fill": "#FFFFFF"}]},
        "a": {"frames": ANIM_FRAMES,
              "children": [place(None, "arm", tween=True,
                                 keys=[{"frame": ANIM_FRAMES, "rotation": 354}])]},
    }


def clip_tree(paths):
    """The nesting the paths ask for: name -> subtree, in first-seen order."""
    tree = {}
    for path in paths:
        node = tree
        for name in path.split("/"):
            node = node.setdefault(name, {})
    return tree


def build_nodes(tree, symbols, ink, prefix, spread):
    """Placements for one level of the tree; inner nodes become symbols of their own."""
    placed = []
    names = list(tree)
    for i, name in enumerate(names):
        x, y = spread(i, len(names))
        sub = tree[name]
        if not sub:
            placed.append(place(name, "a", x, y))
            continue
        sid = "%s%d" % (prefix, len(symbols))
        symbols[sid] = {"frames": ANIM_FRAMES}  # reserve the id before the children take theirs
        children = [place(None, "arm", tween=True, keys=[{"frame": ANIM_FRAMES, "rotation": -354}])]
        children += build_nodes(sub, symbols, ink, sid + "_",
                                lambda j, n: (-30 + 60 * j / max(n - 1, 1), 26 + 8 * (j % 2)))
        symbols[sid] = {"frames": ANIM_FRAMES,
                        "artwork": [{"circle": [0, 0, 16], "fill": ink, "fillAlpha": 0.5}],
                        "children": children}
        placed.append(place(name, sid, x, y))
    return placed


def root_spread(i, n):
    """Clips of the card's root: rows of up to four over the card below its name."""
    cols = min(n, 4)
    rows = (n + cols - 1) // cols
    col, row = i % cols, i // cols
    x = 38 + (CARD_W - 76) * (col / max(cols - 1, 1)) if cols > 1 else CARD_W / 2
    y = 90 + (CARD_H - 140) * (row / max(rows - 1, 1)) if rows > 1 else CARD_H / 2 + 20
    return round(x), round(y)


def big_card(key, index):
    fill = colour(index)
    ink = "#1E1E1E" if index % 3 == 0 else "#F2EAD3"
    symbols = card_symbols(ink)
    artwork = [
        {"rect": [0, 0, CARD_W, CARD_H], "fill": fill},
        {"rect": [10, 50, CARD_W - 20, CARD_H - 60], "line": {"width": 3, "color": ink}},
        {"text": key, "box": [12, 10, CARD_W - 24, 32], "size": 22, "color": ink},
    ]
    timeline = {"frames": 1, "artwork": artwork}
    if key == "tresnak":
        symbols["bar"] = {"kind": "shape", "artwork": [{"rect": [0, -8, 20, 16], "fill": ink}]}
        symbols["t"] = {
            "frames": TRESNAK_FRAMES,
            "artwork": [{"circle": [0, 0, 40], "fill": ink, "fillAlpha": 0.4}],
            "children": [place(None, "bar", -90, 60,
                               keys=[{"frame": f, "scaleX": f} for f in range(2, TRESNAK_FRAMES + 1)])],
        }
        timeline["children"] = [place("zare", "a", 200, 300), place("tresnak", "t", 128, 170)]
    else:
        paths = CLIPS[key]
        if "" in paths:
            # The card's own timeline is one of its animated clips.
            timeline["frames"] = ANIM_FRAMES
            paths = [p for p in paths if p]
            timeline["children"] = [place(None, "arm", 40, 200, tween=True,
                                          keys=[{"frame": ANIM_FRAMES, "x": 216}])]
        nodes = build_nodes(clip_tree(paths), symbols, ink, "n", root_spread)
        timeline.setdefault("children", []).extend(nodes)
    return movie(timeline, symbols)


# ---- The strip ----

def mini():
    symbols = {"mark": {"kind": "shape", "artwork": [{"rect": [-16, 14, 4, 8], "fill": "#FFFFFF"}]}}
    children = []
    for i, key in enumerate(CARDS):
        sid = "m%d" % i
        symbols[sid] = {"artwork": [
            {"rect": [-20, -27, 40, 54], "fill": colour(i)},
            {"rect": [-20, -27, 40, 54], "line": {"width": 2, "color": "#FFFFFF"}},
        ]}
        if key == "tresnak":
            # One more mark for each frame: which parts of the story were seen.
            symbols[sid].update({
                "frames": TRESNAK_FRAMES, "stops": [1],
                "children": [place(None, "mark", 5 * (m - 1), 0, frames=[m, TRESNAK_FRAMES])
                             for m in range(1, TRESNAK_FRAMES + 1)],
            })
        children.append(place(key, sid, 30 + 54 * (i % 17), 60 + 70 * (i // 17)))
    return movie({"frames": 1, "children": children}, symbols)


# ---- The story ----

STORY_PARTS = [
    # name, first frame, last frame, colour
    ("start", 2, 2, "#20303A"),
    ("level 2", 3, 447, "#2F6B3A"),
    ("level 3", 448, 967, "#2F4F8F"),
    ("closing", 968, 1019, "#6B6B6B"),
    ("level 5", 1020, STORY_FRAMES, "#A0522D"),
]


def story():
    symbols = {"dot": {"kind": "shape", "artwork": [{"circle": [0, 0, 14], "fill": "#F2EAD3"}]}}
    children = []
    for i, (title, first, last, fill) in enumerate(STORY_PARTS):
        sid = "part%d" % i
        # Clear of the album's close button in the top right corner.
        symbols[sid] = {"kind": "sprite", "artwork": [
            {"rect": [40, 20, 820, 460], "fill": fill},
            {"text": title, "box": [70, 40, 400, 40], "size": 28, "color": "#F2EAD3"},
        ]}
        children.append(place(None, sid, frames=[first, last]))
        if last > first:
            children.append(place(None, "dot", 80, 300, frames=[first, last], tween=True,
                                  keys=[{"frame": last, "x": 820}]))
    timeline = {"frames": STORY_FRAMES, "stops": [2, STORY_FRAMES], "children": children}
    return movie(timeline, symbols)


def main() -> None:
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    out = data / "cards"
    out.mkdir(parents=True, exist_ok=True)
    assert len(CARDS) == 123 and set(CARDS) == set(CLIPS) | {"tresnak"}
    write(out / "mini.movie.json", mini(), "The album's thumbnail strip.")
    write(out / "mytologie.movie.json", story(), "The album's story clip.")
    for i, key in enumerate(CARDS):
        write(out / ("%s.movie.json" % key), big_card(key, i), "Big card \"%s\"." % key)
    print("%s: %d card movies, the strip and the story" % (out, len(CARDS)))


if __name__ == "__main__":
    main()
