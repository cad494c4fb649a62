"""Level 3, scene 10: a crossroads with the creature "pidalka" and the glutton "zrout".

The walks play on the clip `run` (the main timeline waits on "run", frame 2, and rests on
"10-rozcesti01", frame 3). The glutton's clip: the bee flies from rest (frame 1) to the halt "list2",
passes the glutton at "gotoZrout", then either halts at "zrout-nic" (a miss) or, jumped to
"zrout-uspech", is caught (the gulp and the eight shakes of the leaf). Its snap "kousnuti" runs from
frame 2 to 73."""

from scenemovie.movie import Movie

from level03.hubroad import PARTY, branch, run_clip, stand

STEM = "3_10"
P9, P11, P16 = (40, 430), (920, 430), (480, 590)
WALKS = [("10-z-09-do-10", 10, 25, P9, PARTY), ("10-z-11-do-10", 30, 45, P11, PARTY),
         ("10-z-16-do-10", 50, 65, P16, PARTY), ("10-z-10-do-09", 70, 85, PARTY, P9),
         ("10-z-10-do-11", 90, 105, PARTY, P11), ("10-z-10-do-16", 110, 125, PARTY, P16)]
PIDALKA_END = 20
ZROUT = {"list2": 10, "gotoZrout": 20, "zrout-nic": 30, "zrout-nicend": 40, "zrout-uspech": 50,
         "zroutKousnutiEnd": 52, "zroutAnim": 55, "zatrese1": 60, "zatrese2": 62, "zatrese3": 64,
         "zatrese4": 66, "zatrese5": 68, "zatrese6": 70, "zatrese7": 72, "zatrese8": 74, "gotoStart": 80}
SNAP_FRAMES = 73


def build(m: Movie) -> None:
    m.title("Level 3, scene 10: the glutton and the pidalka")
    t = m.root
    t.frames(3)
    t.label("run", 2).stop(2)
    stand(m, t, "10-rozcesti01", 3)
    branch(t, "vetev01", y=30, decoration=True)
    t.exit("button9", 10, 340, 100, 180, to="9")
    t.exit("button11", 850, 340, 100, 180, to="11")
    t.exit("button16", 420, 520, 160, 70, to="16")
    pidalka = t.clip("pidalka", 230, 280, frames=PIDALKA_END, w=120, h=80, fill="#9A8C98")
    pidalka.stop(1).label("animationEnd", PIDALKA_END)
    pidalka.hotspot("button", -60, -40, 120, 80)
    zrout = t.clip("zrout", 680, 260, frames=ZROUT["gotoStart"], w=200, h=140, fill="#6B9080")
    zrout.stop(1).labels(ZROUT)
    zrout.hotspot("listButton", -100, -70, 60, 40)
    zrout.hotspot("vcelaButton", -30, -70, 60, 40)
    zrout.hotspot("listButton2", -100, -20, 60, 40)
    zrout.hotspot("vcelaButton2", 40, -70, 60, 40)
    zrout.hotspot("vcelaButton3", 40, -20, 60, 40)
    snap = zrout.clip("kousnuti", 0, 60, frames=SNAP_FRAMES, w=80, h=40, fill="#E07A5F")
    snap.stop(1)
    snap.hotspot("button", -40, -20, 80, 40)
    run_clip(m, t, WALKS, WALKS[-1][2])
