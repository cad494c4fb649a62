"""Scene 25: the storyteller's dead end beside scene 21, its only exit back there. A tap on the
storyteller (`button`) tells level 3's part of the story card "tresnak" on the scene's own timeline
("25-tresnak" to "25-tresnakend"); the menu's skip button jumps to "skip", from where the story's
last part still plays. The walks to and from scene 21 play on the `run` clip."""

from scenemovie.movie import Movie

START = 2
REST = 3  # "25-rozcesti"
RUN = 4  # the scene stands here while the run clip walks
STORY = ("25-tresnak", 5, 44)
SKIP = 32
WALKS = [("25-z-21-do-25", 2, 21), ("25-z-25-do-21", 22, 41)]
EXIT = (830, 300, 110, 170)  # button21, the way back to scene 21 on the right
PARTY = (560, 500)
TELLER = (260, 380)


def build(m: Movie) -> None:
    m.title("Scene 25: the storyteller")
    t = m.root
    t.frames(STORY[2])
    t.label("25-start", START).label("25-rozcesti", REST).label("run", RUN)
    t.stop(START, REST, RUN)
    t.walk(*STORY, stop_end=True)
    t.label("skip", SKIP)

    party = m.symbol("party", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, *PARTY, at=REST)
    t.place(None, party, *PARTY, at=(STORY[1], STORY[2]))

    teller = m.symbol("storyteller")
    teller.ellipse(-60, -90, 120, 180, "#7D6608")
    teller.text("storyteller", -40, -10, 90, 16, size=10)
    t.place(None, teller, *TELLER)
    # The story's pictures: a cherry creature grows over the storyteller, then fades.
    story = m.symbol("tresnakPicture")
    story.circle(0, 0, 80, "#C0392B")
    story.text("tresnak", -30, -8, 60, 16, size=12)
    t.place(None, story, TELLER[0] + 220, 180, at=(STORY[1], STORY[2]), scaleX=0.2, scaleY=0.2,
            tween=True).key(SKIP, scaleX=1, scaleY=1, tween=True).key(STORY[2], alpha=0)

    t.hotspot("button", TELLER[0] - 70, TELLER[1] - 100, 140, 200, label="button (storyteller)")
    t.exit("button21", *EXIT, to="21")

    run = t.clip("run", 0, 0, frames=WALKS[-1][2], art=False)
    for name, first, last in WALKS:
        run.walk(name, first, last, stop_end=True)
    p = run.place(None, party, *PARTY)
    edge = (EXIT[0] + 50, EXIT[1] + 150)
    for name, first, last in WALKS:
        start, end = (edge, PARTY) if name.endswith("do-25") else (PARTY, edge)
        p.key(first, x=start[0], y=start[1], tween=True).key(last, x=end[0], y=end[1])
