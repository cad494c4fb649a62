/*
 * Checks how movie files are read, written, built and rejected. MovieReader::decode turns JSON
 * text plus a file name into a MovieDefinition. JsonMovieWriter writes that back as text,
 * SymbolLibrary::instantiateRoot turns it into a live clip tree, and MovieBuilder makes the same
 * definitions from code. Read errors come out as IOError with the file name in front. Damaged,
 * deeply nested and very large input must either be rejected or give a usable movie.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SceneMovie.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/JsonMovieWriter.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {
namespace {

// Reads a whole file in binary mode, so the bytes reach the decoder unchanged. A file that fails
// to open gives an empty string, not an error.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class MovieFormatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SymbolLibrary::instance().clear();
    }
    void TearDown() override { SymbolLibrary::instance().clear(); }
};

TEST_F(MovieFormatTest, BuilderMovieSurvivesWritingAndReading) {
    const std::string text = test::sceneMovieBuilder().toJson();
    auto movie = MovieReader::decode(text, "scene.movie.json");
    // Writing the decoded movie must reproduce the builder's text byte for byte, so reading loses
    // nothing the writer emits.
    EXPECT_EQ(JsonMovieWriter::write(*movie), text);
    EXPECT_EQ(movie->stageWidth, 960);
    EXPECT_EQ(movie->root.timeline.frames, 30);
    ASSERT_EQ(movie->root.timeline.children.size(), 4u);
    const ChildPlacement& ghost = movie->root.timeline.children[1];
    EXPECT_EQ(ghost.firstFrame, 10);
    EXPECT_EQ(ghost.lastFrame, 20);
    // At frame 16 the ghost's state comes from its key at 15, which sets x to 300.
    EXPECT_EQ(ghost.stateAt(16).x, 300);
    EXPECT_EQ(ghost.stateAt(16).y, 100);  // carried over from the first key
}

// Hit tests use the drawn shapes: the shape-flag argument asks for the shape itself, not just the
// bounding box.
TEST_F(MovieFormatTest, ArtworkBecomesGraphicsThatHitTestsSee) {
    MovieBuilder b;
    b.symbol("exit").rect(0, 0, 100, 80, 0xFF0000, 0);  // invisible fills still take touches
    b.symbol("ring").ellipse(-50, -50, 100, 100, 0x00FF00).line(4, 0x000000);
    b.symbol("tri").path("M 0 0 L 40 0 Q 40 40 0 40 Z", 0x0000FF);
    // A Sprite-kind symbol holding a text field. The checks below expect a Sprite child named
    // textField with the text "Hi".
    b.symbol("label", SymbolDefinition::Kind::Sprite).text("textField", "Hi", {0, 0, 80, 20});
    b.timeline().place("button5", "exit").at(800, 300);
    b.timeline().place("ring", "ring").at(200, 200);
    b.timeline().place("tri", "tri").at(500, 100);
    b.timeline().place("label", "label");
    auto root = SymbolLibrary::instance().instantiateRoot(b.build());
    Player::instance().stage().addChild(root);

    struct Case {
        double x, y;
        bool hit;
    };
    // exit covers 800-900 by 300-380, so 850,340 hits and 799,340 misses. The ring has radius 50
    // around 200,200: 200,152 lies 48 from the centre and hits, while 240,240 lies about 56.6 away
    // and misses. The path's curve passes local 30,30, so local 38,38 (538,138) is outside it and
    // local 5,5 is inside.
    for (const Case& c : std::vector<Case>{{850, 340, true},
                                           {799, 340, false},
                                           {200, 200, true},
                                           {200, 152, true},
                                           {240, 240, false},
                                           {505, 105, true},
                                           {538, 138, false}}) {
        EXPECT_EQ(root->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
    }
    auto exit = std::dynamic_pointer_cast<MovieClip>(root->getChildByName("button5"));
    ASSERT_NE(exit, nullptr);
    ASSERT_EQ(exit->graphics().fills().size(), 1u);
    EXPECT_EQ(exit->graphics().fills()[0].style.color, 0xFF0000u);
    // The stage bounds are the symbol's 0,0,100,80 rectangle moved to its placement at 800,300.
    EXPECT_EQ(exit->getBounds(&Player::instance().stage()), Rectangle(800, 300, 100, 80));
    auto label = std::dynamic_pointer_cast<Sprite>(root->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    auto text = std::dynamic_pointer_cast<TextField>(label->getChildByName("textField"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Hi");
}

// Fault texts name the JSON path to the bad value, such as timeline.children[0].symbol, so each
// check is a substring of the full message.
TEST_F(MovieFormatTest, MalformedMoviesAreRejectedNamingTheFileAndTheFault) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // Among the cases, a and b place each other, which makes a cycle. The keyframe at 7 falls
    // outside the placement's frames 2-5. 1e400 overflows during parsing, while 1e300 parses but
    // is out of range for a frame count.
    const std::vector<Case> cases{
        {"", "the file is empty"},
        {"\x89PNG\r\n", "not a movie in a known format"},
        {R"({"timeline": {"frames": 3})", "not valid JSON: parse error at line 1, column 27"},
        {R"({"timeline": {"frames": -3}})",
         "timeline.frames: frame count must be between 1 and 1000000 (got -3)"},
        {R"({"timeline": {"frames": 10, "labels": [{"name": "walk", "frame": 12}]}})",
         "timeline.labels[0]: label \"walk\" at frame 12 is past the last frame (10)"},
        {R"({"timeline": {"children": [{"name": "a", "symbol": "nope"}]}})",
         "timeline.children[0].symbol: unknown symbol \"nope\""},
        {R"({"timeline": {"frame": 3}})", "timeline: unknown key \"frame\""},
        {R"({"timeline": {"frames": "many"}})", "timeline.frames: expected a whole number, found a string"},
        {R"({"timeline": {"frames": 2.5}})", "timeline.frames: expected a whole number, found 2.5"},
        {R"({"symbols": {}})", "the main \"timeline\" is missing"},
        {R"({"timeline": {}, "version": 7})", "version: this reader knows version 1 only"},
        {R"({"timeline": {"children": [{"symbol": "a"}]}, "symbols": {"a": {"children": [{"symbol": "b"}]},
            "b": {"children": [{"symbol": "a"}]}}})",
         "places itself"},
        {R"({"timeline": {"frames": 9, "children": [{"symbol": "a", "frames": [2, 5], "keys": [{"frame": 7}]}]},
            "symbols": {"a": {}}})",
         "timeline.children[0].keys[0]: keyframe at frame 7 is out of order or outside the placement's "
         "frames"},
        {R"({"timeline": {"artwork": [{"rect": [0, 0, 10, 10], "fill": "red"}]}})",
         "timeline.artwork[0].fill: bad colour \"red\" (use #RRGGBB)"},
        {R"({"timeline": {"artwork": [{"path": "M 0 0 C 1 1", "fill": "#fff"}]}})",
         "timeline.artwork[0].path: path: unknown command 'C' at offset 6"},
        {R"({"timeline": {"artwork": [{"rect": [0, 0, 10], "fill": "#fff"}]}})",
         "timeline.artwork[0].rect: expected 4 numbers, found 3"},
        {R"({"timeline": {}, "symbols": {"s": {"kind": "shape", "frames": 2}}})",
         "symbols.s.frames: a shape symbol has a single frame (got 2)"},
        {R"({"timeline": {"stops": [0]}})", "timeline.stops[0]: stop at frame 0 is outside frames 1-1"},
        {R"({"timeline": {}, "symbols": {"a": {"linkage": "X"}, "b": {"linkage": "X"}}})",
         "symbols.b.linkage: linkage name \"X\" used twice"},
        {R"({"timeline": )" + std::string(200, '[') + std::string(200, ']') + "}",
         "nested more than 64 levels deep"},
        // A quote inside a comment does not hide the nesting, and a deep value followed by more keys
        // is refused before it is built.
        {R"({"timeline": /* " */ )" + std::string(100000, '[') + std::string(100000, ']') +
             R"(, "symbols": {}})",
         "not valid JSON: nested more than 64 levels deep"},
        {R"({"timeline": {"frames": 1e400}})", "not valid JSON: number overflow parsing '1e400' at byte 29"},
        // A bad token is quoted to its first 80 characters.
        {R"({"timeline": ")" + std::string(3000, 'a') + "\x01\"}",
         "; last read: '\"" + std::string(79, 'a') + "...'"},
        {R"({"timeline": {"frames": 1e300}})", "timeline.frames: number out of range"},
    };
    for (const auto& c : cases) {
        try {
            MovieReader::decode(c.text, "data/01/bad.movie.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const IOError& e) {
            const std::string message = e.message();
            // rfind starting at position 0 can only match at the start, so this is a prefix test
            // for the file name and colon.
            EXPECT_EQ(message.rfind("data/01/bad.movie.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos)
                << "wanted: " << c.fault << "\n got: " << message;
        }
    }
}

// Each of 500 rounds replaces one to three bytes of a sample with characters from alphabet. The
// result must either decode and allow a walk through its frames, or fail with an IOError naming
// the file. read counts the successes, so the test also shows some damage is survivable.
TEST_F(MovieFormatTest, DamagedFilesAreRejectedOrReadNeverCrash) {
    const std::string original = readText(std::string(VG_SOURCE_DIR) + "/data/sample/walk.movie.json");
    const std::string alphabet = "{}[]:,\"-019e. x#";
    // A fixed seed with a linear congruential step damages the same bytes on every run. The low 8
    // bits are dropped before the modulo because the low bits of such a step repeat with short
    // periods.
    uint32_t seed = 7;
    auto rnd = [&seed](size_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<size_t>(seed >> 8) % n;
    };
    int read = 0;
    for (int round = 0; round < 500; ++round) {
        std::string text = original;
        for (size_t edits = 1 + rnd(3); edits > 0; --edits)
            text[rnd(text.size())] = alphabet[rnd(alphabet.size())];
        try {
            auto root = SymbolLibrary::instance().instantiateRoot(MovieReader::decode(text, "damaged"));
            // Stepping by 7 from 1 visits 1, 8, 15, 22 and 29 of a 30-frame movie.
            for (int f = 1; f <= root->totalFrames(); f += 7)
                root->gotoAndStop(f);
            ++read;
        } catch (const IOError& e) {
            EXPECT_EQ(e.message().rfind("damaged: ", 0), 0u) << e.message();
        }
    }
    EXPECT_GT(read, 0);
    // A byte-order mark before the text is fine.
    EXPECT_NO_THROW(MovieReader::decode("\xEF\xBB\xBF{\"timeline\": {}}", "bom"));
}

TEST_F(MovieFormatTest, HugeDeclarationsCostNothingUntilUsed) {
    // A million frames and a placement spanning them: no per-frame tables.
    auto root = SymbolLibrary::instance().instantiateRoot(MovieReader::decode(
        R"({"timeline": {"frames": 1000000, "labels": [{"name": "end", "frame": 1000000}],
            "children": [{"name": "a", "symbol": "s"}]}, "symbols": {"s": {"frames": 1000000}}})",
        "huge"));
    // The label sits on the last of a million frames, so the jump reaches frame 1000000.
    root->gotoAndStop("end");
    EXPECT_EQ(root->currentFrameLabel(), "end");
    EXPECT_NE(root->getChildByName("a"), nullptr);
    // Nesting that multiplies instances is refused.
    std::string text = R"({"timeline": {"children": [)";
    for (int i = 0; i < 100; ++i)
        text += std::string(i ? "," : "") + R"({"symbol": "a"})";
    text += R"(]}, "symbols": {"a": {"children": [)";
    for (int i = 0; i < 100; ++i)
        text += std::string(i ? "," : "") + R"({"symbol": "b"})";
    text += R"(]}, "b": {"children": [)";
    for (int i = 0; i < 100; ++i)
        text += std::string(i ? "," : "") + R"({"symbol": "c"})";
    text += R"(]}, "c": {}}})";
    EXPECT_THROW(MovieReader::decode(text, "multiplied"), IOError);
}

// build applies the reader's checks, so a label at frame 6 of 5 frames is an IOError. A path that
// starts with L and no move is refused by the path call itself, with ArgumentError.
TEST_F(MovieFormatTest, BuilderChecksLikeTheReader) {
    MovieBuilder b("built");
    b.timeline().frames(5).label("late", 6);
    EXPECT_THROW(b.build(), IOError);
    EXPECT_THROW(SymbolBuilder("s").path("L 1 1", 0), ArgumentError);
}

TEST_F(MovieFormatTest, BundledSampleMoviesAndTheDocumentedExampleRead) {
    const std::string root = VG_SOURCE_DIR;
    for (const char* file : {"/data/sample/walk.movie.json", "/data/sample/library.movie.json"}) {
        auto movie = MovieReader::decode(readText(root + file), file);
        EXPECT_GT(movie->root.timeline.frames, 0) << file;
    }
    // The first ```json block of the format's documentation is a complete movie.
    const std::string doc = readText(root + "/docs/movie-format.md");
    const size_t start = doc.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    const size_t end = doc.find("```", start + 8);
    // The offset 8 is the length of the opening fence plus its newline, so the text starts right
    // after the fence and ends before the next one.
    auto movie = MovieReader::decode(doc.substr(start + 8, end - start - 8), "docs/movie-format.md");
    auto clip = SymbolLibrary::instance().instantiateRoot(movie);
    EXPECT_GT(clip->currentLabels().size(), 0u);
}

// A written file must decode with all five scene labels. Writing into a directory that does not
// exist must raise IOError.
TEST_F(MovieFormatTest, WrittenFileReadsBack) {
    const std::string path = ::testing::TempDir() + "/written.movie.json";
    test::sceneMovieBuilder().writeFile(path);
    auto movie = MovieReader::decode(readText(path), path);
    EXPECT_EQ(movie->root.timeline.labels.size(), 5u);
    EXPECT_THROW(test::sceneMovieBuilder().writeFile("/nonexistent-dir/x.movie.json"), IOError);
}

}  // namespace
}  // namespace platform
