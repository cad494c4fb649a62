"""Level 5, scene 19: the dock ("vod01") with the submarine creature.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk to or from the centre
("centrum", scene 16), and the party rests on "vod01-krizovatka01" (frame 3). The dock's story
"vod01-pribeh01", the dive to the underwater maze "vod01-z-vod01-do-vod02" (scene 28, "vod02") and the
return from it "vod01-z-vod02-do-vod01" with its cue "vyleza" (the creature surfaces) follow on the
main timeline, each stopped on its closing label. The creature "ponorka" has its body "telo": frames
2-54 the eye put in, 56-108 the dive, 109-149 surfacing, 150 resting with the eye (frame 1 and 150
stopped). The tap area on the creature is "ponorkaButton", the exit to the centre "button16"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_19"
RUN = 2
REST = 3
STORY = ("vod01-pribeh01", 5, 30)
DIVE = ("vod01-z-vod01-do-vod02", 32, 60)
RETURN = ("vod01-z-vod02-do-vod01", 62, 110)
VYLEZA = 64
BODY_FRAMES = 150
EYE = (2, 54)
BODY_DIVE = (56, 108)
SURFACING = (109, 149)
BODY_REST = 150
WALK = 16
DOCK = (420, 440)
CENTRUM = (20, 440)
CREATURE = (700, 380)
POLLEN = [("p1_1", 205), ("p1_2", 175), ("p1_3", 200), ("p1_4", 250), ("p2_5", 136), ("p2_6", 183),
          ("p2_7", 103), ("p2_8", 32), ("p2_9", 2), ("p2_10", 185), ("p3_11", 220), ("p3_12", 15),
          ("p3_13", 55), ("p4_14", 195), ("p4_15", 50), ("p4_16", 1), ("p4_17", 250)]


def creature(m: Movie, t) -> None:
    """The creature with its body's four stretches (the eye, the dive, surfacing, rest)."""
    ponorka = t.clip("ponorka", *CREATURE, art=False)
    telo = ponorka.clip("telo", frames=BODY_FRAMES, art=False)
    telo.stop(1, BODY_REST)
    body = m.symbol(m.unique_id("ponorkaBody"), kind="shape")
    body.ellipse(-110, -50, 220, 100, "#2E86AB")
    eye = m.symbol(m.unique_id("ponorkaEye"), kind="shape")
    eye.circle(0, 0, 14, "#F6F5AE")
    telo.place(None, body, tween=True).key(BODY_DIVE[0], y=0, tween=True).key(BODY_DIVE[1], y=160) \
        .key(SURFACING[0], y=160, tween=True).key(SURFACING[1], y=0).key(BODY_REST, y=0)
    telo.place("oko", eye, 60, -10, at=(EYE[0], BODY_FRAMES), alpha=0.2, tween=True) \
        .key(EYE[1], alpha=1).key(BODY_DIVE[0], alpha=1, tween=True).key(BODY_DIVE[1], y=150) \
        .key(SURFACING[0], y=150, tween=True).key(SURFACING[1], y=-10).key(BODY_REST, y=-10)
    telo.text("telo", -20, -8, 60, 16, size=10)


def build(m: Movie) -> None:
    m.title("Level 5, scene 19: the dock and the submarine creature")
    t = m.root
    t.frames(RETURN[2])
    t.label("run", RUN).stop(RUN)
    t.label("vod01-krizovatka01", REST).stop(REST)
    common.party(m, t, *DOCK, at=REST)
    for name, first, last in (STORY, DIVE, RETURN):
        t.walk(name, first, last, stop_end=True)
    t.label("vyleza", VYLEZA)
    common.party(m, t, *DOCK, at=(STORY[1], STORY[2]))
    common.party(m, t, *DOCK, at=(DIVE[1], DIVE[2]), tween=True).key(DIVE[2], x=CREATURE[0], y=CREATURE[1])
    common.party(m, t, *CREATURE, at=(RETURN[1], RETURN[2]), tween=True).key(RETURN[2], x=DOCK[0], y=DOCK[1])
    creature(m, t)
    common.pollen(m, t, POLLEN)
    common.swarm(m, t, (420, 360), frames=REST)
    common.run_clip(m, t, [
        ("vod01-z-centrum-do-vod01", WALK, CENTRUM, DOCK),
        ("vod01-z-vod01-do-centrum", WALK, DOCK, CENTRUM),
    ])
    t.hotspot("ponorkaButton", 580, 310, 240, 150)
    t.exit("button16", 10, 300, 100, 180, to="16 centrum")
