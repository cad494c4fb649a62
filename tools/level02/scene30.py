"""Scene 30: inside the owl. The arrival, the owl's hot spot, the party's attempts on the key, the
tug-of-war with its four pull clips and the key taken home to scene 7."""

from scenemovie.movie import Movie

ARRIVAL = ("07sova-01", 2, 14)  # the party drops in; "07sova-01end" waits for the owl
APPROACH_END = 26  # "07sovy-klic": the party stands before the key and chooses a member
# The members' attempts: (label, first, last, the spit cue inside it).
ATTEMPTS = [("07sovy-klic-lampion", 27, 38, "flusSound"), ("07sovy-klic-houba", 39, 50, "flusSound2"),
            ("07sovy-klic-vetev", 51, 62, "flusSound3"), ("07sovy-klic-pirko", 63, 74, "flusSound4"),
            ("07sovy-klic-makovice", 75, 86, "flusSound5")]
TUG = 87  # "07sovy-02": the tug-of-war waits for the four pull clips
FINAL = 88  # "07-sova-final"
KEY = 98  # "klicReleased": the key is offered
LEAVE_END = 110  # "klicReleasedend": back to scene 7
CUES = [("prichodSound", 4), ("tahaniSound", 84), ("tahaniFinalSound", 90), ("tahaniEnd", 95),
        ("juchu", 102), ("odchodSound", 105)]

# The pull clips: (name, x, frame the tug loop starts on, frame the clip holds on).
PULLS = [("lampionPullButton", 300, 13, 14), ("houbaPullButton", 420, 16, 17),
         ("pirkoPullButton", 540, 21, 22), ("vetevPullButton", 660, 13, 14)]
# The owl's body clips: each stops its own timeline at one frame.
OWL_BODY = [("Sova03_telo02_plivnuti_30", 30, 26), ("Sova03_telo03_vsani_40", 40, 10),
            ("Sova03_telo04_rychle_pliv_42", 42, 10), ("Sova03_telo05_drcnuti_44", 44, 7)]


def build(m: Movie) -> None:
    m.title("Scene 30: inside the owl")
    t = m.root
    t.frames(LEAVE_END)
    t.walk(*ARRIVAL, stop_end=True)
    t.label("07sovy-klic", APPROACH_END).stop(APPROACH_END)
    for name, first, last, cue in ATTEMPTS:
        t.walk(name, first, last)
        t.label(cue, first + 5)
    t.label("07sovy-02", TUG).stop(TUG)
    t.label("07-sova-final", FINAL)
    t.walk("klicReleased", KEY, LEAVE_END, stop_end=True)
    t.stop(KEY)
    t.labels(CUES)

    t.rect(0, 0, 960, 600, "#5B3A29", 0.5)
    for i, (linkage, frames, rest) in enumerate(OWL_BODY):
        body = m.symbol(linkage, frames=frames).linkage(linkage).stop(rest)
        body.rect(-60, -20, 120, 40, "#7B5E3B", 0.8)
        body.text(linkage, -60, -20, 200, 16, size=9)
        t.place(f"telo0{i + 2}", body, 180 + i * 200, 80)
    m.symbol("Circle").linkage("Circle").circle(0, 0, 20, "#F4D35E")  # exported, no behaviour of its own

    party = m.symbol("party", kind="shape")
    party.rect(-50, -70, 100, 70, "#8E5572")
    p = t.place(None, party, 480, 200, tween=True)
    p.key(ARRIVAL[2], y=520, tween=True).key(APPROACH_END, y=470)
    key = m.symbol("keyArt", kind="shape")
    key.rect(-20, -8, 40, 16, "#E0B000")
    k = t.place(None, key, 480, 160, at=(2, KEY))
    k.key(FINAL, tween=True).key(KEY, y=330)

    t.hotspot("sovaButton", 380, 60, 200, 120, label="sovaButton (owl)")
    t.hotspot("skupinkaSelect", 400, 400, 160, 80, label="skupinkaSelect (party)")
    t.hotspot("keyButton", 440, 300, 80, 60, label="keyButton (key)")
    for name, x, loop, hold in PULLS:
        pull = t.clip(name, x, 250, frames=hold + 3, w=90, h=60, fill="#C97C5D")
        pull.stop(1)
        pull.label("pull", loop).label("hold", hold)
