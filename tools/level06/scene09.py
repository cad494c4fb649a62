"""Level 6, scene 9: the outro.

The party arrives from the hub's sixth mouth (frames 2 to "fEnter") and waits before the monster, whose
two tap areas "button1" and "button2" start the ending animation up to "end"; there the outro film
starts, and behind it the timeline plays on to "end2", where it rests."""

from scenemovie.movie import Movie

from level06.lantern import lantern

STEM = "6_09"

WAIT = 20  # "fEnter": the waiting frame
END = 40  # "end": the film starts
END2 = 52  # "end2": the last frame behind the film
FRAMES = END2
PARTY = (480, 470)
MONSTER = (480, 200)


def build(m: Movie) -> None:
    m.title("Level 6, scene 9: the outro")
    t = m.root
    t.frames(FRAMES)
    t.label("fEnter", WAIT).label("end", END).label("end2", END2).stop(END2)

    party = m.symbol("party09", kind="shape")
    party.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, party, PARTY[0], 600, at=(2, WAIT), tween=True).key(WAIT, y=PARTY[1])
    t.place(None, party, *PARTY, at=(WAIT + 1, FRAMES))
    lantern(m, t, "l", PARTY[0] + 40, PARTY[1] - 20, at=(WAIT, FRAMES))

    # The monster grows over the party in the ending animation.
    monster = m.symbol("monster09", kind="shape")
    monster.ellipse(-160, -90, 320, 180, "#5B3E6D")
    t.place(None, monster, *MONSTER, at=(2, FRAMES), tween=True).key(WAIT, scaleX=1, scaleY=1, tween=True) \
        .key(END, scaleX=2.5, scaleY=2.5)

    t.hotspot("button1", 340, 120, 130, 150, visible=False)
    t.hotspot("button2", 490, 120, 130, 150, visible=False)
