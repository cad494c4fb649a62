"""Level 3, scene 1: the arrival from level 2 and the lifeless creature whose head lies apart.

The first arrival plays on the main timeline from frame 2 into the crossroads "01-rozcesti01"; the
walks to and from scene 2 and the creature's story "mrtvola-pribeh01" follow it. The creature
`mrtvolka` stands so that its head `hlava`, dragged, sits under the finger, and its body is drawn
around the drop point (704, 380) of the stage."""

from scenemovie.movie import Movie

from level03.firstroad import PARTY, party, timeline_walk

STEM = "3_01"
ARRIVAL_END = 30
REST = 31
ARRIVAL_CUES = {"hlas": 5, "au1": 12, "au2": 18, "zvetsiSound": 24}
FROM_2 = ("01-z-02-do-01", 40, 80)
TO_2A = ("01-z-01-do-02A", 90, 105)
TO_2B = ("01-z-01-do-02B", 110, 125)
STORY = ("mrtvola-pribeh01", 130, 170)
STORY_CUES = {"v1": 135, "v2": 145, "v3": 155, "v4": 165}
# The creature's place: the head's drag offset (405, 285) puts the held head under the finger.
MRTVOLKA = (405, 285)
DROP = (704, 380)
EXIT_FAR = (900, 330)


def build(m: Movie) -> None:
    m.title("Level 3, scene 1: the creature's head")
    t = m.root
    t.frames(STORY[2])
    t.labels(ARRIVAL_CUES)
    party(m, t, 480, -40, at=(2, ARRIVAL_END), tween=True).key(ARRIVAL_END, x=PARTY[0], y=PARTY[1])
    t.label("01-rozcesti01", REST).stop(REST)
    party(m, t, *PARTY, at=REST)
    timeline_walk(m, t, *FROM_2, EXIT_FAR, PARTY, {"zvetsiSound": 50})
    timeline_walk(m, t, *TO_2A, PARTY, EXIT_FAR, {"zmensiSound": 92, "odchodSound": 96})
    timeline_walk(m, t, *TO_2B, PARTY, EXIT_FAR, {"zmensiSound": 112, "odchodSound": 116})
    timeline_walk(m, t, *STORY, PARTY, PARTY, STORY_CUES)
    t.exit("button2", 850, 220, 100, 180, to="2")

    mrtvolka = t.clip("mrtvolka", *MRTVOLKA, frames=20, art=False)
    body_x, body_y = DROP[0] - MRTVOLKA[0], DROP[1] - MRTVOLKA[1]
    mrtvolka.rect(body_x - 60, body_y - 40, 120, 80, "#7B6D8D", 0.7)
    mrtvolka.text("mrtvolka", body_x - 60, body_y - 40, 120, 16, size=10)
    mrtvolka.clip("hlava", 0, 2, w=50, h=40, fill="#A569BD")
