#pragma once

#include <string>
#include <vector>

namespace verdigrove::level04::scenes {

// What sets one house of the town apart in the pattern all houses share (HouseScene): its door, its
// music, its door sound and which channels it fades or stops when the party leaves. One row per house
// 1 … 17; `of(n)` answers a house's row (a RangeError outside 1 … 17).
struct HouseValues {
    // One sound started on entry: faded in over 1 s (`fadeIn`) or started at once, looped endlessly,
    // at `volume`.
    struct Music {
        std::string name;
        int channel;
        double volume = 1;
        bool fadeIn = true;
    };

    int house = 0;
    // The door's tap name below the scene movie ("dvereButton"; house 1 "button22", house 2
    // "slepicarna.dvereButton").
    std::string door;
    // The door is the scene's exit clip (`initializeTravelButtons`); house 6's is not.
    bool doorIsExit = true;
    // `visited` is set when the party comes to rest (in `fEnter`), not on entry.
    bool visitedAtRest = false;
    // Started on entry (house 1 chooses its own music; house 2's comes from its hen house).
    std::vector<Music> music;
    // The music starts after the arrival instead of before it.
    bool musicAfterArrival = false;
    // Played on channel 8 on the arrival from the square and on channel 9 on the departure; none for
    // house 1.
    std::string doorSound;
    // The departure: channels faded (over `leaveFadeTime`) before the door sound, then the door sound,
    // then channels faded over 0.3 s.
    std::vector<int> leaveFadeBefore;
    double leaveFadeTime = 0.3;
    std::vector<int> leaveFadeAfter;
    // The town music starts on channel 0 at the end of the walk out, faded in over this many seconds;
    // 0: the square starts it.
    double townMusicFade = 0;
    // The teardown: the door's tap removed (house 12 leaves it to the base), channels stopped, channels
    // faded over `fadeTime`.
    bool removeDoorTap = true;
    std::vector<int> stopChannels;
    std::vector<int> fadeChannels;
    double fadeTime = 0.3;

    static const HouseValues& of(int house);
    // The houses with a row: 1 … 17.
    static constexpr int FIRST = 1;
    static constexpr int LAST = 17;
};

}  // namespace verdigrove::level04::scenes
