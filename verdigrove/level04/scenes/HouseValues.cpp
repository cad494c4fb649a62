/*
 * Builds the seventeen house rows once: each row first gets the shared defaults, then every house
 * overwrites only the fields where it differs. The channels and join helpers spell channel lists
 * compactly. of hands out references into one static table, so the rows last for the whole program
 * and HouseScene can hold them by reference.
 */
#include "verdigrove/level04/scenes/HouseValues.h"

#include <array>

#include "platform/core/Error.h"
#include "platform/values/Text.h"

namespace verdigrove::level04::scenes {

namespace {

// Channels first … last.
std::vector<int> channels(int first, int last) {
    // channels(10, 14) gives {10, 11, 12, 13, 14}; a first above last gives an empty list.
    std::vector<int> out;
    for (int c = first; c <= last; ++c)
        out.push_back(c);
    return out;
}

// Takes a by value and appends b: join({6, 7}, channels(10, 12)) is {6, 7, 10, 11, 12}.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<HouseValues, HouseValues::LAST> houses() {
    std::array<HouseValues, HouseValues::LAST> h{};
    // Row n sits at index n − 1; the defaults are door "dvereButton", a door sound from the
    // two-digit number (house 4 "04prichod_a_odchod"), and channel 6 faded before the door sound
    // and stopped at teardown.
    for (int n = HouseValues::FIRST; n <= HouseValues::LAST; ++n) {
        auto& v = h[size_t(n - 1)];
        v.house = n;
        v.door = "dvereButton";
        v.doorSound = platform::cat(n < 10 ? "0" : "", n, "prichod_a_odchod");
        v.leaveFadeBefore = {6};
        v.stopChannels = {6};
    }
    // row(n) returns a reference, so the edits below change the table itself.
    auto row = [&h](int n) -> HouseValues& { return h[size_t(n - 1)]; };

    auto& h1 = row(1);
    h1.door = "button22";
    h1.visitedAtRest = true;
    // HouseScene skips an empty door sound, so house 1 walks in and out without one.
    h1.doorSound = "";
    h1.leaveFadeTime = 2.0;
    h1.stopChannels = {};
    h1.fadeChannels = channels(10, 14);

    auto& h2 = row(2);
    h2.door = "slepicarna.dvereButton";
    h2.visitedAtRest = true;
    h2.leaveFadeBefore = {};
    h2.leaveFadeAfter = join({6, 7}, channels(10, 14));
    h2.stopChannels = {6, 7};

    auto& h3 = row(3);
    h3.visitedAtRest = true;
    // Each entry reads name, channel, volume, fadeIn: "03podklad_caruje" starts at once on channel
    // 11 at volume 0.
    h3.music = {{"03univerzalni_podklad", 6, 1, false},
                {"03podklad_tancuje", 10, 1, false},
                {"03podklad_caruje", 11, 0, false}};
    h3.leaveFadeAfter = {10, 11, 12};
    h3.townMusicFade = 3.0;
    h3.fadeChannels = join({5}, channels(10, 14));
    h3.fadeTime = 0.2;

    auto& h4 = row(4);
    h4.music = {{"04podklad", 6}};
    h4.townMusicFade = 3.0;

    auto& h5 = row(5);
    h5.music = {{"05podklad", 6}};
    h5.musicAfterArrival = true;
    h5.leaveFadeAfter = channels(10, 13);
    h5.fadeChannels = {3, 4};

    auto& h6 = row(6);
    h6.doorIsExit = false;
    h6.music = {{"06podklad", 6}};
    h6.townMusicFade = 1.0;
    h6.fadeChannels = channels(10, 15);

    auto& h7 = row(7);
    h7.music = {{"07podklad_v_mistnosti", 6}};
    h7.doorSound = "07vstup_a_vystup";

    auto& h8 = row(8);
    h8.music = {{"08podklad", 6}};
    h8.fadeChannels = channels(9, 15);

    auto& h9 = row(9);
    h9.music = {{"09podklad", 6}, {"09michani", 4}};
    h9.leaveFadeBefore = {};
    h9.townMusicFade = 1.0;
    h9.fadeChannels = join({7, 4, 5}, channels(10, 15));

    auto& h10 = row(10);
    // "10deti" fades in on channel 7 to volume 0.2.
    h10.music = {{"10podklad", 6}, {"10deti", 7, 0.2}, {"10zpivani_kneze", 5}};
    h10.leaveFadeBefore = {6, 7};
    h10.townMusicFade = 2.0;
    h10.stopChannels = {6, 7};
    h10.fadeChannels = join({5}, channels(10, 15));

    auto& h11 = row(11);
    h11.music = {{"11podklad", 6, 2}};
    h11.fadeChannels = {10, 11, 12};
    h11.fadeTime = 0.2;

    auto& h12 = row(12);
    h12.visitedAtRest = true;
    h12.music = {{"12podklad", 6, 2}, {"12spi_pod_perinou", 14}};
    // Teardown leaves house 12's door tap in place.
    h12.removeDoorTap = false;
    h12.fadeChannels = channels(10, 15);
    h12.fadeTime = 0.1;

    // House 13.
    auto& h13 = row(13);
    h13.doorSound = "13vstup_a_vystup";
    h13.music = {{"13podklad", 6}, {"13podklad_snezi", 4}, {"13podklad_kos", 5, 0, false}};
    h13.leaveFadeBefore = {6, 4, 5};
    h13.stopChannels = {4, 5, 6};
    h13.fadeChannels = {10, 11, 12};
    h13.fadeTime = 0.2;

    // House 14.
    auto& h14 = row(14);
    h14.music = {{"14podklad_nez_se_hraje", 6}};
    h14.musicAfterArrival = true;
    h14.stopChannels = {};
    h14.fadeChannels = join({5}, channels(10, 15));
    h14.fadeTime = 0.5;

    // House 15.
    auto& h15 = row(15);
    h15.music = {{"15podklad", 6}};
    h15.stopChannels = {5, 6, 7};
    h15.fadeChannels = channels(10, 15);
    h15.fadeTime = 0.2;

    // House 16.
    auto& h16 = row(16);
    h16.visitedAtRest = true;
    h16.music = {{"16podklad", 6}};
    h16.leaveFadeBefore = {6, 10};
    h16.fadeChannels = join({3, 4, 5}, channels(10, 15));
    h16.fadeTime = 0.2;

    // House 17.
    auto& h17 = row(17);
    h17.music = {{"17podklad", 6}};
    h17.musicAfterArrival = true;
    h17.fadeChannels = channels(10, 14);
    h17.fadeTime = 0.2;

    return h;
}

}  // namespace

const HouseValues& HouseValues::of(int house) {
    // Built on the first call only; later calls reuse it.
    static const auto table = houses();
    // Checked before indexing: 0 or 18 throw instead of reading outside the array.
    if (house < FIRST || house > LAST) throw platform::RangeError(platform::cat("no house ", house));
    return table[size_t(house - 1)];
}

}  // namespace verdigrove::level04::scenes
