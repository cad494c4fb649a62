/*
 * Sets up level 1's model with the starting record of every scene. The constructor runs `reset`,
 * so a new model already holds a new game's state. `reset` first replaces all twelve records with
 * empty objects, then gives each scene its keys and their initial values. Loops build the numbered
 * key families of scenes 1, 7 and 9. Record 2 keeps its empty object.
 */
#include "verdigrove/level01/Level01Model.h"

#include <string>

#include "platform/values/Text.h"

namespace verdigrove::level01 {

using platform::Value;

Level01Model::Level01Model() : LevelModel(1) {
    // Running `reset` here means no caller has to reset a freshly built model before reading it.
    reset();
}

void Level01Model::reset() {
    // `assign` replaces every record, so keys that a scene added while playing are gone after a
    // reset, such as scene 8's leaf keys. It also gives record 2 an empty object.
    scenes.assign(SCENE_COUNT, Value::object());

    scenes[0] = Value::object({{"currentSceneId", 1},
                               {"previousSceneId", 1},
                               {"exitId", 0},
                               {"objectives", "none"},
                               {"partyAutoTraveling", false},
                               {"partyTraveling", false},
                               {"levelDone", false}});

    Value scene1 = Value::object({{"seedsClicked", 0}});
    // Keys seed1Click through seed7Click, each false.
    for (int seed = 1; seed <= 7; ++seed)
        scene1[platform::cat("seed", seed, "Click")] = false;
    scenes[1] = std::move(scene1);

    scenes[3] = Value::object(
        {{"enterRoomFirstTime", true}, {"panLampionWaked", false}, {"panLampionCalling", false}});

    scenes[4] =
        Value::object({{"pirkoFalling", false}, {"pirkoInHole", false}, {"isShellOut", false}, {"ulita", 0}});

    scenes[5] = Value::object({{"pirkoStateId", 0}});

    scenes[6] = Value::object({{"pirko01Found", false},
                               {"pirko02Found", false},
                               {"pirko03Found", false},
                               {"pirkoOnPtak", 0},
                               {"sipkaGotoBlik", true}});

    Value scene7 = Value::object();
    // The literal "0" in the prefix gives mak01Clicked through mak06Clicked; it only reads right
    // for single-digit numbers.
    for (int mak = 1; mak <= 6; ++mak)
        scene7[platform::cat("mak0", mak, "Clicked")] = false;
    scene7["panMakoviceClicked"] = false;
    scenes[7] = std::move(scene7);

    // listClipClicked and listClip2Clicked are added by the scene when its leaves are tapped.
    scenes[8] = Value::object({{"soukacStateId", "default"},
                               {"vetev01StateId", 0},
                               {"vetev02StateId", 0},
                               {"jezek", 0},
                               {"muskaStateId", 0}});

    Value scene9 = Value::object({{"firstJepiceClicked", false}});
    // The fourteen numbers cover 2 through 15 in no particular order, so there is no
    // jepice1Clicked key.
    for (int jepice : {2, 3, 5, 10, 11, 12, 15, 4, 6, 7, 8, 9, 13, 14})
        scene9[platform::cat("jepice", jepice, "Clicked")] = false;
    scenes[9] = std::move(scene9);

    // These four twig states of scene 10, together with scene 8's two in record 8, are what
    // `Level01::vetevCheck` is declared to test.
    scenes[10] = Value::object({{"vetev01StateId", 0},
                                {"vetev02StateId", 0},
                                {"vetev03StateId", 0},
                                {"vetev04StateId", 0},
                                {"pavouk", 0}});

    scenes[11] =
        Value::object({{"enterRoomFirstTime", true}, {"featherFound", false}, {"listClicked", false}});
}

}  // namespace verdigrove::level01
