"""Level 4, scene 21: the dark tunnel maze below the ant nest.

The main timeline, in the order the frames follow each other:

- the arrival from frame 2, played on to the first stop "startA";
- the walk `buttonA` plays on from "startA" (cue "chuze1") and ends on the stop "startB";
- "startA-01" (from startB) ends on the jump "gotostartA-02", whose sequence "startA-02" (the party
  chased back: "startA-02zahnani", "startA-02chozeni") ends on the jump "gotostartB";
- each lettered walk ("startA-A", "A-B", "B-C", "C-D", "D-E", "E-F", "F-G", "E-H", "H-I", "I-J",
  "I-K") ends on the frame of its end stop; "E-H" carries "body", where the coin is found, and "I-K"
  ends on "finalStop1";
- playing on from "finalStop1" reaches "finalStop2", then "finalStop3", then the end animation and
  "animationEnd" (stopped);
- the numbered passages ("B-01" … "J-02"), each with its cues, end on their closing labels, whose
  jumps put the party back on a stop; "G-02" leads from G back to E.

The 24 passage buttons lie in a grid, each labelled with where it leads; `lampionButton` lies over
the buried lantern `lampionKlip` (22 frames of wiggle, resting on frame 1).
"""

from scenemovie.movie import Movie

STEM = "4_21"

WALK = 8
PASSAGE = 12
END_ANIMATION = 20
LANTERN_FRAMES = 22

# Where the party stands at each stop (placeholder art only).
STOPS = {"startA": (80, 520), "startB": (160, 470), "A": (240, 420), "B": (330, 380), "C": (420, 340),
         "D": (510, 300), "E": (600, 260), "F": (700, 300), "G": (800, 340), "H": (600, 160),
         "I": (700, 120), "J": (820, 160), "finalStop1": (830, 200), "finalStop2": (830, 200),
         "finalStop3": (830, 200)}
# Clear of the objectives bar along the top.
LANTERN = (890, 120)

# (button, where it leads) in the order of the stops.
BUTTONS = [("buttonA", "startB"), ("buttonstartA01", "01"), ("buttonAA", "A"), ("buttonAB", "B"),
           ("buttonBC", "C"), ("buttonB01", "01"), ("buttonB02", "02"), ("buttonCD", "D"),
           ("buttonC01", "01"), ("buttonDE", "E"), ("buttonD01", "01"), ("buttonEF", "F"),
           ("buttonE01", "01"), ("buttonEH", "H"), ("buttonFG", "G"), ("buttonF01", "01"),
           ("buttonG01", "01"), ("buttonG02", "02"), ("buttonHI", "I"), ("buttonH01", "01"),
           ("buttonIK", "K"), ("buttonIJ", "J"), ("buttonJ01", "01"), ("buttonJ02", "02")]

# Lettered walks after "startA-A": (walk, from, to, cues as (label, frames in)).
LETTERED = [("A-B", "A", "B", []), ("B-C", "B", "C", []), ("C-D", "C", "D", []), ("D-E", "D", "E", []),
            ("E-F", "E", "F", []), ("F-G", "F", "G", []), ("E-H", "E", "H", [("body", 3)]),
            ("H-I", "H", "I", []), ("I-J", "I", "J", [])]
# Numbered passages: (walk, the stop it starts from, the stop it returns to, larva).
PASSAGES = [("B-01", "B", "B", True), ("B-02", "B", "B", True), ("C-01", "C", "C", True),
            ("D-01", "D", "D", True), ("E-01", "E", "E", True), ("F-01", "F", "F", True),
            ("G-01", "G", "G", True), ("G-02", "G", "E", False), ("H-01", "H", "H", True),
            ("J-01", "J", "I", True), ("J-02", "J", "I", True)]


class Cursor:
    def __init__(self, m: Movie):
        self.m = m
        self.t = m.root
        self.f = 2
        self.party = m.symbol("party", kind="shape")
        self.party.rect(-20, -40, 40, 40, "#8E5572")

    def span(self, length: int, start, end) -> tuple[int, int]:
        first, last = self.f, self.f + length - 1
        self.f = last + 1
        self.t.frames(last)
        if last == first:
            self.t.place(None, self.party, *end, at=first)
        else:
            self.t.place(None, self.party, *start, at=(first, last), tween=True).key(last, x=end[0], y=end[1])
        return first, last

    def stop_frame(self, label: str) -> int:
        f = self.f
        self.f += 1
        self.t.frames(f)
        self.t.label(label, f)
        self.t.place(None, self.party, *STOPS.get(label, STOPS["startA"]), at=f)
        return f


def build(m: Movie) -> None:
    m.title("Level 4, scene 21: the tunnel maze")
    c = Cursor(m)
    t = c.t
    c.span(WALK, (-30, 540), STOPS["startA"])
    c.stop_frame("startA")
    first, _ = c.span(WALK, STOPS["startA"], STOPS["startB"])
    t.label("chuze1", first)
    c.stop_frame("startB")
    first, _ = c.span(WALK, STOPS["startB"], (200, 560))
    t.label("startA-01", first)
    t.label("gotostartA-02", c.f)
    c.span(1, (200, 560), (200, 560))
    first, _ = c.span(PASSAGE, (200, 560), STOPS["startB"])
    t.label("startA-02", first).label("startA-02zahnani", first + 2).label("startA-02chozeni", first + 5)
    t.label("gotostartB", c.f)
    c.span(1, STOPS["startB"], STOPS["startB"])
    first, _ = c.span(WALK, STOPS["startB"], STOPS["A"])
    t.label("startA-A", first).label("startA-Achozeni", first + 1)
    c.stop_frame("A")
    for walk, start, end, cues in LETTERED:
        first, _ = c.span(WALK, STOPS[start], STOPS[end])
        t.label(walk, first)
        for cue, offset in cues:
            t.label(cue, first + offset)
        c.stop_frame(end)
    first, _ = c.span(WALK + 2, STOPS["I"], STOPS["finalStop1"])
    t.label("I-K", first).label("chuze2", first + 1)
    c.stop_frame("finalStop1")
    c.span(WALK - 1, STOPS["finalStop1"], STOPS["finalStop2"])
    c.stop_frame("finalStop2")
    c.span(WALK - 1, STOPS["finalStop2"], STOPS["finalStop3"])
    c.stop_frame("finalStop3")
    c.span(END_ANIMATION, STOPS["finalStop3"], (1000, 60))
    end = c.stop_frame("animationEnd")
    t.stop(end)
    for walk, start, back, larva in PASSAGES:
        first, last = c.span(PASSAGE, STOPS[start], STOPS[back])
        t.label(walk, first).label(walk + "end", last)
        if larva:
            t.label(walk + "larva", first + 4).label(walk + "larvaV", first + 6)
        else:
            t.label(walk + "chozeniEnd", first + 3).label(walk + "chozeniStart", first + 7)
    for i, (name, to) in enumerate(BUTTONS):
        row, col = divmod(i, 8)
        t.exit(name, 20 + col * 117, 190 + row * 110, 105, 90, to=to)
    lantern = t.clip("lampionKlip", *LANTERN, frames=LANTERN_FRAMES, w=50, h=40, fill="#F4D03F")
    lantern.stop(1)
    t.hotspot("lampionButton", LANTERN[0] - 40, LANTERN[1] - 35, 80, 70)
