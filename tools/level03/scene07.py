"""Level 3, scene 7: two standing places no walk connects; the trampoline creature on the first.

Every walk plays on the main timeline. The first place ("07-rozcesti01") is reached from scenes 6
and 8, the second ("07-rozcesti02") from scene 9; the launch "trampolin01" carries the party from the
first place to scene 9 (the card cue "trampolinCard" on the way)."""

from scenemovie.movie import Movie

from level03.hubroad import PARTY, SECOND_PLACE, branch, stand, timeline_walk

STEM = "3_07"
P6, P8, P9 = (40, 430), (920, 430), (640, 60)
WALKS = [
    ("07-z-06-do-07", 10, 25, P6, PARTY, {}),
    ("07-z-08-do-07", 30, 45, P8, PARTY, {"zvetsiSound": 32}),
    ("07-z-09-do-07", 50, 65, P9, SECOND_PLACE, {}),
    ("07-z-07-do-06", 70, 85, PARTY, P6, {}),
    ("07-z-07-do-08", 90, 105, PARTY, P8, {"chuze": 95, "zmensiSound": 100}),
    ("07-z-07-do-09B", 110, 125, SECOND_PLACE, P9, {}),
]
LAUNCH = ("trampolin01", 130, 170)
LAUNCH_CUES = {"skujek": 140, "trampolinCard": 150}
# The creature: idle on frame 1, its animation up to frame 112; the help bubble runs to frame 95.
CREATURE_FRAMES = 112
HELP_FRAMES = 100


def build(m: Movie) -> None:
    m.title("Level 3, scene 7: the trampoline")
    t = m.root
    t.frames(LAUNCH[2])
    stand(m, t, "07-rozcesti01", 2)
    stand(m, t, "07-rozcesti02", 3, SECOND_PLACE)
    for name, first, last, start, end, cues in WALKS:
        timeline_walk(m, t, name, first, last, start, end, cues)
    timeline_walk(m, t, *LAUNCH, PARTY, P9, LAUNCH_CUES)
    branch(t, "vetev01", y=30)
    branch(t, "vetev02", y=580)
    t.exit("button6", 10, 340, 100, 180, to="6")
    t.exit("button8", 850, 340, 100, 180, to="8")
    t.exit("button9", 560, 90, 160, 100, to="9")
    t.hotspot("buttonTrampolin", 180, 220, 110, 80)
    creature = t.clip("trampolin", 300, 400, frames=CREATURE_FRAMES, w=180, h=90, fill="#C17C74")
    creature.stop(1, CREATURE_FRAMES)
    creature.hotspot("button", -90, -60, 180, 120)
    help_bubble = creature.clip("help", 0, -120, frames=HELP_FRAMES, w=120, h=60, fill="#F4F1BB")
    help_bubble.stop(1)
