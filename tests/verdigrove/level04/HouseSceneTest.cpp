// The house pattern over all twelve houses' values, each house on a small movie of its own (the door
// named as the house names it, the rest "Dnn" and the two walks): a game resumed in the house, the
// door, the walk out with its sounds and the change to the square, the teardown's channels, and the
// walk in from the square; a house that names its rest itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/files/File.h"
#include "platform/timeline/MovieBuilder.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::HouseScene;
using scenes::HouseValues;
namespace fs = std::filesystem;

// Frames of the fixture houses.
constexpr int REST = 2, IN_FIRST = 3, IN_END = 10, OUT_FIRST = 11, OUT_END = 18, FRAMES = 20;

// House n's fixture movie: its labels (the rest "Dnn" unless `rest` names it), its door where the
// house names it, and a decoy hot spot.
void writeHouseMovie(int n, const fs::path& file, const std::string& rest = "") {
    const std::string d = platform::cat("D", n < 10 ? "0" : "", n);
    platform::MovieBuilder b(platform::cat("fixture house ", n));
    b.symbol("door").rect(0, 0, 100, 200, 0xC08040);
    b.symbol("henHouse").rect(0, 0, 10, 10, 0x808080);
    b.symbol("henHouse").place("dvereButton", "door").at(700, 100);
    auto& t = b.timeline();
    t.frames(FRAMES).label(rest.empty() ? d : rest, REST).stop(REST);
    t.label(d + "-prichod", IN_FIRST).label(d + "-prichodend", IN_END);
    t.label(d + "-odchod", OUT_FIRST).label(d + "-odchodend", OUT_END).stop(OUT_END);
    const std::string door = HouseValues::of(n).door;
    if (door == "slepicarna.dvereButton") {
        t.place("slepicarna", "henHouse").frames(2, FRAMES).at(100, 100);
    } else {
        t.place(door, "door").frames(2, FRAMES).at(800, 200);
    }
    b.writeFile(file.string());
}

// Houses 1 … 12 as the town's pattern has them, written out here so that a wrong row of HouseValues
// fails: door, music (name, channel, volume, faded in), door sound, the departure's fades before and
// after the door sound, the town music at the end of the walk out, and the teardown's door tap,
// stopped and faded channels. Houses 13 … 17 are checked against their rows as they stand (each
// house's own tests say what they hold).
struct Row {
    int house = 0;
    std::string door{};
    std::vector<HouseValues::Music> music{};
    std::string doorSound{};
    std::vector<int> leaveFadeBefore{};
    double leaveFadeTime = 0.3;
    std::vector<int> leaveFadeAfter{};
    double townMusicFade = 0;
    bool removeDoorTap = true;
    std::vector<int> stopChannels{};
    std::vector<int> fadeChannels{};
    double fadeTime = 0.3;

    HouseValues values() const {
        HouseValues v;
        v.house = house;
        v.door = door;
        v.music = music;
        v.doorSound = doorSound;
        v.leaveFadeBefore = leaveFadeBefore;
        v.leaveFadeTime = leaveFadeTime;
        v.leaveFadeAfter = leaveFadeAfter;
        v.townMusicFade = townMusicFade;
        v.removeDoorTap = removeDoorTap;
        v.stopChannels = stopChannels;
        v.fadeChannels = fadeChannels;
        v.fadeTime = fadeTime;
        return v;
    }
};

const HouseValues& expectedRow(int n) {
    using M = HouseValues::Music;
    static const std::vector<Row> rows = {
        {.house = 1,
         .door = "button22",
         .leaveFadeBefore = {6},
         .leaveFadeTime = 2.0,
         .fadeChannels = {10, 11, 12, 13, 14}},
        {.house = 2,
         .door = "slepicarna.dvereButton",
         .doorSound = "02prichod_a_odchod",
         .leaveFadeAfter = {6, 7, 10, 11, 12, 13, 14},
         .stopChannels = {6, 7}},
        {.house = 3,
         .door = "dvereButton",
         .music = {M{"03univerzalni_podklad", 6, 1, false}, M{"03podklad_tancuje", 10, 1, false},
                   M{"03podklad_caruje", 11, 0, false}},
         .doorSound = "03prichod_a_odchod",
         .leaveFadeBefore = {6},
         .leaveFadeAfter = {10, 11, 12},
         .townMusicFade = 3.0,
         .stopChannels = {6},
         .fadeChannels = {5, 10, 11, 12, 13, 14},
         .fadeTime = 0.2},
        {.house = 4,
         .door = "dvereButton",
         .music = {M{"04podklad", 6}},
         .doorSound = "04prichod_a_odchod",
         .leaveFadeBefore = {6},
         .townMusicFade = 3.0,
         .stopChannels = {6}},
        {.house = 5,
         .door = "dvereButton",
         .music = {M{"05podklad", 6}},
         .doorSound = "05prichod_a_odchod",
         .leaveFadeBefore = {6},
         .leaveFadeAfter = {10, 11, 12, 13},
         .stopChannels = {6},
         .fadeChannels = {3, 4}},
        {.house = 6,
         .door = "dvereButton",
         .music = {M{"06podklad", 6}},
         .doorSound = "06prichod_a_odchod",
         .leaveFadeBefore = {6},
         .townMusicFade = 1.0,
         .stopChannels = {6},
         .fadeChannels = {10, 11, 12, 13, 14, 15}},
        {.house = 7,
         .door = "dvereButton",
         .music = {M{"07podklad_v_mistnosti", 6}},
         .doorSound = "07vstup_a_vystup",
         .leaveFadeBefore = {6},
         .stopChannels = {6}},
        {.house = 8,
         .door = "dvereButton",
         .music = {M{"08podklad", 6}},
         .doorSound = "08prichod_a_odchod",
         .leaveFadeBefore = {6},
         .stopChannels = {6},
         .fadeChannels = {9, 10, 11, 12, 13, 14, 15}},
        {.house = 9,
         .door = "dvereButton",
         .music = {M{"09podklad", 6}, M{"09michani", 4}},
         .doorSound = "09prichod_a_odchod",
         .townMusicFade = 1.0,
         .stopChannels = {6},
         .fadeChannels = {7, 4, 5, 10, 11, 12, 13, 14, 15}},
        {.house = 10,
         .door = "dvereButton",
         .music = {M{"10podklad", 6}, M{"10deti", 7, 0.2}, M{"10zpivani_kneze", 5}},
         .doorSound = "10prichod_a_odchod",
         .leaveFadeBefore = {6, 7},
         .townMusicFade = 2.0,
         .stopChannels = {6, 7},
         .fadeChannels = {5, 10, 11, 12, 13, 14, 15}},
        {.house = 11,
         .door = "dvereButton",
         .music = {M{"11podklad", 6, 2}},
         .doorSound = "11prichod_a_odchod",
         .leaveFadeBefore = {6},
         .stopChannels = {6},
         .fadeChannels = {10, 11, 12},
         .fadeTime = 0.2},
        {.house = 12,
         .door = "dvereButton",
         .music = {M{"12podklad", 6, 2}, M{"12spi_pod_perinou", 14}},
         .doorSound = "12prichod_a_odchod",
         .leaveFadeBefore = {6},
         .removeDoorTap = false,
         .stopChannels = {6},
         .fadeChannels = {10, 11, 12, 13, 14, 15},
         .fadeTime = 0.1},
    };
    static const std::vector<HouseValues> written = [] {
        std::vector<HouseValues> out;
        for (const auto& row : rows)
            out.push_back(row.values());
        return out;
    }();
    if (n >= 1 && n <= int(written.size())) return written[size_t(n - 1)];
    return HouseValues::of(n);
}

// House 4 resting at a label of its own.
class House04RenamedRest : public HouseScene {
  public:
    static constexpr const char* REST_LABEL = "D04-rozcesti01";
    House04RenamedRest() : HouseScene(4) {}
    std::string restLabel() const override { return REST_LABEL; }
};

class HouseSceneTest : public Level04SceneTest {
  protected:
    void SetUp() override {
        Level04SceneTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(data_.create("vg-houses"));
        for (int n = HouseValues::FIRST; n <= HouseValues::LAST; ++n)
            writeHouseMovie(n, data_.movies() / platform::cat("4_", n < 10 ? "0" : "", n, ".movie.json"));
        VisitLevel04::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id < HouseValues::FIRST || id > HouseValues::LAST) return nullptr;
            return std::make_shared<HouseScene>(id);
        };
        // The loader takes the saved scene ids for houses.
        auto entry = *core::LevelRegistry::find(4);
        entry.scenes = &houses();
        core::LevelRegistry::add(4, entry);
    }
    static const core::SceneTable& houses() {
        const auto house = [](int n) -> core::SceneTable::Maker {
            return [n] { return std::make_shared<HouseScene>(n); };
        };
        static const core::SceneTable table{
            {1, house(1)},   {2, house(2)},   {3, house(3)},   {4, house(4)},   {5, house(5)},
            {6, house(6)},   {7, house(7)},   {8, house(8)},   {9, house(9)},   {10, house(10)},
            {11, house(11)}, {12, house(12)}, {13, house(13)}, {14, house(14)}, {15, house(15)},
            {16, house(16)}, {17, house(17)}};
        return table;
    }

    std::shared_ptr<HouseScene> house() const { return scene<HouseScene>(); }
    // The door's clip, wherever the house keeps it.
    std::shared_ptr<platform::DisplayObject> door(int n) const { return child(expectedRow(n).door); }
    // A long sound on every channel 0 … 15 but the house's music channels, to see which the house
    // fades or stops.
    static void probeChannels(const HouseValues& v) {
        for (int channel = 0; channel <= 15; ++channel) {
            const bool music = std::any_of(v.music.begin(), v.music.end(),
                                           [channel](const auto& m) { return m.channel == channel; });
            if (!music) sounds()->playSound("juchu", channel, Level04SoundManager::ENDLESS, 0);
        }
    }
    static std::set<int> busyChannels() {
        std::set<int> busy;
        for (int channel = 0; channel <= 15; ++channel)
            if (sounds()->hasChannel(channel)) busy.insert(channel);
        return busy;
    }
    static std::set<int> all(std::set<int> channels, const std::vector<int>& less) {
        for (int c : less)
            channels.erase(c);
        return channels;
    }

    FixtureDataDirectory data_;
};

TEST_F(HouseSceneTest, EveryHouseRestsOpensItsDoorAndLeavesForTheSquareWithItsValues) {
    ASSERT_NE(resume(1), nullptr);
    for (int n = HouseValues::FIRST; n <= HouseValues::LAST; ++n) {
        SCOPED_TRACE(platform::cat("house ", n));
        const auto& v = expectedRow(n);
        // Resumed in the house: no door sound, the town music left alone, the door open at the rest.
        sounds()->stopChannel(Level04SoundManager::DOOR_IN_CHANNEL);
        sounds()->playSound("podklad_mesto", 0, Level04SoundManager::ENDLESS, 0);
        ASSERT_NE(arrive(n, n), nullptr);
        ASSERT_NE(house(), nullptr);
        tick();
        EXPECT_EQ(movie()->currentFrame(), REST);
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
        EXPECT_EQ(playing(0), "podklad_mesto");
        EXPECT_TRUE(record(n)["visited"].toBoolean());
        ASSERT_NE(door(n), nullptr);
        EXPECT_TRUE(door(n)->visible());
        EXPECT_TRUE(house()->travelButtonsAllowed());
        for (const auto& music : v.music) {
            EXPECT_EQ(playing(music.channel), music.name) << music.channel;
            advance(1.1);
            EXPECT_DOUBLE_EQ(sounds()->getVolume(music.channel), music.volume) << music.channel;
        }

        // The door: the walk out with the house's sounds, then the square with the house's number.
        level()->holdChanges = true;
        level()->heldChanges.clear();
        probeChannels(v);
        const auto before = busyChannels();
        tapOn(v.door);
        EXPECT_FALSE(house()->travelButtonsAllowed());
        EXPECT_GE(movie()->currentFrame(), OUT_FIRST);
        EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL),
                  v.doorSound.empty() ? "juchu" : v.doorSound);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, n}}));
        EXPECT_EQ(playing(0), v.townMusicFade > 0 ? "podklad_mesto" : "juchu");
        advance(2.1);
        std::set<int> faded = all(before, v.leaveFadeBefore);
        faded = all(faded, v.leaveFadeAfter);
        if (v.townMusicFade > 0) faded.insert(0);
        EXPECT_EQ(busyChannels(), faded);
        // The door blinked and is hidden.
        EXPECT_FALSE(door(n)->visible());
        // A second tap during the walk out does nothing.
        tapOn(v.door);
        EXPECT_EQ(level()->heldChanges.size(), 1u);

        // The teardown: the door's tap gone, the house's channels stopped at once and faded.
        probeChannels(v);
        const auto live = busyChannels();
        house()->removeListeners();
        EXPECT_EQ(busyChannels(), all(live, v.stopChannels));
        advance(v.fadeTime + 0.05);
        EXPECT_EQ(busyChannels(), all(all(live, v.stopChannels), v.fadeChannels));
        if (v.removeDoorTap) {
            EXPECT_FALSE(door(n)->visible());
        }
        for (int channel = 0; channel <= 20; ++channel)
            sounds()->stopChannel(channel);
    }
}

TEST_F(HouseSceneTest, FromTheSquareTheHouseWalksInAndOpensTheDoorOnlyAtTheRest) {
    ASSERT_NE(resume(1), nullptr);
    for (int n = HouseValues::FIRST; n <= HouseValues::LAST; ++n) {
        SCOPED_TRACE(platform::cat("house ", n));
        const auto& v = expectedRow(n);
        sounds()->playSound("podklad_mesto", 0, Level04SoundManager::ENDLESS, 0);
        ASSERT_NE(arrive(n, 22, 0), nullptr);
        ASSERT_NE(house(), nullptr);
        EXPECT_GE(movie()->currentFrame(), IN_FIRST);
        EXPECT_LE(movie()->currentFrame(), IN_END);
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), v.doorSound);
        EXPECT_FALSE(house()->travelButtonsAllowed());
        // The walk in ends on "Dnn-prichodend"; the rest opens the door.
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == REST; }, 40));
        EXPECT_TRUE(house()->travelButtonsAllowed());
        EXPECT_TRUE(door(n)->visible());
        EXPECT_TRUE(record(n)["visited"].toBoolean());
        advance(0.35);
        EXPECT_EQ(playing(0), "");
        // The rest handled twice (at once and on the next frame) leaves one door registration: one
        // tap leaves once.
        tick(3);
        level()->holdChanges = true;
        level()->heldChanges.clear();
        tapOn(v.door);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
        tick(5);
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, n}}));
        for (int channel = 0; channel <= 20; ++channel)
            sounds()->stopChannel(channel);
    }
}

// Houses 1, 2, 3, 12 and 16 count as visited only once the party has come to rest there.
TEST_F(HouseSceneTest, SomeHousesAreVisitedOnlyAtTheRest) {
    ASSERT_NE(resume(1), nullptr);
    for (int n = HouseValues::FIRST; n <= HouseValues::LAST; ++n) {
        SCOPED_TRACE(platform::cat("house ", n));
        ASSERT_NE(arrive(n, 22, 0, [n](Records& r) { r.at(size_t(n))["visited"] = false; }), nullptr);
        EXPECT_EQ(record(n)["visited"].toBoolean(), !HouseValues::of(n).visitedAtRest);
        const std::set<int> atRest = {1, 2, 3, 12, 16};
        EXPECT_EQ(HouseValues::of(n).visitedAtRest, atRest.count(n) == 1);
    }
}

// A house whose rest has another name: resumed it stands there with the door open, and the walk in
// from the square stops there (the movie has no "D04").
TEST_F(HouseSceneTest, AHouseThatNamesItsRestResumesAndArrivesThere) {
    ASSERT_NE(resume(1), nullptr);
    writeHouseMovie(4, data_.movies() / "4_04.movie.json", House04RenamedRest::REST_LABEL);
    VisitLevel04::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == 4) return std::make_shared<House04RenamedRest>();
        return nullptr;
    };
    const auto resting = [&] { return movie()->currentFrame() == REST && house()->travelButtonsAllowed(); };

    ASSERT_NE(arrive(4, 4), nullptr);
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(movie()->currentFrame(), REST);
    tick();
    EXPECT_TRUE(resting());

    ASSERT_NE(arrive(4, 22, 0), nullptr);
    ASSERT_NE(house(), nullptr);
    EXPECT_GE(movie()->currentFrame(), IN_FIRST);
    ASSERT_TRUE(tickUntil(resting, 40));
    // The rest handled twice leaves one door registration: one tap leaves once.
    tick(3);
    level()->holdChanges = true;
    level()->heldChanges.clear();
    tapOn("dvereButton");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
    tick(5);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 4}}));
}

}  // namespace
}  // namespace verdigrove::level04::testing
