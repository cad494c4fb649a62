/*
 * Checks SymbolLibrary's registry: symbols exported by linkage name from a registered movie, C++
 * classes bound to symbol names, and the errors for unknown or mismatched names. Each create call
 * builds a new instance with its own children. A bound class is constructed for each placed
 * instance of its symbol, and frame scripts added in its constructor run as the clip plays.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {
namespace {

// Loads the bundled library sample. If the file can't be opened the text is empty, and decode
// rejects it with IOError.
std::shared_ptr<const MovieDefinition> libraryMovie() {
    std::ifstream in(std::string(VG_SOURCE_DIR) + "/data/sample/library.movie.json");
    std::stringstream s;
    s << in.rdbuf();
    return MovieReader::decode(s.str(), "data/sample/library.movie.json");
}

// A clip class of a movie whose only behaviour is a frame script that stops it on frame 6.
class LeafFall : public MovieClip {
  public:
    // Index 5 is frame 6, because addFrameScript counts frames from zero.
    LeafFall() { addFrameScript(5, callback(this, &LeafFall::frame6)); }
    void frame6() { stop(); }
};

class SymbolLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SymbolLibrary::instance().clear();
    }
    void TearDown() override { SymbolLibrary::instance().clear(); }
};

// Two createClip calls must give distinct clips, each with its own "hit" child.
TEST_F(SymbolLibraryTest, ExportedSymbolsAreCreatedFreshByLinkageName) {
    auto& library = SymbolLibrary::instance();
    library.registerMovie(libraryMovie());
    EXPECT_TRUE(library.has("Scene22Bubble"));

    auto bubble = library.createClip("Scene22Bubble");
    auto other = library.createClip("Scene22Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble, other);
    EXPECT_EQ(bubble->totalFrames(), 24);
    ASSERT_NE(bubble->getChildByName("hit"), nullptr);
    EXPECT_NE(bubble->getChildByName("hit"), other->getChildByName("hit"));

    // A sprite symbol is a Sprite with its named children, not a clip.
    auto button = library.create("MyButton");
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(button), nullptr);
    auto sprite = std::dynamic_pointer_cast<Sprite>(button);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TextField>(sprite->getChildByName("textField")), nullptr);
    // createClip refuses a symbol that builds a Sprite rather than a clip.
    EXPECT_THROW(library.createClip("MyButton"), TypeError);

    try {
        library.create("Nothing");
        ADD_FAILURE() << "created an unknown symbol";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 1065);
        EXPECT_EQ(e.message(), "Error #1065: Variable Nothing is not defined.");
    }
}

// The bound class is used for the placed symbol but still gets the symbol's 10 frames and artwork.
// Over 12 ticks the leaf plays until its script stops it on 6. root->stop keeps the 2-frame root
// from moving.
TEST_F(SymbolLibraryTest, ABoundClassMakesEveryInstanceOfItsSymbolAndKeepsItsFrameScripts) {
    MovieBuilder b;
    b.symbol("Kastan11_maly_list_naraz_124").frames(10).rect(0, 0, 5, 5, 0);
    b.timeline().frames(2).place("leaf", "Kastan11_maly_list_naraz_124");
    SymbolLibrary::instance().bindClass<LeafFall>("Kastan11_maly_list_naraz_124");

    auto root = SymbolLibrary::instance().instantiateRoot(b.build());
    root->stop();
    Player::instance().stage().addChild(root);
    auto leaf = std::dynamic_pointer_cast<LeafFall>(root->getChildByName("leaf"));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->totalFrames(), 10);
    EXPECT_EQ(leaf->graphics().fills().size(), 1u);
    Player::instance().run(12);
    EXPECT_EQ(leaf->currentFrame(), 6);
    EXPECT_FALSE(leaf->isPlaying());
}

// A class bound to a name that has no symbol can still be created, and the clip has a single
// frame. After unbindClass the name is no longer known.
TEST_F(SymbolLibraryTest, AClassBoundWithoutArtworkGivesABareInstance) {
    SymbolLibrary::instance().bindClass<LeafFall>("Cur");
    auto cur = SymbolLibrary::instance().createClip("Cur");
    EXPECT_NE(std::dynamic_pointer_cast<LeafFall>(cur), nullptr);
    EXPECT_EQ(cur->totalFrames(), 1);
    SymbolLibrary::instance().unbindClass("Cur");
    EXPECT_FALSE(SymbolLibrary::instance().has("Cur"));
}

}  // namespace
}  // namespace platform
