"""Level 5, scene 12: the second cells maze ("B02").

The party rests in a cell "B02-bunka01", "02A", "02B", "03", "04A", "04B", "04C", "04E", "05" (frames
2-10, each stopped); every hop, the walk-in from the first maze and the three ways back are walks on the
main timeline from their label to their closing label (name + "end", but "B-do-bun03-malend" for
"B02-z-bun02B-do-bun03-mal"), stopped there. Inside the walks lie the bush labels "m<k>out<n>" /
"m<k>in<n>" and the bounce labels "o1", "o3". Children: the hop buttons "buttonA", "buttonB",
"button11", "button3back", "button4A1", "button4A2", "button4B", "button4C", "button5" (no "button3")
with their markers "bA", "bB", "b3back", "b4A1", "b4A2", "b4B", "b4C", "b5"; the bushes "m1", "m2",
"m3", "m4_1" ... "m4_4", "m5", "m6", "m7_1" ... "m7_3", "m8"; the floating clips "p1" ... "p37" ("p1"
and "p2" 100 frames, brighter as the finger nears); the seed "pecka" (its inner "pecka" and its tap
area "button"), the leaf artefact "artefakt" with its tap area "artefaktButton", and "s"."""

from scenemovie.movie import Movie

from level05 import cells

STEM = "5_12"
POINTS = {0: (110, 300), 1: (250, 110), 2: (250, 470), 3: (440, 500), 4: (520, 330), 5: (680, 200),
          6: (700, 470), 7: (860, 300), 8: (880, 90), "B01": (-40, 300), "bunky01": (-40, 60)}
CELLS = ["01", "02A", "02B", "03", "04A", "04B", "04C", "04E", "05"]
RESTS = [(f"B02-bunka{c}", k) for k, c in enumerate(CELLS)]
# (walk, from, to): the walk-in, the hops and the ways out; their closing labels name where they end.
ROUTES = [
    ("B02-z-B01-do-B02", "B01", 0),
    ("B02-z-bun01-do-bun02A", 0, 1), ("B02-z-bun01-do-bun02A-mal", 0, 0),
    ("B02-z-bun01-do-bun02B", 0, 2), ("B02-z-bun01-do-bun02B-mal", 0, 0),
    ("B02-z-bun02A-do-bun01", 1, 0),
    ("B02-z-bun02B-do-bun03-mal", 2, 2), ("B02-z-bun02B-do-bun03", 2, 3),
    ("B02-z-bun03-do-bun02B", 3, 2), ("B02-z-bun03-do-bun02A", 3, 1),
    ("B02-z-bun02B-do-bun04-mal", 2, 2), ("B02-z-bun02B-do-bun04", 2, 4),
    ("B02-z-bun04A-do-bun04C", 4, 6), ("B02-z-bun04C-do-bun04A", 6, 4),
    ("B02-z-bun04A-do-bun04A", 4, 4), ("B02-z-bun04A-do-bun04A-02", 4, 4),
    ("B02-z-bun04A-do-bun04B", 4, 5), ("B02-z-bun04A-do-bun04B2", 4, 5),
    ("B02-z-bun04A-do-bun04D", 4, 5), ("B02-z-bun04A-do-bun05", 4, 8),
    ("B02-z-bun04B-do-bun04C", 5, 6), ("B02-z-bun04B-do-bun04B", 5, 5),
    ("B02-z-bun04B-do-bun04A-03", 5, 4), ("B02-z-bun04B-do-bun04E", 5, 7),
    ("B02-z-bun04C-do-bun04C", 6, 6), ("B02-z-bun04C-do-bun04B", 6, 5),
    ("B02-z-bun04C-do-bun04D", 6, 5), ("B02-z-bun04C-do-bun05", 6, 8),
    ("B02-z-bun04E-do-bun04E", 7, 7), ("B02-z-bun04E-do-bun0E-03", 7, 7),
    ("B02-z-bun04E-do-bun04E02", 7, 5),
    ("B02-z-bun05-do-bunky01-01", 8, "bunky01"), ("B02-z-bun05-do-bunky01-02", 8, "bunky01"),
    ("B02-z-bun05-do-bun04B", 8, 5), ("B02-z-bun05-do-bun05", 8, 8),
    ("B02-z-B02-do-B01", 0, "B01"),
]
CLOSING = {"B02-z-bun02B-do-bun03-mal": "B-do-bun03-malend"}
BUSH_NUMBERS = {1: range(1, 11), 2: range(1, 5), 3: list(range(1, 8)) + [20], 4: range(1, 4),
                5: range(1, 13), 6: range(1, 14), 7: range(1, 8), 8: range(1, 7)}
TWO = ["back", "stop", "back2", "gotoStart"]
BUSHES = {"m1": ((150, 200), TWO), "m2": ((330, 420), TWO), "m3": ((380, 300), TWO),
          "m4_1": ((560, 110), ["gotoStart"]), "m4_2": ((630, 110), ["gotoStart"]),
          "m4_3": ((700, 110), ["gotoStart"]), "m4_4": ((770, 110), ["gotoStart"]),
          "m5": ((560, 250), ["back", "stop1", "stop2", "stop3", "stop4", "back2", "stop5", "gotoStart"]),
          "m6": ((650, 320), ["stop", "back", "gotoStart"]),
          "m7_1": ((200, 420), TWO), "m7_2": ((450, 180), TWO), "m7_3": ((300, 160), TWO),
          "m8": ((760, 400), ["back", "stop", "gotoStart"])}
BUTTONS = ["buttonA", "buttonB", "button11", "button3back", "button4A1", "button4A2", "button4B", "button4C",
           "button5"]
MARKERS = ["bA", "bB", "b3back", "b4A1", "b4A2", "b4B", "b4C", "b5"]


def inner_labels() -> list[list[str]]:
    """The bush and bounce labels spread over the hops, a few pairs each."""
    pairs = [[f"m{k}out{n}", f"m{k}in{n}"] for k, numbers in BUSH_NUMBERS.items() for n in numbers]
    pairs.append(["o1", "o3"])
    hops = len(ROUTES) - 4
    out: list[list[str]] = [[] for _ in ROUTES]
    for i, pair in enumerate(pairs):
        out[1 + i % hops].extend(pair)
    return out


def build(m: Movie) -> None:
    m.title("Level 5, scene 12: the second cells maze")
    t = m.root
    t.stop(1)
    inner = inner_labels()
    walks = [(name, a, b, inner[i]) for i, (name, a, b) in enumerate(ROUTES)]
    cells.timeline(m, t, RESTS, walks, POINTS, closing=CLOSING)
    cells.floaters(m, t, 37, (270, 70, 890, 530), near=2)
    for name, (at, labels) in BUSHES.items():
        cells.bush(m, t, name, at, labels)
    seed = t.clip("pecka", 470, 420, art=False)
    stone = m.symbol(m.unique_id("seedStone"), kind="shape")
    stone.circle(0, 0, 12, "#7A4419")
    inner_seed = seed.clip("pecka", 0, 0, art=False)
    inner_seed.place(None, stone)
    seed.hotspot("button", -20, -20, 40, 40)
    leaf = t.clip("artefakt", 880, 180, art=False)
    leaf_art = m.symbol(m.unique_id("leafArtefact"), kind="shape")
    leaf_art.ellipse(-20, -10, 40, 20, "#3E8914")
    leaf.place(None, leaf_art)
    t.hotspot("artefaktButton", 850, 150, 60, 60)
    t.sprite("s", 0, 0)
    for i, name in enumerate(MARKERS):
        t.hotspot(name, 20 + 100 * i, 5, 30, 30)
    for i, name in enumerate(BUTTONS):
        t.exit(name, 15 + 104 * i, 540, 90, 55, to=name)
