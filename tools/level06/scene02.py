"""Level 6, scene 2: the crossroads of four junctions.

One long timeline: the walk-in "S01-roz01-prichod"; junction 1, a window that plays through from
"S01-rozcesti01" to "S01-rozcesti01end" and on into "S01-roz01-final"; the resting frames of junctions
2-4 ("S01-rozcesti02" ... "04"); the closings "S01-roz0N-final"; the single walks of the seed, the
guardian, the cocoon and the exits; each member's walk ("S01-roz0N-<member>") followed by its
follow-ups (cocoon flights "-kokonNN", "-seminko", "-statik", "-odchod"; the little one's cocoon
flights at junctions 2-4 begin at a label with a trailing blank, as the scene looks them up); and the
success sequence "S01-rozcesti05" with its tune "podklad" and its wait "exit". The cues "o1" ... "o6",
"cm1" ... "cl4" and the withdrawals "rb1" ... "rb15" stand inside the animations.

Children: the exit "button1", the carried lantern "lKokon", the standing lantern "lampionStatik" (200
frames in three segments, with its lanterns "l" and "l2"), the lantern "l" of the success sequence and
the hot spots of the party (the art shows them)."""

from scenemovie.movie import Movie

from level06.lantern import lantern

STEM = "6_02"

WALK_IN = 20
WINDOW = 80
FINAL = 40
CLOSING = 30
SINGLE = 20
MEMBER_WALK = 24
FOLLOW_UP = 20
SUCCESS = 46

# Each member's walk and its cocoon flights; every walk also has "-seminko", "-statik" and "-odchod".
WALKS = {
    "S01-roz01-makovice": ["-kokon04", "-kokon03"],
    "S01-roz01-kastan": ["-kokon04", "-kokon02"],
    "S01-roz01-houba": ["-kokon04", "-kokon06"],
    "S01-roz01-zouzel": ["-kokon04", "-kokon05"],
    "S01-roz02-makovice": ["-kokon03"],
    "S01-roz02-kastan": ["-kokon02"],
    "S01-roz02-houba": ["-kokon06"],
    "S01-roz02-zouzel": ["-kokon05 "],
    "S01-roz03-makovice": ["-kokon04"],
    "S01-roz03-kastan": ["-kokon02"],
    "S01-roz03-houba": ["-kokon06"],
    "S01-roz03-zouzel": ["-kokon05 "],
    "S01-roz04-makovice": ["-kokon04"],
    "S01-roz04-kastan": ["-kokon03"],
    "S01-roz04-houba": ["-kokon06"],
    "S01-roz04-zouzel": ["-kokon05 "],
}
# The follow-ups whose end leaves for the hub: they rest there while the hub loads.
LEAVING = {f"S01-roz0{j}-{m}-odchod" for j in (1, 2) for m in ("makovice", "kastan", "houba", "zouzel")} | {
    "S01-roz03-kastan-odchod", "S01-roz03-houba-odchod", "S01-roz03-zouzel-odchod",
    "S01-roz04-houba-odchod", "S01-roz04-zouzel-odchod"}
# Single walks: the seed, the guardian and the cocoon of junction 1, the seeds and exits of the others.
SINGLES = ["S01-roz01-kokon04", "S01-roz01-seminko", "S01-roz01-strazce", "S01-roz01-odchod",
           "S01-roz02-odchod", "S01-roz02-seminko", "S01-roz03-seminko", "S01-roz04-seminko",
           "S01-roz03-odchod", "S01-roz04-odchod"]
SINGLES_LEAVING = {"S01-roz01-odchod", "S01-roz02-odchod"}

# Stage boxes (x, y, w, h) of the hot spots; a member's second hot spot is where it walks to.
HOT_SPOTS = {
    "kokonButton": (490, 470, 90, 90), "kokonButton2": (590, 470, 90, 90),
    "makoviceButton": (150, 250, 100, 100), "makoviceButton2": (150, 120, 100, 100),
    "kastanButton": (300, 100, 100, 100), "kastanButton2": (420, 100, 100, 90),
    "seminkoButton2": (700, 140, 90, 90),
    "zouzelButton": (580, 290, 100, 100), "zouzelButton2": (580, 180, 90, 90),
    "houbaButton": (760, 300, 100, 100), "houbaButton2": (760, 180, 90, 100),
    "strazceButton": (400, 10, 120, 80),
    "beginButton": (120, 440, 130, 100),
}
EXIT = (830, 480, 120, 110)
PARTY = (480, 420)


class Cursor:
    """The next free frame of the main timeline."""

    def __init__(self, frame: int):
        self.frame = frame

    def take(self, n: int) -> tuple[int, int]:
        first = self.frame
        self.frame += n
        return first, first + n - 1


def party(m: Movie, t, first, last, x, y, to):
    shape = m.symbol(m.unique_id("party"), kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, shape, x, y, at=(first, last), tween=True).key(last, x=to[0], y=to[1])


def build(m: Movie) -> None:
    m.title("Level 6, scene 2: the crossroads")
    t = m.root
    c = Cursor(2)

    first, last = c.take(WALK_IN)
    t.walk("S01-roz01-prichod", first, last)
    party(m, t, first, last, 960, 560, PARTY)

    first, last = c.take(WINDOW)
    t.walk("S01-rozcesti01", first, last)
    first, last = c.take(FINAL)
    t.walk("S01-roz01-final", first, last)
    t.label("lOut", first + 1).label("rb1", first + 8).label("cl1", first + 18)

    for n in (2, 3, 4):
        frame, _ = c.take(1)
        t.label(f"S01-rozcesti0{n}", frame).stop(frame)

    for n in (2, 3, 4):
        first, last = c.take(CLOSING)
        t.walk(f"S01-roz0{n}-final", first, last)
        t.label(f"o{n - 1}", first + 3)

    for name in SINGLES:
        first, last = c.take(SINGLE)
        t.walk(name, first, last, stop_end=name in SINGLES_LEAVING)

    rb = 2
    cues = {"makovice": "cm", "kastan": "ck"}
    for walk, flights in WALKS.items():
        junction, member = int(walk[8]), walk.split("-")[2]
        first, last = c.take(MEMBER_WALK)
        t.walk(walk, first, last)
        if member in cues:
            t.label(f"{cues[member]}{junction}", first + 10)
        party(m, t, first, last, *PARTY, to=(PARTY[0] - 200, PARTY[1] - 150))
        for suffix in flights + ["-seminko", "-statik", "-odchod"]:
            name = walk + suffix
            first, last = c.take(FOLLOW_UP)
            # The follow-up's closing label never carries the blank.
            t.label(name, first).label(name.strip() + "end", last)
            if name.strip() in LEAVING:
                t.stop(last)
            if suffix == "-odchod" and rb <= 15:
                t.label(f"rb{rb}", first + 4)
                rb += 1
            if suffix == "-statik" and member == "houba" and junction > 1:
                t.label(f"cl{junction}", first + 6)
            if suffix.startswith("-kokon") and junction == 1 and member != "zouzel" and suffix != "-kokon04":
                t.label(f"o{3 + ['makovice', 'kastan', 'houba'].index(member) + 1}", first + 5)

    first, last = c.take(SUCCESS)
    t.walk("S01-rozcesti05", first, last, stop_end=True)
    t.label("podklad", first + 5).label("exit", first + 20)
    success = (first, last)
    t.frames(last)

    # The success sequence's lantern brightens with the light.
    lantern(m, t, "l", 480, 260, at=success, scaleX=2, scaleY=2)
    lantern(m, t, "lKokon", 536, 525)
    statik = m.symbol("lampionStatik", frames=200)
    statik.stop(1)
    statik.rect(-20, -40, 40, 50, "#7A5C3E", 0.8)
    lantern(m, statik, "l", 0, -10)
    lantern(m, statik, "l2", 30, -10, telo=False)
    shake = m.symbol("statikShake", kind="shape")
    shake.circle(0, -50, 6, "#FF6F59")
    for start, end in ((2, 73), (75, 135), (137, 200)):
        statik.place(None, shake, at=(start, end), tween=True).key(end, y=-20)
    t.place("lampionStatik", statik, 300, 380)

    for name, box in HOT_SPOTS.items():
        t.hotspot(name, *box)
    t.exit("button1", *EXIT, to="1")
