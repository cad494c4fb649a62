"""Scene 6: the crossroads between scenes 5 and 9, the picker in its hole and the woodpecker."""

from scenemovie.movie import Movie

ENTRY = 2  # the movie as the level hands it over; no walk chosen yet
REST = 3  # "06-rozcesti01": the party at the crossroads
RUN = 4  # "run": the party walks in the run clip
# Walks of the run clip: (label, first frame, closing frame, where the party comes from or goes to).
WALKS = [("06-z-05-do-06", 2, 16, -60), ("06-z-09-do-06", 17, 31, 1020),
         ("06-z-06-do-05", 32, 46, -60), ("06-z-06-do-09", 47, 61, 1020)]
PARTY = (480, 520)

# The picker: rests on 1, a tap plays it out of its hole to bite the leaf; it rests again on
# "sberac02"; the next run goes round by "gotosberac01".
SBERAC = {"sberac01": 1, "rosteList": 12, "sberac02": 20, "gotosberac01": 34}
SBERAC_FRAMES = 34
LEAF_FRAMES = 140  # the leaf's own timeline; the picker holds it on 130

# The woodpecker: an idle loop of 1-204 that pecks, then its three meals; a meal resumes the loop on
# frame 1 or 81.
PECKS = [12, 15, 18, 28, 42, 45, 57, 60, 63, 89, 92, 95, 108, 111, 114, 117, 120, 160, 163, 166, 177,
         180, 186]
IDLE_END = 204  # "gotoStart"
MEALS = [("datel01", 205, 210, 224), ("datel02", 225, 230, 244), ("datel03", 245, 250, 264)]


def build(m: Movie) -> None:
    m.title("Scene 6: the picker and the woodpecker")
    t = m.root
    t.frames(RUN)
    t.label("06-vstup", ENTRY).label("06-rozcesti01", REST).label("run", RUN).stop(ENTRY, REST, RUN)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)
    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last, x in WALKS:
        run.walk(name, first, last)
    walker = run.place(None, party, *PARTY)
    for name, first, last, x in WALKS:
        if "-do-06" in name:
            walker.key(first, x=x, tween=True).key(last, x=PARTY[0])
        else:
            walker.key(first, x=PARTY[0], tween=True).key(last, x=x)

    for i, x in enumerate([150], start=1):
        t.clip(f"leaf0{i}", x, 120, w=50, h=30, fill="#4F9D69")
    t.exit("button5", 10, 300, 110, 200, to="5")
    t.exit("button9", 840, 300, 110, 200, to="9")

    sberac = t.clip("sberac", 260, 330, frames=SBERAC_FRAMES, w=70, h=50, fill="#7D6608")
    sberac.labels(SBERAC)
    body = m.symbol("sberacBody", kind="shape")
    body.ellipse(-25, -20, 50, 40, "#B7950B")
    sberac.place(None, body, 0, 30, tween=True).key(10, y=-30, tween=True).key(SBERAC["sberac02"], y=30)
    leaf = sberac.clip("list", 30, -60, frames=LEAF_FRAMES, w=40, h=24, fill="#58D68D")
    growth = m.symbol("leafGrowth", kind="shape")
    growth.ellipse(-10, -6, 20, 12, "#1E8449")
    leaf.place(None, growth, scaleX=0.2, tween=True).key(LEAF_FRAMES, scaleX=1)
    sberac.hotspot("button", -40, -40, 80, 60, label="sberac")
    sberac.hotspot("diraButton", -45, 25, 90, 40, label="dira")

    datlovec = t.clip("datlovec", 332, 439, frames=MEALS[-1][3], w=60, h=80, fill="#922B21")
    datlovec.label("gotoStart", IDLE_END)
    for name, first, sound, last in MEALS:
        datlovec.label(name, first).label(name + "sound", sound).label(name + "end", last)
    head = m.symbol("datelHead", kind="shape")
    head.polygon([(0, -10), (30, 0), (0, 10)], "#F4D03F")
    h = datlovec.place(None, head, 20, -20)
    for f in PECKS:
        h.key(f - 1, x=20).key(f, x=30)
    datlovec.hotspot("button", -40, -50, 80, 100, label="datlovec")

    fg = t.clip("foreground", 0, 0, art=False)
    for i in range(1, 7):
        bush = fg.clip(f"bez0{i}", 80 + 150 * (i - 1), 560, w=120, h=70, fill="#196F3D")
        bush.clip("bg", 0, -20, w=60, h=30, fill="#145A32", art=False)
    vetev = fg.clip("vetev", 480, 40, w=800, h=40)
    vetev.clip("bunky", 100, 0, w=80, h=30)
