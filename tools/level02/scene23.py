"""Scene 23: the branch with the fifth key. The bee's arrival, the party (`skupinka.klip`) with its
member animations, and the branch-growing puzzle (`skupinka.klip.vetevSbirani`) below the key."""

import math

from scenemovie.movie import Movie

# The scene timeline: the arrival, the start of a later visit ("s23"), the bed cue and the set-up.
REENTRY = 16  # "s23"
HUNT = 18  # "loveni"
SETUP = 24  # "klic01": the scene stops here for the rest of the visit
GATHERED = 26  # "sbiraniEnd" (after the set-up; the party clip carries the puzzle's end)

# The party clip: its waiting frame, the five member animations and the key sequence.
PARTY_REST = 1  # "skupinka01"
MEMBERS = [("skupinka01-lampion", 2, 11), ("skupinka01-houba", 12, 21), ("skupinka01-makovice", 22, 31),
           ("skupinka01-pirko", 32, 41), ("skupinka01-vetev", 42, 51)]
PARTY_CUES = [("pirko1", 35), ("pirko2", 38)]
PUZZLE_REST = 52  # "vetev01": the party waits while the puzzle is worked
KEY = ("vetev01klic", 53, 62)  # taking the key; stops on its closing label
DEPARTURE = [("juchu", 64), ("sbiraniEnd", 68), ("odjizdeji", 70)]
PARTY_END = 78  # "animationEnd"

# The puzzle: the tap areas by step, in the order they stand from left to right (the tree's order),
# what each one arms and the two segments it grows.
TREE = {
    "b00": (["b0101", "b0102"], ["v0201", "v0202"]),
    "b0101": (["b0201", "b0203"], ["v0301", "v0302"]),
    "b0102": (["b0202", "b0204"], ["v0303", "v0304"]),
    "b0201": (["b0301", "b0302"], ["v0401", "v0402"]),
    "b0203": (["b0304", "b0306"], ["v0405", "v0406"]),
    "b0202": (["b0303", "b0308"], ["v0403", "v0404"]),
    "b0204": (["b0305", "b0307"], ["v0407", "v0408"]),
    "b0301": ([], ["v0501", "v0502"]),
    "b0302": ([], ["v0507", "v0508"]),
    "b0304": ([], ["v0505", "v0506"]),
    "b0306": ([], ["v0513", "v0514"]),
    "b0303": ([], ["v0503", "v0504"]),
    "b0308": ([], ["v0511", "v0512"]),
    "b0305": ([], ["v0509", "v0510"]),
    "b0307": ([], ["v0515", "v0516"]),
}
ROWS = [["b00"], ["b0101", "b0102"], ["b0201", "b0203", "b0202", "b0204"],
        ["b0301", "b0302", "b0304", "b0306", "b0303", "b0308", "b0305", "b0307"]]
ROW_Y = [-30, -120, -210, -300]  # the top of each row's tap areas, from the puzzle clip's origin
ROW_WIDTH = 880
AREA_W, AREA_H = 70, 34
SEGMENT_FRAMES = 6
PUZZLE_CLOSE = ("animationStart", 2, 12)  # the closing flourish; stops at "animationEnd"


def centres() -> dict[str, tuple[float, float]]:
    out = {}
    for row, y in zip(ROWS, ROW_Y):
        step = ROW_WIDTH / len(row)
        for i, name in enumerate(row):
            out[name] = (-ROW_WIDTH / 2 + step * (i + 0.5), y + AREA_H / 2)
    return out


def build_puzzle(m: Movie, klip) -> None:
    puzzle = klip.clip("vetevSbirani", 0, -60, frames=PUZZLE_CLOSE[2], art=False)
    puzzle.stop(1, PUZZLE_CLOSE[2])
    puzzle.label("animationStart", PUZZLE_CLOSE[1]).label("animationEnd", PUZZLE_CLOSE[2])
    flourish = m.symbol("flourish", kind="shape")
    flourish.circle(0, 0, 40, "#F7DC6F", 0.7)
    puzzle.place(None, flourish, 0, -330, at=(PUZZLE_CLOSE[1], PUZZLE_CLOSE[2]))

    # One segment symbol, six frames of growth; placed stretched and turned towards where it leads.
    segment = m.symbol("segment", frames=SEGMENT_FRAMES)
    stem = m.symbol("segmentArt", kind="shape")
    stem.rect(-5, -100, 10, 100, "#6E8B3D")
    segment.place(None, stem, scaleY=0.1, tween=True).key(SEGMENT_FRAMES, scaleY=1)

    pos = centres()
    for area, (arms, segments) in TREE.items():
        x, y = pos[area]
        targets = [pos[a] for a in arms] or [(x - 30, y - 70), (x + 30, y - 70)]
        for seg, (tx, ty) in zip(segments, targets):
            dx, dy = tx - x, ty - y
            length = math.hypot(dx, dy)
            rotation = math.degrees(math.atan2(dx, -dy))
            puzzle.place(seg, segment, x, y, rotation=round(rotation, 2), scaleY=round(length / 100, 3))
    for area in TREE:
        x, y = pos[area]
        puzzle.hotspot(area, x - AREA_W / 2, y - AREA_H / 2, AREA_W, AREA_H)


def build(m: Movie) -> None:
    m.title("Scene 23: the branch with the fifth key")
    t = m.root
    t.frames(GATHERED)
    t.label("23-prilet", 2)
    t.label("s23", REENTRY).label("loveni", HUNT).label("klic01", SETUP).label("sbiraniEnd", GATHERED)
    t.stop(SETUP, GATHERED)

    bee = m.symbol("bee", kind="shape")
    bee.ellipse(-40, -20, 80, 40, "#F1C40F")
    t.place(None, bee, -60, 200, at=(2, REENTRY), tween=True).key(REENTRY, x=480, y=420)
    key = m.symbol("keyArt", kind="shape")
    key.rect(-20, -8, 40, 16, "#E0B000")
    t.place(None, key, 480, 40)

    t.hotspot("keyButton", 700, 20, 90, 60, label="keyButton (key)")
    arrow = t.clip("chooserArrow", 620, 430, frames=59, w=40, h=40, fill="#E74C3C")
    arrow.label("sipka", 1)

    skupinka = t.clip("skupinka", 480, 540, art=False)
    klip = skupinka.clip("klip", 0, 0, frames=PARTY_END, art=False)
    klip.label("skupinka01", PARTY_REST).stop(PARTY_REST)
    for walk in MEMBERS:
        klip.walk(*walk)
    klip.labels(PARTY_CUES)
    klip.label("vetev01", PUZZLE_REST).stop(PUZZLE_REST)
    klip.walk(*KEY, stop_end=True)
    klip.labels(DEPARTURE)
    klip.label("animationEnd", PARTY_END).stop(PARTY_END)
    party = m.symbol("party", kind="shape")
    party.rect(-60, -50, 120, 50, "#8E5572")
    p = klip.place(None, party)
    p.key(KEY[1], tween=True).key(KEY[2], y=-40)
    p.key(DEPARTURE[-1][1], tween=True).key(PARTY_END, x=600)
    klip.hotspot("skupinkaSelect", -70, -52, 140, 52, label="skupinkaSelect (party)")
    build_puzzle(m, klip)

    fg = t.clip("foreground", 80, 560, w=160, h=60, fill="#2E4B2E")
    fg.text("foreground", -60, 0, 120, 16, size=10)
