/*
 * Tests the named, persistent stores returned by SharedObject::getLocal. Their data is a tree of
 * Values that flush writes through SaveFile to "<name>.json" in the save directory. The fixture
 * points that directory at a fresh temporary one, clears the cached instances and clears the
 * SaveFile step hook, and TearDown undoes all three. reopen clears the cache so the next getLocal
 * reads the file again, the way a restart would. The step hook lets a test throw at any stage of a
 * save, imitating a crash, or return an errno as that stage's failure. Further tests cover damaged
 * or unusual files moved aside, name mapping and flushAll.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::SaveFile;
using platform::SharedObject;
using platform::Value;

namespace {

// Stands for the process dying: it is not an error the storage knows, so nothing tidies up after it.
struct SimulatedCrash {};

// Reads raw bytes. A file that cannot be opened gives an empty string.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole file, so leftovers from earlier contents cannot remain.
void writeWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SharedObjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vg-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        SharedObject::setSaveDirectory(dir_);
        SharedObject::forgetInstances();
        SaveFile::setStepHook(nullptr);
    }
    void TearDown() override {
        SaveFile::setStepHook(nullptr);
        SharedObject::forgetInstances();
        SharedObject::setSaveDirectory({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // What the next start of the application would see.
    std::shared_ptr<SharedObject> reopen(const std::string& name = "game") {
        // Without clearing the cache, getLocal would hand back the same instance and never read
        // the file.
        SharedObject::forgetInstances();
        return SharedObject::getLocal(name);
    }

    // Records the codes of "netStatus" events sent by `so`.
    std::vector<std::string>& watch(const std::shared_ptr<SharedObject>& so) {
        // Every watched object appends to the same codes_ vector as "code/level". Watching an
        // object twice would record each event twice.
        so->addEventListener(platform::NetStatusEvent::NET_STATUS, [this](platform::Event& e) {
            const auto& info = dynamic_cast<platform::NetStatusEvent&>(e).info();
            codes_.push_back(info["code"].toString() + "/" + info["level"].toString());
        });
        return codes_;
    }

    fs::path dir_;
    std::vector<std::string> codes_;
};

TEST_F(SharedObjectTest, NestedDataSurvivesARestartWithItsTypes) {
    auto so = SharedObject::getLocal("game");
    EXPECT_EQ(SharedObject::getLocal("game"), so);  // one instance per name
    EXPECT_TRUE(so->data().isObject());
    EXPECT_EQ(so->data().size(), 0u);

    // Mixes null, a string with a quote, a backslash, a newline and non-ASCII letters, nested
    // arrays and objects, ints and doubles. The round trip must keep both the values and their
    // types.
    Value record = Value::object({{"version", nullptr},
                                  {"type", "regular"},
                                  {"levels", Value::array({Value::object({{"scene", 3}, {"visited", true}}),
                                                           Value::object({{"score", 2.5}, {"whole", 5.0}})})},
                                  {"name", "Kvě\"t\\\n"}});
    so->data()["slot3"] = record;
    // Indexing a missing key creates the intermediate "settings" object.
    so->data()["settings"]["volume"] = 1;
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_EQ(so->filePath(), dir_ / "game.json");

    auto again = reopen();
    EXPECT_NE(again, so);
    // The keys come back in the order they were first set.
    EXPECT_EQ(again->data().keys(), (std::vector<std::string>{"slot3", "settings"}));
    EXPECT_TRUE(again->data()["slot3"].strictEquals(record));
    EXPECT_TRUE(again->data()["slot3"]["levels"][0]["scene"].isInt());
    EXPECT_TRUE(again->data()["slot3"]["levels"][1]["whole"].isNumber());
    // 5.0 was stored as a double and comes back as a number, not an int, even though it is whole.
    EXPECT_FALSE(again->data()["slot3"]["levels"][1]["whole"].isInt());
    EXPECT_TRUE(again->data()["slot3"]["version"].isNull());
    EXPECT_EQ(again->data()["settings"]["volume"].toInt(), 1);
}

TEST_F(SharedObjectTest, TheDefaultSaveDirectoryIsPerUser) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> savedXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    // An absolute XDG_DATA_HOME is used, with the application's folder appended.
    EXPECT_EQ(SharedObject::defaultSaveDirectory(), fs::path("/data/home/verdigrove"));
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        // A relative XDG_DATA_HOME is ignored and the path falls back to HOME/.local/share. This
        // is checked only when HOME is absolute.
        EXPECT_EQ(SharedObject::defaultSaveDirectory(), fs::path(home) / ".local/share/verdigrove");
    }
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // An empty path selects the default directory.
    SharedObject::setSaveDirectory({});
    EXPECT_EQ(SharedObject::saveDirectory(), SharedObject::defaultSaveDirectory());
}

TEST_F(SharedObjectTest, EachSaveDirectoryHasItsOwnInstance) {
    auto first = SharedObject::getLocal("game");
    first->data()["where"] = "first";
    first->flush();
    // Instances are kept per directory. "other" does not exist yet, so the flush below must create
    // it.
    SharedObject::setSaveDirectory(dir_ / "other");
    auto second = SharedObject::getLocal("game");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->data().size(), 0u);
    second->data()["where"] = "second";
    second->flush();
    EXPECT_NE(readWhole(dir_ / "other" / "game.json").find("second"), std::string::npos);
    EXPECT_NE(readWhole(dir_ / "game.json").find("first"), std::string::npos);
}

// A crash at any step before the rename leaves the old save; from the rename on, the new one.
TEST_F(SharedObjectTest, ACrashAtAnyStepLeavesAWholeSave) {
    struct Case {
        SaveFile::Step step;
        const char* survivor;
    };
    // The hook runs before each step happens. Throwing at Rename leaves the old file in place;
    // throwing at SyncDirectory comes after the rename, so the new one stands.
    const Case cases[] = {
        {SaveFile::Step::OpenTemp, "old"}, {SaveFile::Step::WriteTemp, "old"},
        {SaveFile::Step::SyncTemp, "old"}, {SaveFile::Step::CloseTemp, "old"},
        {SaveFile::Step::Rename, "old"},   {SaveFile::Step::SyncDirectory, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SaveFile::stepName(c.step));
        SaveFile::setStepHook(nullptr);
        auto so = reopen();
        so->data()["save"] = "old";
        ASSERT_EQ(so->flush(), "flushed");

        so->data()["save"] = "new";
        // SimulatedCrash is not a storage error, so it passes straight out of flush with nothing
        // tidied up.
        SaveFile::setStepHook([&](SaveFile::Step step, const fs::path&) -> int {
            if (step == c.step) throw SimulatedCrash{};
            return 0;
        });
        EXPECT_THROW(so->flush(), SimulatedCrash);
        SaveFile::setStepHook(nullptr);

        LogCapture log;
        auto restarted = reopen();
        EXPECT_EQ(restarted->data()["save"].toString(), c.survivor);
        // No temporary file survives a restart, and no case looks like a damaged save.
        EXPECT_FALSE(fs::exists(SaveFile::tempPathFor(restarted->filePath())));
        EXPECT_FALSE(log.contains("cannot be read"));
    }
}

TEST_F(SharedObjectTest, ACrashBeforeTheRenameLeavesTheFullTemporaryFileWhichIsDiscardedAtTheNextStart) {
    auto so = SharedObject::getLocal("game");
    so->data()["save"] = "old";
    so->flush();
    so->data()["save"] = "new";
    SaveFile::setStepHook([](SaveFile::Step step, const fs::path&) -> int {
        if (step == SaveFile::Step::Rename) throw SimulatedCrash{};
        return 0;
    });
    EXPECT_THROW(so->flush(), SimulatedCrash);
    const fs::path temp = SaveFile::tempPathFor(so->filePath());
    // At this point the temporary file holds the complete new save and the real file still holds
    // the old one.
    EXPECT_NE(readWhole(temp).find("new"), std::string::npos);
    EXPECT_NE(readWhole(so->filePath()).find("old"), std::string::npos);

    SaveFile::setStepHook(nullptr);
    LogCapture log;
    auto restarted = reopen();
    EXPECT_EQ(restarted->data()["save"].toString(), "old");
    EXPECT_FALSE(fs::exists(temp));
    // On the next open the leftover temporary file is deleted, not used, and the deletion is
    // logged.
    EXPECT_TRUE(log.contains("removed the unfinished save"));
}

// A full disk, a refused file or a failing device: the flush fails loudly and the old save stays.
TEST_F(SharedObjectTest, AFailedFlushReportsAndKeepsThePreviousSave) {
    struct Case {
        SaveFile::Step step;
        int error;
    };
    // Here the hook returns an errno, which makes that step fail as a real I/O error would.
    const Case cases[] = {{SaveFile::Step::OpenTemp, EACCES},
                          {SaveFile::Step::WriteTemp, ENOSPC},
                          {SaveFile::Step::SyncTemp, EIO},
                          {SaveFile::Step::CloseTemp, EDQUOT},
                          {SaveFile::Step::Rename, EROFS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SaveFile::stepName(c.step));
        SaveFile::setStepHook(nullptr);
        codes_.clear();
        auto so = reopen();
        so->data()["save"] = "old";
        ASSERT_EQ(so->flush(), "flushed");
        const std::string before = readWhole(so->filePath());
        auto& codes = watch(so);

        so->data()["save"] = "new";
        SaveFile::setStepHook(
            [&](SaveFile::Step step, const fs::path&) { return step == c.step ? c.error : 0; });
        LogCapture log;
        try {
            so->flush();
            ADD_FAILURE() << "flush did not throw";
        } catch (const platform::Error& e) {
            // Every failing step is reported as error ID 2130.
            EXPECT_EQ(e.errorID(), 2130);
        }
        // A failed flush sends exactly one "SharedObject.Flush.Failed" netStatus event at level
        // "error".
        EXPECT_EQ(codes, std::vector<std::string>{"SharedObject.Flush.Failed/error"});
        EXPECT_TRUE(log.contains("could not save \"game\""));
        EXPECT_TRUE(log.contains(std::strerror(c.error)));
        // The saved file is byte-for-byte what it was, and no temporary file is left.
        EXPECT_EQ(readWhole(so->filePath()), before);
        EXPECT_FALSE(fs::exists(SaveFile::tempPathFor(so->filePath())));

        // The value stays in memory and goes to storage with the next flush that works.
        EXPECT_EQ(so->data()["save"].toString(), "new");
        SaveFile::setStepHook(nullptr);
        EXPECT_EQ(so->flush(), "flushed");
        EXPECT_EQ(reopen()->data()["save"].toString(), "new");
        // Still one code in total: the later flush that works adds no event.
        EXPECT_EQ(codes.size(), 1u);  // a flush that works at once sends nothing
    }
}

// Root ignores permission bits, so the directory is made impossible instead: its parent is a file.
TEST_F(SharedObjectTest, AnUnusableSaveDirectoryFailsTheFlushCleanly) {
    // Because the parent is a regular file, creating the directory fails for every user.
    writeWhole(dir_ / "plain-file", "not a directory");
    SharedObject::setSaveDirectory(dir_ / "plain-file" / "saves");
    auto so = SharedObject::getLocal("game");
    auto& codes = watch(so);
    so->data()["save"] = 1;
    LogCapture log;
    EXPECT_THROW(so->flush(), platform::Error);
    EXPECT_EQ(codes, std::vector<std::string>{"SharedObject.Flush.Failed/error"});
    EXPECT_TRUE(log.contains("creating directory")) << ::testing::PrintToString(log.lines());
    // The failure must not touch the file that stands in the way, and the data stays in memory.
    EXPECT_EQ(readWhole(dir_ / "plain-file"), "not a directory");
    EXPECT_EQ(so->data()["save"].toInt(), 1);
}

TEST_F(SharedObjectTest, AnUnreadableSaveIsMovedAsideAndTheDataStartsEmpty) {
    // Nesting 100000 levels deep. Even though a valid "slot0" follows it, the whole file counts as
    // unreadable.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The cases are truncated JSON, valid JSON whose top level is not an object, an empty file,
    // binary bytes, numbers beyond double range at top level and nested, and the deep nesting.
    const std::vector<std::string> contents = {"{\"slot0\": {\"type\": ",
                                               "[1, 2, 3]",
                                               "",
                                               "\x89PNG\r\n\x1a\n\xff",
                                               "\"just text\"",
                                               "1e384",
                                               "{\"slotAuto\": {\"scene\": 1e400}}",
                                               "{\"slotAuto\": " + deep + ", \"slot0\": {}}"};
    for (const std::string& bytes : contents) {
        SCOPED_TRACE(bytes.substr(0, 40));
        SharedObject::forgetInstances();
        // The directory is rebuilt for each case so the moved-aside name starts again at
        // corrupt-1.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeWhole(dir_ / "game.json", bytes);

        LogCapture log;
        auto so = SharedObject::getLocal("game");
        EXPECT_TRUE(so->data().isObject());
        EXPECT_EQ(so->data().size(), 0u);
        EXPECT_TRUE(log.contains("cannot be read"));
        EXPECT_TRUE(log.contains("moved aside"));
        // The moved-aside file keeps the exact bytes, and game.json no longer exists.
        EXPECT_EQ(readWhole(dir_ / "game.json.corrupt-1"), bytes);
        EXPECT_FALSE(fs::exists(dir_ / "game.json"));

        so->data()["fresh"] = true;
        EXPECT_EQ(so->flush(), "flushed");
        EXPECT_TRUE(reopen()->data()["fresh"].toBoolean());
    }
}

TEST_F(SharedObjectTest, MovedAsideSavesAreNeverOverwritten) {
    writeWhole(dir_ / "game.json", "first damage");
    SharedObject::getLocal("game");
    writeWhole(dir_ / "game.json", "second damage");
    reopen();
    // Moving aside takes the next unused number, so an earlier corrupt-1 is kept.
    EXPECT_EQ(readWhole(dir_ / "game.json.corrupt-1"), "first damage");
    EXPECT_EQ(readWhole(dir_ / "game.json.corrupt-2"), "second damage");
}

TEST_F(SharedObjectTest, ASaveThatIsNotAFileIsMovedAsideToo) {
    fs::create_directories(dir_ / "game.json" / "inside");
    LogCapture log;
    auto so = SharedObject::getLocal("game");
    EXPECT_TRUE(log.contains("not a regular file"));
    // A directory at the save path is moved aside whole, with its contents.
    EXPECT_TRUE(fs::is_directory(dir_ / "game.json.corrupt-1" / "inside"));
    so->data()["a"] = 1;
    EXPECT_EQ(so->flush(), "flushed");
}

// Opening a named pipe for reading would wait for a writer that never comes.
TEST_F(SharedObjectTest, ANamedPipeIsMovedAsideWithoutWaiting) {
    // Its type is checked before any open, so getLocal returns at once with empty data.
    ASSERT_EQ(::mkfifo((dir_ / "game.json").c_str(), 0600), 0) << std::strerror(errno);
    LogCapture log;
    auto so = SharedObject::getLocal("game");
    EXPECT_EQ(so->data().size(), 0u);
    EXPECT_TRUE(log.contains("not a regular file"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "game.json.corrupt-1"));
    so->data()["a"] = 1;
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_EQ(reopen()->data()["a"].toInt(), 1);
}

// When the damaged file cannot be moved at opening, no flush may write over it before it has been.
TEST_F(SharedObjectTest, ADamagedSaveThatCannotBeMovedIsNeverOverwritten) {
    writeWhole(dir_ / "game.json", "damaged");
    SaveFile::setStepHook(
        [](SaveFile::Step step, const fs::path&) { return step == SaveFile::Step::MoveAside ? EBUSY : 0; });
    LogCapture log;
    auto so = SharedObject::getLocal("game");
    EXPECT_TRUE(log.contains("could not be moved aside"));
    EXPECT_EQ(so->data().size(), 0u);

    so->data()["a"] = 1;
    // While the damaged file is still there, flush refuses, and clear does not delete it either.
    EXPECT_THROW(so->flush(), platform::Error);
    so->clear();
    EXPECT_EQ(readWhole(dir_ / "game.json"), "damaged");

    SaveFile::setStepHook(nullptr);
    so->data()["a"] = 2;
    EXPECT_EQ(so->flush(), "flushed");
    // Once moving works, the flush first moves the damaged file to corrupt-1, then writes the new
    // save.
    EXPECT_EQ(readWhole(dir_ / "game.json.corrupt-1"), "damaged");
    EXPECT_EQ(reopen()->data()["a"].toInt(), 2);
}

TEST_F(SharedObjectTest, ClearRemovesEveryKeyHereAndOnStorage) {
    auto so = SharedObject::getLocal("game");
    so->data()["slotAuto"] = Value::object({{"type", "regular"}});
    so->flush();
    so->clear();
    EXPECT_EQ(so->data().size(), 0u);
    // clear empties the data in memory and also deletes the file.
    EXPECT_FALSE(fs::exists(so->filePath()));
    EXPECT_EQ(reopen()->data().size(), 0u);
}

TEST_F(SharedObjectTest, NamesCannotReachOutsideTheSaveDirectory) {
    // These names include path parts, separators, an encoded dot-dot, a space, non-ASCII letters
    // and an extension. Each must map to its own regular file directly in the save directory.
    const std::vector<std::string> names = {"../escape", "..",     ".",          "/etc/passwd", "a/b",
                                            "a\\b",      "%2E%2E", "with space", "čaj",         "x.json"};
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto so = SharedObject::getLocal(name);
        so->data()["name"] = name;
        ASSERT_EQ(so->flush(), "flushed");
        EXPECT_EQ(so->filePath().parent_path(), dir_);
        EXPECT_TRUE(fs::is_regular_file(so->filePath()));
        files.push_back(so->filePath());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::unique(files.begin(), files.end()), files.end());  // no two names share a file
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++entries;
    }
    // The directory holds exactly one entry per name: no subdirectories and no leftover temporary
    // files.
    EXPECT_EQ(entries, names.size());
    for (const std::string& name : names)
        EXPECT_EQ(reopen(name)->data()["name"].toString(), name);

    EXPECT_THROW(SharedObject::getLocal(""), platform::ArgumentError);
    // An empty name and a 300-character name are both refused with ArgumentError.
    EXPECT_THROW(SharedObject::getLocal(std::string(300, 'x')), platform::ArgumentError);
}

TEST_F(SharedObjectTest, ClosingTheApplicationWritesWhatWasNotFlushed) {
    auto game = SharedObject::getLocal("game");
    game->data()["settings"]["volume"] = 0.5;  // changed, never flushed
    auto stored = SharedObject::getLocal("stored");
    stored->data()["slot"] = 1;
    stored->flush();
    stored->data().erase("slot");  // emptied since
    SharedObject::getLocal("untouched");

    // flushAll writes every store that changed since its last flush, including "stored", which has
    // been emptied since.
    SharedObject::flushAll();

    EXPECT_DOUBLE_EQ(reopen("game")->data()["settings"]["volume"].toNumber(), 0.5);
    EXPECT_EQ(reopen("stored")->data().size(), 0u);
    // "untouched" was never given data, so no file is made for it.
    EXPECT_FALSE(fs::exists(dir_ / "untouched.json"));  // nothing to keep, no file made
}

}  // namespace
