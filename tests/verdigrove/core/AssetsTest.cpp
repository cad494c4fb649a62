/*
 * Checks the artwork classes built from the packaged assets movie against what the game code
 * relies on. For each class it checks whether it is a MovieClip or a plain container, which named
 * children it has, and how many frames its key clips hold. Helpers build the expected name sets
 * and walk children by name, casting as they go and giving null when a link is missing. Further
 * tests cover registration in the SymbolLibrary by EmbeddedAssets::load. They also cover the
 * behaviour when assets.movie.json is absent or malformed: the problem is logged, and creation
 * still returns empty objects.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/BlankCircle.h"
#include "verdigrove/core/assets/Cur.h"
#include "verdigrove/core/assets/FadeIntroClass.h"
#include "verdigrove/core/assets/FadeIntroOutClass.h"
#include "verdigrove/core/assets/Inventory01.h"
#include "verdigrove/core/assets/Inventory02.h"
#include "verdigrove/core/assets/Inventory03.h"
#include "verdigrove/core/assets/Inventory04.h"
#include "verdigrove/core/assets/Inventory05.h"
#include "verdigrove/core/assets/Inventory06.h"
#include "verdigrove/core/assets/KartaRoh.h"
#include "verdigrove/core/assets/LoadingAnimationClass.h"
#include "verdigrove/core/assets/Map02.h"
#include "verdigrove/core/assets/Map03a.h"
#include "verdigrove/core/assets/Map03b.h"
#include "verdigrove/core/assets/Map04.h"
#include "verdigrove/core/assets/Map05.h"
#include "verdigrove/core/assets/Map06.h"
#include "verdigrove/core/assets/Maska.h"
#include "verdigrove/core/assets/MyButtonClass.h"
#include "verdigrove/core/assets/Scene22Bubble.h"
#include "verdigrove/core/assets/SkupinkaVyber.h"
#include "verdigrove/core/assets/UvodClass.h"

namespace verdigrove::core::testing {
namespace {

using namespace verdigrove::core::assets;

// The children code can address by name (unnamed ones get the runtime's "instance" names).
std::set<std::string> namedChildren(const platform::DisplayObjectContainer& object) {
    std::set<std::string> names;
    for (const auto& child : object.children()) {
        // rfind with position 0 matches only at the start, so this drops names that begin with
        // "instance" as well as empty names.
        if (!child->name().empty() && child->name().rfind("instance", 0) != 0) names.insert(child->name());
    }
    return names;
}

// Builds the expected marker names "m<from>" to "m<to>", inclusive, minus the numbers in without.
// For example, markers(1, 3, {2}) gives m1 and m3.
std::set<std::string> markers(int from, int to, std::set<int> without = {}) {
    std::set<std::string> names;
    for (int n = from; n <= to; ++n) {
        if (!without.count(n)) names.insert("m" + std::to_string(n));
    }
    return names;
}

// A named child as a container (null when missing).
std::shared_ptr<platform::DisplayObjectContainer> child(
    const std::shared_ptr<platform::DisplayObjectContainer>& parent, const std::string& name) {
    // The cast yields null when the parent is null, when the name is absent, or when the child is
    // not a container. This lets calls be nested without checks and leaves the null for the
    // assertion to catch.
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent ? parent->getChildByName(name)
                                                                              : nullptr);
}

// The set is taken by value, so the shared base set passed in stays unchanged.
std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> more) {
    names.insert(more.begin(), more.end());
    return names;
}

// ShellFixture supplies root_ (which holds data/core/assets.movie.json), app_ and startToMenu. The
// LogCapture gathers every log line written while a test runs.
class AssetsTest : public ShellFixture {
  protected:
    platform::LogCapture log;
};

TEST_F(AssetsTest, EveryClassHasItsKindAndNamedChildren) {
    struct Case {
        std::string name;
        std::shared_ptr<platform::DisplayObjectContainer> made;
        bool clip;
        std::set<std::string> children;
    };
    // These are the three buttons each inventory bar in the table carries; each Inventory case
    // adds its own items to them.
    const std::set<std::string> bar = {"karty", "mapa", "menusymbol"};
    // Map05's markers skip 12, 25, 35 and 38 and add m17b. Nested cases reach into children with
    // child(), so a broken path shows up as a null made.
    const std::vector<Case> cases = {
        {"UvodClass", UvodClass().create(), true, {}},
        {"LoadingAnimationClass", LoadingAnimationClass().create(), false, {}},
        {"MyButtonClass", MyButtonClass().create(), false, {"textField"}},
        {"SkupinkaVyber", SkupinkaVyber().create(), false, {"l", "v", "h", "m", "p", "pozadi", "skupinka"}},
        {"KartaRoh", KartaRoh().create(), true, {}},
        {"Inventory01", Inventory01().create(), false,
         with(bar, {"pirko01", "pirko02", "pirko03", "cink01", "cink02", "cink03", "feathersButton"})},
        {"Inventory02", Inventory02().create(), false, with(bar, {"klice"})},
        {"Inventory02's key panel",
         std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
             Inventory02().create()->getChildByName("klice")),
         false,
         {"key1", "key2", "key3", "key4", "key5", "key1s", "key2s", "key3s", "key4s", "key5s"}},
        {"Inventory03", Inventory03().create(), false,
         with(bar, {"kastan", "pampeliska", "plasicka", "rak", "zizala"})},
        {"Inventory04", Inventory04().create(), false,
         with(bar, {"banka", "bonzai", "dyne", "kurata", "mince", "modla", "penizek", "vejce"})},
        {"Inventory04's chicken counter", child(Inventory04().create(), "kurata"), true, {"cisla"}},
        {"Inventory04's coins",
         child(Inventory04().create(), "mince"),
         true,
         {"mince01", "mince02", "mince03"}},
        {"Inventory04's egg", child(Inventory04().create(), "vejce"), true, {"body"}},
        {"Inventory04's coin", child(child(Inventory04().create(), "mince"), "mince02"), true, {"body"}},
        {"Inventory05", Inventory05().create(), false,
         with(bar, {"button", "kHvezda", "kList", "kSlunce", "kVoda", "mic", "pecka", "ponorka", "prilba",
                    "sHvezda", "sList", "slunce", "sSlunce", "sVoda", "trubka"})},
        {"Inventory05's sun", child(Inventory05().create(), "slunce"), true, {"body"}},
        {"Inventory05's seeds", child(Inventory05().create(), "pecka"), true, {"body"}},
        {"Inventory05's seed body",
         child(child(Inventory05().create(), "pecka"), "body"),
         true,
         {"cisla", "item"}},
        {"Inventory05's seed hover",
         child(child(child(Inventory05().create(), "pecka"), "body"), "item"),
         true,
         {"jiskry"}},
        {"Inventory06", Inventory06().create(), false, bar},
        {"Map02", Map02().create(), true, with(markers(1, 18), {"list"})},
        {"Map03a", Map03a().create(), true, with(markers(1, 8), {"list"})},
        {"Map03b", Map03b().create(), true, with(markers(9, 25), {"list"})},
        {"Map04", Map04().create(), true, with(markers(1, 20), {"list"})},
        {"Map05", Map05().create(), true, with(markers(1, 42, {12, 25, 35, 38}), {"list", "m17b"})},
        {"Map06", Map06().create(), true, {"list"}},
        {"FadeIntroClass", FadeIntroClass().create(), true, {}},
        {"FadeIntroOutClass", FadeIntroOutClass().create(), true, {}},
        {"Maska", Maska().create(), true, {"close"}},
        {"BlankCircle", BlankCircle().create(), false, {}},
        {"Cur", Cur().create(), true, {}},
        {"Scene22Bubble", Scene22Bubble().create(), true, {"hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT returns from the whole test, so a null in one case leaves the cases after it
        // unchecked.
        ASSERT_NE(c.made, nullptr);
        // The kind is checked by cast: the MovieClip cast succeeds only for timeline clips.
        EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(c.made) != nullptr, c.clip);
        EXPECT_EQ(namedChildren(*c.made), c.children);
    }
    // Building every case must log nothing at all, so no asset may be reported missing or
    // unreadable.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AssetsTest, FrameLayoutsTheCodeAddresses) {
    // Works like child() but casts to MovieClip, for the clips whose totalFrames are checked.
    const auto barClip = [](const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                            const std::string& name) {
        return std::dynamic_pointer_cast<platform::MovieClip>(parent ? parent->getChildByName(name)
                                                                     : nullptr);
    };
    struct Case {
        std::string name;
        std::shared_ptr<platform::MovieClip> clip;
        int frames;
    };
    auto bar = Inventory03().create();
    auto map = Map04().create();
    // Each case name states the frame layout that code steps through. For example, the intro's 6.5
    // s at 25 frames a second is 162.5 frames, held in 163.
    const std::vector<Case> cases = {
        {"intro clip: 6.5 s at 25 frames a second", UvodClass().create(), 163},
        {"cards button: highlight 1-180, open 181",
         std::dynamic_pointer_cast<platform::MovieClip>(bar->getChildByName("karty")), 181},
        {"map button: highlight 1-60, open 62",
         std::dynamic_pointer_cast<platform::MovieClip>(bar->getChildByName("mapa")), 62},
        {"map closing from frame 3",
         std::dynamic_pointer_cast<platform::MovieClip>(map->getChildByName("list")), 12},
        {"level 2's places on the map: scene n at n + 1, 20 and 21 beyond",
         std::dynamic_pointer_cast<platform::MovieClip>(Map02().create()->getChildByName("list")), 21},
        {"level 2's key: arriving 1-9, resting on 10",
         std::dynamic_pointer_cast<platform::MovieClip>(
             std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                 Inventory02().create()->getChildByName("klice"))
                 ->getChildByName("key3")),
         10},
        {"level 4's chicken counter: stopped at 43", barClip(Inventory04().create(), "kurata"), 43},
        {"level 4's counter digits: 0-14 on frames 1-15",
         barClip(child(Inventory04().create(), "kurata"), "cisla"), 15},
        {"level 4's map: the party at scene n on frame n + 1", Map04().create(), 24},
        {"menu fade-in", FadeIntroClass().create(), 17},
        {"menu fade-out", FadeIntroOutClass().create(), 17},
        {"album frame open at 6", Maska().create(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        // totalFrames must match exactly, so a timeline with one frame more or one fewer fails
        // here.
        EXPECT_EQ(c.clip->totalFrames(), c.frames);
    }
    // Level 4's item icons and coins loop their `body` over these frames.
    auto bar04 = Inventory04().create();
    // Each icon's body clip must hold exactly this many frames for its loop.
    const std::vector<std::pair<std::string, int>> bodies = {{"penizek", 11}, {"banka", 25}, {"vejce", 16},
                                                             {"bonzai", 21},  {"dyne", 12},  {"modla", 22}};
    for (const auto& [icon, frames] : bodies) {
        auto body = barClip(child(bar04, icon), "body");
        ASSERT_NE(body, nullptr) << icon;
        EXPECT_EQ(body->totalFrames(), frames) << icon;
    }
    // All three coin bodies share a 21-frame loop.
    for (const char* coin : {"mince01", "mince02", "mince03"}) {
        auto body = barClip(child(child(bar04, "mince"), coin), "body");
        ASSERT_NE(body, nullptr) << coin;
        EXPECT_EQ(body->totalFrames(), 21) << coin;
    }
    // Each call gives a fresh instance.
    EXPECT_NE(KartaRoh().create(), KartaRoh().create());
    auto label =
        std::dynamic_pointer_cast<platform::TextField>(MyButtonClass().create()->getChildByName("textField"));
    ASSERT_NE(label, nullptr);
    // The button label starts with empty text.
    EXPECT_EQ(label->text(), "");
}

TEST_F(AssetsTest, LoadedAtLaunchIntoTheSymbolLibrary) {
    // Before load, the library has no UvodClass, so each test starts with nothing registered.
    EXPECT_FALSE(platform::SymbolLibrary::instance().has("UvodClass"));
    // load answers true here, where the movie file parses, and false below, where the file is
    // damaged.
    EXPECT_TRUE(EmbeddedAssets::load());
    for (const char* name :
         {"UvodClass", "KartaRoh", "SkupinkaVyber", "Inventory01", "Map05", "Scene22Bubble"})
        EXPECT_TRUE(platform::SymbolLibrary::instance().has(name)) << name;
    // The level base creates its picker by name through the library.
    EXPECT_NE(platform::SymbolLibrary::instance().create("SkupinkaVyber"), nullptr);
}

TEST_F(AssetsTest, MissingOrDamagedArtworkIsReportedAndTheGameGoesOn) {
    // With the movie file gone, creation still returns a clip, but one without children. Two lines
    // are logged: one for the unreadable file and one naming the missing class.
    std::filesystem::remove(root_ / "data/core/assets.movie.json");
    auto clip = UvodClass().create();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_TRUE(log.contains("Embedded assets unreadable:"));
    EXPECT_TRUE(log.contains("Embedded asset missing: UvodClass"));

    log.clear();
    // This JSON is cut off before its closing brace, so parsing fails and load answers false.
    std::ofstream(root_ / "data/core/assets.movie.json") << R"({"format": "verdigrove-movie", "version": 1)";
    EXPECT_FALSE(EmbeddedAssets::load());
    EXPECT_TRUE(log.contains("Embedded assets unreadable: "));
    EXPECT_TRUE(log.contains("assets"));
    // The start-up still reaches the menu without its artwork.
    startToMenu();
    // A set menuHandler shows that start-up reached the menu.
    EXPECT_NE(app_->menuHandler, nullptr);
}

}  // namespace
}  // namespace verdigrove::core::testing
