"""Level 2, scene 12: the desert between scenes 10 and 13, with the orchestrion and the lizard.

The walk from and to scene 13 and the two orchestrion animations ("12-hudba01": it flies in,
"12-hudba02": the lizard chases it away) play on the main timeline; the walks from and to scene 10
on the walk clip. The lizard idles from "start" to "gotostart" (its warning on frames 8 and 34) and
rattles from "chresteni01", running on into "start" again."""

from scenemovie.movie import Movie

from level02.desertroad import party, rest, run_clip

STEM = "2_12"
WALKS = [("12-z-10-do-12", 10, 25, (70, 450)), ("12-z-12-do-10", 30, 45, (70, 450))]
TIMELINE_WALKS = [("12-z-13-do-12", 10, 25), ("12-hudba01", 30, 60), ("12-hudba02", 70, 100),
                  ("12-z-12-do-13", 110, 125)]
LIZARD = {"start": 1, "gotostart": 39, "chresteni01": 40}
LIZARD_FRAMES = 58


def build(m: Movie) -> None:
    m.title("Level 2, scene 12: the orchestrion and the lizard")
    t = rest(m, "12-rozcesti", TIMELINE_WALKS[-1][2])
    t.rect(0, 380, 960, 220, "#E8C872")
    for name, first, last in TIMELINE_WALKS:
        t.walk(name, first, last, stop_end=True)
    # The party on the main timeline's walks to and from scene 13.
    walker = party(m, t, 890, 300, at=(10, 125), tween=True)
    walker.key(25, x=480, y=430).key(26, x=480, y=430).key(110, x=480, y=430, tween=True).key(
        125, x=890, y=300)
    # The orchestrion's flight in and its chase, as a plain shape on the main timeline.
    flight = m.symbol("flight", kind="shape")
    flight.ellipse(-40, -30, 80, 60, "#C0392B")
    t.place(None, flight, 1000, 120, at=(30, 60), tween=True).key(60, x=700, y=220)
    t.place(None, flight, 700, 220, at=(70, 100), tween=True).key(100, x=-60, y=80)

    t.clip("leaf01", 160, 100, w=40, h=24, fill="#4F9D69")
    foreground = t.clip("foreground", 480, 560, w=960, h=60, fill="#B9770E")
    foreground.clip("bunky", -250, 0, w=80, h=24, fill="#A9CCE3")
    t.exit("button10", 20, 380, 100, 160, to="10")
    t.exit("button13", 840, 220, 100, 160, to="13")
    t.clip("orchestrion", 700, 220, frames=20, w=110, h=90, fill="#922B21")
    lizard = t.clip("jesterka", 300, 470, frames=LIZARD_FRAMES, w=90, h=40, fill="#229954")
    lizard.labels(LIZARD)
    lizard.hotspot("button", -50, -30, 100, 60)
    run_clip(m, t, WALKS, 50)
