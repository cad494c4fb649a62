"""Level 3, scene 18: the path with the spider, exits to scenes 17 and 19.

The spider "pavouk" hangs across the way to scene 19; the crab icon of the bar is dragged onto it.
Two animations play on the main timeline: the scare when the party tries to pass ("18-pavouk01") and
the cut after the crab was given ("18-pavouk02"). The cut-down spider is "pavoukUstrihnuti"; the
crab crawls off in "rakPohyb" (hidden again at its frame 69). The walks play on the walk clip.

The spider is large and sits below the bar, so that the crab icon, held 55 left of the finger and
slid down with the bar, meets it when the finger is on the spider's centre."""

from scenemovie.movie import Movie

from level03.bankroad import PARTY, branch, party, rest, run_clip

STEM = "3_18"
# Name, first and last frame; the last carries the closing label and a stop.
ANIMATIONS = [("18-pavouk01", 10, 30), ("18-pavouk02", 40, 70)]
WALKS = [("18-z-17-do-18", 10, 25, (40, 450)), ("18-z-19-do-18", 30, 45, (920, 430)),
         ("18-z-18-do-17", 50, 65, (40, 450)), ("18-z-18-do-19", 70, 85, (920, 430))]
SPIDER = (700, 260)
SPIDER_BOX = (160, 240)
CUT_DOWN = (760, 520)
CRAB_FRAMES = 75  # "rakPohyb" is put away at its frame 69
CRAB_GONE = 69


def build(m: Movie) -> None:
    m.title("Level 3, scene 18: the spider on the path")
    t = rest(m, "18-rozcesti", ANIMATIONS[-1][2])
    t.rect(0, 380, 960, 220, "#A3B18A")
    for name, first, last in ANIMATIONS:
        t.walk(name, first, last, stop_end=True)

    # The scare: the party runs at the spider, which drops at it, and runs back off to the left.
    actor = m.symbol("spiderActor", kind="shape")
    actor.rect(-40, -60, 80, 120, "#17202A")
    t.place(None, actor, *SPIDER, at=(10, 30), tween=True).key(18, y=SPIDER[1] + 120, tween=True).key(
        30, y=SPIDER[1])
    party(m, t, *PARTY, at=(10, 30), tween=True).key(18, x=620, tween=True).key(30, x=60)
    # The cut: the party reaches up with the crab; the thread snaps and the spider falls.
    t.place(None, actor, *SPIDER, at=(40, 70), tween=True).key(60, y=SPIDER[1], tween=True).key(
        70, x=CUT_DOWN[0], y=CUT_DOWN[1])
    party(m, t, *PARTY, at=(40, 70), tween=True).key(55, x=600).key(70, x=PARTY[0])

    branch(t)
    t.exit("button17", 10, 360, 100, 180, to="17")
    t.exit("button19", 850, 330, 100, 180, to="19")
    spider = t.clip("pavouk", *SPIDER, w=SPIDER_BOX[0], h=SPIDER_BOX[1], fill="#17202A")
    spider.rect(-2, -SPIDER[1], 4, SPIDER[1] - SPIDER_BOX[1] / 2, "#D5D8DC")
    t.clip("pavoukUstrihnuti", *CUT_DOWN, w=140, h=60, fill="#566573")
    crab = t.clip("rakPohyb", CUT_DOWN[0] - 120, CUT_DOWN[1], frames=CRAB_FRAMES, art=False)
    walker = m.symbol("crabWalker", kind="shape")
    walker.rect(-30, -18, 60, 36, "#D9572B")
    crab.place(None, walker, 0, 0, tween=True).key(CRAB_GONE, x=-600)
    run_clip(m, t, WALKS, WALKS[-1][2])
