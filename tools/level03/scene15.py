"""Scene 15: a dead end reached from scene 13. On the first visit the lost child falls into a bowl
of water (the clip `kastan`: it falls on 55, drops into the bowl on 64, sits from 86 and rests on
87); the party is then chosen for help: four members fail, the mushroom frees the child. The walks
to and from scene 13 play on the `run` clip; `pozadiTmave` is the dark background after the
summoning."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "15-rozcesti01"
RUN = 4  # the scene stands here while the run clip walks
# The members' attempts on the scene timeline: (label, first, last, its disappointment cue).
ATTEMPTS = [("15-lampion", 5, 16, "sklamani1"), ("15-vetev", 17, 28, "sklamani2"),
            ("15-pirko", 29, 40, "sklamani3"), ("15-makovice", 41, 52, "sklamani4")]
HOUBA = ("15-houba", 53, 76)
HOUBA_CUES = [("houbaSound", 58), ("skok", 64), ("juchu", 70)]
WALKS = [("15-z-13-do-15", 2, 31), ("15-z-15-do-13", 32, 61)]
EXIT = (830, 300, 110, 170)  # button13, the way back to scene 13 on the right
PARTY = (330, 500)
BOWL = (620, 460)
# The child's clip: it falls on 55, drops into the bowl on 64, sits in the water from 86, rests on 87.
FALLS, DROPS, SITS, RESTS = 55, 64, 86, 87


def build(m: Movie) -> None:
    m.title("Scene 15: the child in the bowl")
    t = m.root
    t.frames(HOUBA[2])
    t.label("15-start", START).label("15-rozcesti01", REST).label("run", RUN)
    t.stop(START, REST, RUN)
    for name, first, last, cue in ATTEMPTS:
        t.walk(name, first, last, stop_end=True)
        t.label(cue, first + 7)
    t.walk(*HOUBA, stop_end=True)
    t.labels(HOUBA_CUES)

    t.clip("pozadiTmave", 480, 300, w=960, h=600, fill="#1B2631").text("pozadiTmave", -470, -290, 200, 16)
    bowl = m.symbol("bowl", kind="shape")
    bowl.ellipse(-80, -20, 160, 40, "#5DADE2")
    t.place(None, bowl, *BOWL)

    kastan = t.clip("kastan", *BOWL, frames=RESTS, art=False)
    kastan.stop(RESTS)
    falling = m.symbol("kastanFalling", kind="shape")
    falling.circle(0, 0, 18, "#873600")
    kastan.place(None, falling, 0, -420, at=(4, DROPS), tween=True).key(FALLS, y=-300, tween=True).key(DROPS, y=0)
    splash = m.symbol("splash", kind="shape")
    splash.ellipse(-50, -30, 100, 30, "#AED6F1")
    kastan.place(None, splash, 0, -10, at=(DROPS, SITS))
    vevode = kastan.clip("vevode", 0, -10, w=50, h=36, fill="#A04000")
    vevode.text("child", -20, 14, 60, 14, size=9)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)
    # Each attempt walks the member to the bowl and back.
    for name, first, last, _ in ATTEMPTS + [HOUBA + (None,)]:
        p = t.place(None, party, *PARTY, at=(first, last), tween=True)
        p.key((first + last) // 2, x=BOWL[0] - 90, y=BOWL[1] + 20, tween=True).key(last, x=PARTY[0], y=PARTY[1])

    t.hotspot("skupinkaSelect", PARTY[0] - 60, PARTY[1] - 90, 120, 110, label="skupinkaSelect (party)")
    t.hotspot("chooserArrowButton", PARTY[0] + 70, PARTY[1] - 80, 50, 50, label="arrow")
    fg = t.clip("foreground", 480, 585, w=960, h=30, fill="#1E8449")
    fg.text("foreground", -470, -10, 200, 16)
    t.exit("button13", *EXIT, to="13")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    p = run.place(None, party, *PARTY)
    edge = (EXIT[0] + 50, EXIT[1] + 150)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-15") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
