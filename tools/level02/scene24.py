"""Scene 24: the genie and the wishes. The lamp, the genie's crossroads, the scene's own party picker
(`vyber`), the members' markers and bubbles, the wishes that lead to scenes 25-28 and 4, the return
and the question mark over the lantern (`lampionNahrazeni.otaznik`)."""

from scenemovie.movie import Movie

ARRIVAL_CUE = 8  # "dopadSound": the party lands
LAMP = 14  # "lampa": the party before the lamp
RISING_CUE = 18  # "praniSound": the genie rises
CROSSROADS = 28  # "dzin-rozcesti"
# The wishes: (label, first, last, the member's disappearance label).
WISHES = [("makovice01", 29, 40, "makoviceZmizeni"), ("vetev01", 41, 52, "vetevZmizeni"),
          ("pirko01", 53, 64, "pirkoZmizeni"), ("houba01", 65, 76, "houbaZmizeni"),
          ("lampion01", 77, 88, "lampionZmizeni")]
HELPLESS = ("lampionBezradnost", 89, 98)
RETURN = ("navrat", 99, 112)
RETURN_CUES = [("navratPrichod", 101), ("navratBubliny", 105)]

# The members: (word, picker letter, x of the member in the party).
MEMBERS = [("makovice", "m", 380), ("vetev", "v", 440), ("pirko", "p", 500), ("houba", "h", 560),
           ("lampion", "l", 620)]
PICKER_FRAMES = 9  # closed on 1, open on 7, closed again on 9
QUESTION_FRAMES = 29


def build(m: Movie) -> None:
    m.title("Scene 24: the genie and the wishes")
    t = m.root
    t.frames(RETURN[2])
    t.label("24-prilet", 2).label("dopadSound", ARRIVAL_CUE)
    t.label("lampa", LAMP).stop(LAMP)
    t.label("praniSound", RISING_CUE)
    t.label("dzin-rozcesti", CROSSROADS).stop(CROSSROADS)
    for name, first, last, gone in WISHES:
        t.walk(name, first, last, stop_end=True)
        t.label(gone, first + 6)
    t.walk(*HELPLESS, stop_end=True)
    t.walk(*RETURN, stop_end=True)
    t.labels(RETURN_CUES)

    t.rect(0, 440, 960, 160, "#C9A66B")
    lamp = m.symbol("lampArt", kind="shape")
    lamp.ellipse(-40, -20, 80, 40, "#D4AC0D")
    t.place(None, lamp, 200, 470)
    genie = m.symbol("genieArt", kind="shape")
    genie.ellipse(-70, -120, 140, 240, "#5DADE2", 0.8)
    g = t.place(None, genie, 200, 470, at=(RISING_CUE, RETURN[2]), scaleX=0.2, scaleY=0.2, tween=True)
    g.key(CROSSROADS, x=200, y=260, scaleX=1, scaleY=1)
    party = m.symbol("party", kind="shape")
    party.rect(-140, -60, 280, 60, "#8E5572")
    p = t.place(None, party, 500, 520, tween=True)
    p.key(ARRIVAL_CUE, y=520)
    p.key(RETURN[1], y=300, tween=True).key(RETURN_CUES[0][1], y=520)

    t.hotspot("lampaButton", 150, 440, 100, 60, label="lampaButton (lamp)")
    t.hotspot("dzinButton", 130, 160, 140, 200, label="dzinButton (genie)")
    t.hotspot("skupinkaSelect", 360, 440, 280, 90, label="skupinkaSelect (party)")
    for word, _, x in MEMBERS:
        t.clip(f"{word}Button", x, 420, w=40, h=24, fill="#F5B041")
        if word != "lampion":
            t.clip(f"{word}Bublina", x, 340, w=56, h=40, fill="#FDFEFE")
    t.clip("lampionFinalButton", 620, 390, w=50, h=30, fill="#E74C3C")

    nahrazeni = t.clip("lampionNahrazeni", 620, 370, art=False)
    otaznik = nahrazeni.clip("otaznik", 0, 0, frames=QUESTION_FRAMES, w=40, h=50, fill="#AF7AC5")
    otaznik.label("otaznik", 1).stop(1)

    vyber = t.clip("vyber", 520, 90, frames=PICKER_FRAMES, art=False)
    vyber.stop(1, 7, PICKER_FRAMES)
    skupinka = m.symbol("vyber.skupinka")
    s = vyber.place("skupinka", skupinka, 0, 0, alpha=0, scaleX=0.3, scaleY=0.3, tween=True)
    s.key(7, alpha=1, scaleX=1, scaleY=1, tween=True).key(PICKER_FRAMES, alpha=0)
    skupinka.rect(-300, -80, 600, 160, "#FFFFFF", 0.8)
    for i, (word, letter, _) in enumerate(MEMBERS):
        x = -250 + i * 120
        skupinka.hotspot(letter, x - 45, -60, 90, 110, label=f"{letter} ({word})")
        if letter != "l":
            skupinka.clip(f"{letter}B", x, 70, w=30, h=16, fill="#2ECC71")
