"""Level 5, scene 16: the centre ("centr") and the five jumpers.

The main timeline waits on "run" (frame 2) while the walk clip "run" plays a walk, and the party rests
on "centr-krizovatka" (frame 3). The exits "button6", "button15", "button17", "button19" and "button20"
lead to "hrouda", "roz06", "kyklop", "more" and "strazce". Each member clip ("lampion", "houba",
"makovice", "pirko", "vetev") rests, stopped, on frame 1 and holds its whole ride on its own timeline;
its cue frames carry labels (on the jumper, the lap's end, the jump off, the jumper shown, the rest).
The jumpers "mLampion" … "mVetev" play a timeline of their own up to their end frame."""

from scenemovie.movie import Movie

from level05 import common

STEM = "5_16"
RUN = 2
REST = 3
WALK = 16
CROSSING = (480, 440)
PLACES = {"hrouda": (20, 420), "roz06": (940, 420), "kyklop": (480, 20), "more": (700, 620),
          "strazce": (260, 620)}
EXITS = {"button6": ("hrouda", 6, (10, 330)), "button15": ("roz06", 15, (850, 330)),
         "button17": ("kyklop", 17, (430, 10)), "button19": ("more", 19, (640, 520)),
         "button20": ("strazce", 20, (200, 520))}
# member: (jumper, on jumper, lap end, jump off, jumper shown, rest, jumper end frame, frames, place)
MEMBERS = {
    "lampion": ("mLampion", 9, 20, 21, [30], [30], 158, 30, (200, 250)),
    "houba": ("mHouba", 31, 79, 80, [87], [115], 278, 115, (340, 250)),
    "makovice": ("mMakovice", 21, 44, 45, [51], [63], 278, 63, (480, 250)),
    "pirko": ("mPirko", 58, 106, 107, [114, 184], [150, 195], 278, 195, (620, 250)),
    "vetev": ("mVetev", 26, 49, 50, [61], [76], 301, 76, (760, 250)),
}
# The feather's own cues besides the common ones.
FEATHER = {"reakce": 21, "naskokKratky": 22, "preskok": 40, "naskokDlouhy": 42, "preskokCil": 57,
           "ceka": 127, "domu": 133, "navrat": 175, "znovu": 192}


def build(m: Movie) -> None:
    m.title("Level 5, scene 16: the centre and the jumpers")
    t = m.root
    t.frames(REST)
    t.label("run", RUN).stop(RUN)
    t.label("centr-krizovatka", REST).stop(REST)
    common.party(m, t, *CROSSING, at=REST)
    common.signs(m, t, 5, y=150)
    t.clip("zare", 200, 320, w=80, h=80, fill="#FFE066")
    common.swarm(m, t, (200, 360))
    for name, (jumper, on, lap, off, shown, rest, end, frames, (x, y)) in MEMBERS.items():
        j = t.clip(jumper, x, y + 60, frames=end, w=70, h=50, fill="#9BC53D")
        j.label("konec", end)
        c = t.clip(name, x, y, frames=frames, w=50, h=50, fill="#E55934")
        c.stop(1)
        c.label("naskok", on).label("kolo", lap).label("seskok", off)
        for i, frame in enumerate(shown, 1):
            c.label(f"skakavec{i}", frame)
        for i, frame in enumerate(rest, 1):
            if frame not in shown:
                c.label(f"klid{i}", frame)
        if name == "pirko":
            c.labels(FEATHER.items())
    walks = []
    for place, point in PLACES.items():
        walks.append((f"centr-z-{place}-do-centr", WALK, point, CROSSING))
    for place, point in PLACES.items():
        walks.append((f"centr-z-centr-do-{place}", WALK, CROSSING, point))
    common.run_clip(m, t, walks)
    for name, (place, target, (x, y)) in EXITS.items():
        t.exit(name, x, y, 100, 90, to=f"{target} {place}")
