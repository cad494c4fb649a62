"""Level 5, scene 8: the crossroads "roz04" with the singers.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "roz04-krizovatka" (frame 3). The exits "button3", "button9" and "button14" lead to "roz02",
"zahra" and "roz05"; the walk in from "roz05" is spelled "roz04-z-roz05-roz04".

The long-nosed creature "nosal" (child "button") rocks from frame 1 to "gotoStart" and plays its
story from "nosal01" to "end": "kolibaniEnd", "plac", "odbiha", "placEnd", "pribiha",
"kolibaniStart2", "sni", "kolibaniEnd2", "tiseni" (NOSAL_LABELS). The hemisphere creatures
"slahouny" hold 28 clips resting on frame 1 (CREATURES: name and end frame, "a.b" nested) and the
four touch zones "b1" ... "b4"."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_08"
RUN = 2
REST = 3
WALK = 16
CROSSING = (480, 460)
ARRIVALS = {"roz04-z-roz02-do-roz04": (20, 440), "roz04-z-zahra-do-roz04": (940, 440),
            "roz04-z-roz05-roz04": (480, 590)}
DEPARTURES = {"roz04-z-roz04-do-roz02": (20, 440), "roz04-z-roz04-do-zahra": (940, 440),
              "roz04-z-roz04-do-roz05": (480, 590)}
EXITS = {"button3": ("roz02", 3, (10, 350)), "button9": ("zahra", 9, (850, 350)),
         "button14": ("roz05", 14, (430, 510))}
LANTERNS = [(30 + 24 * i, 30 + 26 * (i % 5)) for i in range(38)]
POLLEN = [("p1_1", 175), ("p1_2", 60), ("p1_3", 60), ("p1_4", 85), ("p1_5", 85), ("p1_6", 213),
          ("p2_7", 238), ("p2_8", 2), ("p2_9", 103), ("p2_10", 138), ("p3_11", 180), ("p3_12", 10),
          ("p3_13", 140), ("p3_14", 65), ("p3_15", 235), ("p3_16", 100), ("p4_17", 135), ("p4_18", 250),
          ("p4_19", 185), ("p4_20", 50), ("p4_21", 100)]

NOSAL_LABELS = {"gotoStart": 20, "nosal01": 21, "kolibaniEnd": 24, "plac": 26, "odbiha": 30,
                "placEnd": 36, "pribiha": 40, "kolibaniStart2": 44, "sni": 48, "kolibaniEnd2": 52,
                "tiseni": 56, "end": 62}
NOSAL_FRAMES = 62
NOSAL_AT = (720, 300)

# The hemisphere creatures by zone, each with its end frame; "a.b" is the child b of the clip a.
GROUPS = {
    "b1": [("s0", 15), ("s1", 21), ("s2", 15), ("s3", 15), ("s4", 15)],
    "b2": [("s5", 19), ("s5.s2", 19), ("s5.s3", 15), ("s7", 19), ("s8", 21), ("s9", 15), ("s10", 15)],
    "b3": [("s6", 15), ("s11", 15), ("s12", 15), ("s13", 15), ("s14", 19), ("s2_2.s1", 21), ("s2_2.s2", 15),
           ("s2_2.s3", 15), ("s2_2.s4", 15), ("s18_2", 19), ("s18_1", 19), ("s18_1.s2", 19), ("s18_1.s3", 15)],
    "b4": [("s15", 15), ("s16", 19), ("s17", 15)],
}
SLAHOUNY_AT = (200, 330)
ZONE_W = 120
ZONE_H = 110


def creature(m: Movie, parent, name: str, end: int, x: float, y: float):
    """A hemisphere creature: at rest on frame 1, a hop that ends on `end`."""
    c = parent.clip(name, x, y, frames=end, art=False)
    c.stop(1, end)
    dome = m.symbol(m.unique_id(f"{name}Dome"), kind="shape")
    dome.ellipse(-10, -8, 20, 16, "#FFB74D")
    c.place(None, dome, tween=True).key(end // 2, y=-14, tween=True).key(end, y=0)
    return c


def slahouny(m: Movie, t) -> None:
    s = t.clip("slahouny", *SLAHOUNY_AT, art=False)
    made: dict[str, object] = {}
    for zone_index, (zone, clips) in enumerate(GROUPS.items()):
        zone_x = zone_index * (ZONE_W + 10)
        s.hotspot(zone, zone_x, -ZONE_H // 2, ZONE_W, ZONE_H)
        for i, (name, end) in enumerate(clips):
            x = zone_x + 14 + 22 * (i % 5)
            y = -30 + 24 * (i // 5)
            if "." in name:
                outer, inner = name.split(".")
                if outer not in made:
                    # A container of nested creatures (s2_2) sits at rest on its one frame.
                    made[outer] = s.clip(outer, x, y, art=False)
                holder = made[outer]
                creature(m, holder, inner, end, 10 * len(inner), 14)
            else:
                made[name] = creature(m, s, name, end, x, y)


def nosal(m: Movie, t) -> None:
    n = t.clip("nosal", *NOSAL_AT, frames=NOSAL_FRAMES, w=120, h=120, fill="#9575CD")
    n.labels(NOSAL_LABELS)
    baby = m.symbol("nosalBaby08", kind="shape")
    baby.circle(0, 0, 14, "#F8BBD0")
    n.place(None, baby, -30, 20, tween=True).key(NOSAL_LABELS["gotoStart"] // 2, rotation=15, tween=True) \
        .key(NOSAL_LABELS["gotoStart"], rotation=0).key(NOSAL_LABELS["odbiha"], x=200, tween=True) \
        .key(NOSAL_LABELS["pribiha"], x=-30).key(NOSAL_FRAMES, x=-30)
    n.hotspot("button", -60, -60, 120, 120)


def build(m: Movie) -> None:
    m.title("Level 5, scene 8: the crossroads with the singers")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("roz04-krizovatka", REST).stop(REST)
    common.party(m, t, *CROSSING, at=REST)
    common.lanterns(m, t, LANTERNS)
    common.signs(m, t, 3)
    common.pollen(m, t, POLLEN)
    slahouny(m, t)
    nosal(m, t)
    common.swarm(m, t, (480, 380), frames=REST)
    walks = [(label, WALK, point, CROSSING) for label, point in ARRIVALS.items()]
    walks += [(label, WALK, CROSSING, point) for label, point in DEPARTURES.items()]
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")
