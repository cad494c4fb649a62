/*
 * Tests the save layer through a DataSaver facade that forwards to its DataSaverSO store, which
 * keeps settings, chapter slots and an auto slot in the SharedObject "verdigroveIOS". Most tests
 * open the saves, run a level so the world model has something to record, and save. They then
 * compare what reached storage through stored(), and use restart() to check that a new run reads
 * it back. Write failures are injected with SaveFile::setStepHook, either by returning an errno
 * for a step or by throwing SimulatedCrash mid-write; each test that sets a hook clears it before
 * restarting. Captured log lines are compared word for word, so editing a message text breaks
 * these expectations.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/core/Error.h"
#include "platform/events/NetStatusEvent.h"
#include "verdigrove/core/events/DataSaverEvent.h"

namespace verdigrove::core::testing::saves {
namespace {

namespace fs = std::filesystem;
using events::DataSaverEvent;
using platform::LogCapture;
using platform::SaveFile;
using platform::SharedObject;
using platform::Value;

// Stands for the process dying in the middle of a write: nothing catches it, nothing tidies up.
struct SimulatedCrash {};

// Adds to SaveFixture a record of the store's save outcome events and a way to plant data as an
// earlier run would have left it.
class DataSaverTest : public SaveFixture {
  protected:
    // Records the types of the events the store dispatches.
    void watchStore() {
        // Listens on the store rather than on the facade, and only for the two save outcome types,
        // so events_ can be compared against short exact lists.
        auto store = DataSaver::instance()->dataSaver;
        for (const char* type : {DataSaverEvent::DATA_SAVED, DataSaverEvent::DATA_SAVE_ERROR}) {
            store->addEventListener(type, [this](platform::Event& e) { events_.push_back(e.type()); });
        }
    }

    // Stores `data` in the persistent object directly, as an earlier run of the game would have.
    void preStore(const std::string& key, const Value& data) {
        // Writes and flushes through its own SharedObject, then forgets the cached instances so
        // that the saver opened afterwards is not handed this same object.
        auto so = SharedObject::getLocal("verdigroveIOS");
        so->data()[key] = data;
        so->flush();
        SharedObject::forgetInstances();
    }

    // Event types in dispatch order; tests clear it themselves between cases.
    std::vector<std::string> events_;
};

// Without arguments the record is null and the event neither bubbles nor is cancelable; given
// flags and data are passed through unchanged.
TEST(DataSaverEventTest, CarriesItsRecordAndDefaultsToNone) {
    DataSaverEvent plain(DataSaverEvent::DATA_SAVED);
    EXPECT_TRUE(plain.data().isNull());
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    DataSaverEvent loaded(DataSaverEvent::DATA_LOADED, Value::object({{"type", "regular"}}), true, true);
    EXPECT_EQ(loaded.type(), "dataLoaded");
    EXPECT_EQ(loaded.data()["type"].toString(), "regular");
    EXPECT_TRUE(loaded.bubbles());
    EXPECT_TRUE(loaded.cancelable());
    EXPECT_STREQ(DataSaverEvent::DATA_SAVE_ERROR, "dataSaveError");
}

// On first start the settings record is built in memory, including "defaults":0, but it is neither
// stored nor written to a file, and the shell is told once.
TEST_F(DataSaverTest, FirstStartCreatesSettingsWithoutStoringThemAndFindsNoSlots) {
    LogCapture log;
    openSaves();
    auto saver = DataSaver::instance();
    EXPECT_EQ(shell_->settingsLoaded, 1);
    const Value& settings = saver->settingsData();
    EXPECT_TRUE(settings.strictEquals(Value::object({{"size", 60},
                                                     {"fullscreen", "off"},
                                                     {"quality", "high"},
                                                     {"language", "en"},
                                                     {"volume", 1},
                                                     {"defaults", 0}})));
    EXPECT_FALSE(saver->hasData("settings"));
    EXPECT_FALSE(fs::exists(saveFile()));
    const std::vector<std::string> expected = {"DataSaver init",
                                               "loadSettingsData",
                                               "loadSettingsData create",
                                               "DSO loadSettingsData fullscreen:off",
                                               "DSO loadSettingsData language:en",
                                               "DSO loadSettingsData volume:1",
                                               "DSO loadSettingsData quality:high"};
    // Only the first seven lines are compared, so later start-up logging may change freely.
    EXPECT_EQ(std::vector<std::string>(log.lines().begin(), log.lines().begin() + 7), expected);

    log.clear();
    // Every unused slot is an object of type "empty" rather than a missing entry, while slotAuto
    // stays null; the first hasSlot line shows the format "...empty<index> / <result>".
    for (int i = 0; i < DataSaverSO::SLOT_COUNT; ++i) {
        EXPECT_FALSE(saver->hasSlot(i));
        EXPECT_EQ(saver->dataSaver->slots()[static_cast<size_t>(i)]["type"].toString(), "empty");
    }
    EXPECT_EQ(log.lines().front(), "hasSlot _slots[index].type != empty0 / false");
    EXPECT_TRUE(saver->dataSaver->slotAuto().isNull());
    EXPECT_FALSE(saver->hasAutoSlot());
    EXPECT_FALSE(saver->hasSlots());
}

// A stored record lacking fullscreen and volume is completed in memory with fullscreen "on"
// (unlike the fresh default "off") and volume 1, and gains no "defaults" key. Storage is not
// written at load time; the completed keys appear only after a later flush.
TEST_F(DataSaverTest, StoredSettingsAreCompletedAndTheDefaultsReachStorageWithTheNextFlush) {
    preStore("settings", Value::object({{"size", 50}, {"quality", "low"}, {"language", "cs"}}));
    LogCapture log;
    openSaves();
    auto saver = DataSaver::instance();
    EXPECT_EQ(linesStartingWith(log, "!settingsData"),
              (std::vector<std::string>{"!settingsData.hasOwnProperty fullscreen",
                                        "!settingsData.hasOwnProperty volume"}));
    EXPECT_TRUE(log.contains("loadSettingsData load"));
    EXPECT_EQ(saver->settingsData()["fullscreen"].toString(), "on");
    EXPECT_EQ(saver->settingsData()["volume"].toInt(), 1);
    EXPECT_EQ(saver->settingsData()["size"].toInt(), 50);
    EXPECT_FALSE(saver->settingsData().hasOwnProperty("defaults"));
    EXPECT_FALSE(stored()["settings"].hasOwnProperty("fullscreen"));  // not written yet

    saver->saveData("note", "x");  // a flush of any key
    // After flushing an unrelated key, the completed fullscreen and volume are in the stored
    // settings, still without "defaults".
    const Value settings = stored()["settings"];
    EXPECT_EQ(settings["fullscreen"].toString(), "on");
    EXPECT_EQ(settings["volume"].toInt(), 1);
    EXPECT_FALSE(settings.hasOwnProperty("defaults"));

    // A new record is stored only by saveSettingsData.
    restart();
    EXPECT_TRUE(log.contains("loadSettingsData load"));
    log.clear();
    saver = DataSaver::instance();
    // saveSettingsData logs the four settings in the fixed order fullscreen, language, volume,
    // quality, and then flushes.
    saver->saveSettingsData();
    EXPECT_EQ(
        linesStartingWith(log, "DSO saveSettingsData"),
        (std::vector<std::string>{"DSO saveSettingsData fullscreen:on", "DSO saveSettingsData language:cs",
                                  "DSO saveSettingsData volume:1", "DSO saveSettingsData quality:low"}));
    EXPECT_TRUE(log.contains("saveData FLUSHED!"));
}

TEST_F(DataSaverTest, AChapterSlotSurvivesARestartAndLoadsIntoTheWorldModel) {
    openSaves();
    auto model = runLevel(2);
    model->scenes[3]["opened"] = 1;
    model->scenes[0]["currentSceneId"] = 3;
    WorldModel::instance()->levels[0]["vtak"] = 1;
    auto saver = DataSaver::instance();
    saver->setCurrentSlotNumber(3);
    LogCapture log;
    saver->saveSlot();
    // The flush is logged before the blank image load, and the stored record's image is still
    // null.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"saveData FLUSHED!", "loadImageData blank"}));
    EXPECT_EQ(shell_->imagesLoaded, 1);
    EXPECT_TRUE(saver->hasSlot(3));
    EXPECT_FALSE(saver->hasSlot(2));

    const Value record = stored()["slot3"];
    // A chapter record keeps its keys in this order: version, type, levels, image. Version and
    // image are null and type is "regular".
    EXPECT_EQ(record.keys(), (std::vector<std::string>{"version", "type", "levels", "image"}));
    EXPECT_TRUE(record["version"].isNull());
    EXPECT_EQ(record["type"].toString(), "regular");
    EXPECT_TRUE(record["image"].isNull());
    ASSERT_EQ(record["levels"].size(), WorldModel::RECORD_COUNT);
    EXPECT_EQ(record["levels"][0].size(), 132u);
    EXPECT_TRUE(record["levels"][2]["visited"].toBoolean());
    EXPECT_EQ(record["levels"][2]["scenes"][3]["opened"].toInt(), 1);
    // The in-memory slot table holds exactly the record that reached storage.
    EXPECT_TRUE(saver->dataSaver->slots()[3].strictEquals(record));

    restart();
    saver = DataSaver::instance();
    EXPECT_TRUE(saver->hasSlot(3));
    EXPECT_TRUE(saver->hasSlots());
    EXPECT_FALSE(saver->hasAutoSlot());
    saver->setCurrentSlotNumber(3);
    log.clear();
    WorldModel::instance()->loadModel();
    EXPECT_EQ(log.lines().at(0), "loadSlot slot3");
    EXPECT_EQ(log.lines().at(1), "loadSlot slot[3][object Object]");
    EXPECT_EQ(shell_->worldLoaded, 1);
    auto world = WorldModel::instance();
    // The stored null version comes back and prints as "null".
    EXPECT_EQ(world->dataVersion.toString(), "null");
    EXPECT_EQ(world->levels[0]["vtak"].toInt(), 1);
    EXPECT_EQ(world->levels[0]["currentLevelId"].toInt(), 2);

    // The level started from the loaded world model resumes where it was saved.
    auto resumed = runLevel(2);
    EXPECT_EQ(resumed->scenes[0]["currentSceneId"].toInt(), 3);
    EXPECT_EQ(resumed->scenes[3]["opened"].toInt(), 1);
}

// The auto slot record has only version, type and levels, and saving it asks the shell for no
// image.
TEST_F(DataSaverTest, TheAutoSlotSurvivesARestartAndHasNoImage) {
    openSaves();
    auto model = runLevel(4);
    model->scenes[0]["currentSceneId"] = 2;
    LogCapture log;
    DataSaver::instance()->saveAutoSlot();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"saveAutoSlot", "saveData FLUSHED!"}));
    EXPECT_EQ(shell_->imagesLoaded, 0);
    EXPECT_EQ(stored()["slotAuto"].keys(), (std::vector<std::string>{"version", "type", "levels"}));

    restart();
    auto saver = DataSaver::instance();
    EXPECT_TRUE(saver->hasAutoSlot());
    EXPECT_FALSE(saver->hasSlots());
    WorldModel::instance()->loadModel(true);
    EXPECT_EQ(shell_->worldLoaded, 1);
    EXPECT_EQ(WorldModel::instance()->levels[0]["currentLevelId"].toInt(), 4);
    EXPECT_EQ(runLevel(4)->scenes[0]["currentSceneId"].toInt(), 2);
}

// Deleting the auto slot marks the in-memory entry "empty" and removes the "slotAuto" key from
// storage, while chapter slot 5 stays.
TEST_F(DataSaverTest, DeletingTheAutoSlotRemovesItFromStorageToo) {
    openSaves();
    runLevel(6);
    auto saver = DataSaver::instance();
    saver->setCurrentSlotNumber(5);
    saver->saveSlot();
    saver->saveAutoSlot();
    ASSERT_TRUE(saver->hasAutoSlot());

    saver->deleteAutoSlot();
    EXPECT_FALSE(saver->hasAutoSlot());
    EXPECT_EQ(saver->dataSaver->slotAuto()["type"].toString(), "empty");
    EXPECT_FALSE(stored().hasOwnProperty("slotAuto"));
    EXPECT_TRUE(stored().hasOwnProperty("slot5"));

    // The next start must not offer to continue the finished game; the chapter stays.
    restart();
    EXPECT_FALSE(DataSaver::instance()->hasAutoSlot());
    EXPECT_TRUE(DataSaver::instance()->hasSlot(5));

    // Deleting with nothing stored writes nothing.
    LogCapture log;
    // A second delete finds nothing stored and logs nothing, so no flush happens.
    DataSaver::instance()->deleteAutoSlot();
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
}

TEST_F(DataSaverTest, AFailedFlushIsReportedAndKeepsThePreviousSave) {
    openSaves();
    runLevel(1);
    auto saver = DataSaver::instance();
    saver->saveAutoSlot();
    const Value before = stored();
    watchStore();

    // The hook's return value is the errno for that step, and 0 lets the step go on; here only
    // writing the temporary file fails, with ENOSPC.
    SaveFile::setStepHook(
        [](SaveFile::Step step, const fs::path&) { return step == SaveFile::Step::WriteTemp ? ENOSPC : 0; });
    WorldModel::instance()->levels[0]["mapFound"] = 1;
    LogCapture log;
    // The failure does not throw: it logs a single "saveData error:" line containing "#2130",
    // dispatches dataSaveError, and leaves storage exactly as before.
    EXPECT_NO_THROW(saver->saveAutoSlot());
    const auto errors = linesStartingWith(log, "saveData error:");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("#2130"), std::string::npos);
    EXPECT_FALSE(log.contains("saveData FLUSHED!"));
    EXPECT_EQ(events_, (std::vector<std::string>{"dataSaveError"}));
    EXPECT_TRUE(stored().strictEquals(before));

    // The value stays in memory and reaches storage with the next flush that works.
    SaveFile::setStepHook(nullptr);
    saver->saveData("note", 1);
    EXPECT_EQ(stored()["slotAuto"]["levels"][0]["mapFound"].toInt(), 1);
    // Only the earlier error event is present: a flush that completes at once dispatches no
    // dataSaved, which comes only from the status handler tested below.
    EXPECT_EQ(events_.size(), 1u);  // a flush that completes at once sends nothing
}

TEST_F(DataSaverTest, AKillDuringAFlushLeavesThePreviousSaveReadable) {
    openSaves();
    runLevel(3)->scenes[0]["currentSceneId"] = 4;
    DataSaver::instance()->saveAutoSlot();

    // A throw at each of the three write steps must leave the auto slot with currentSceneId 4, not
    // the unsaved 7, and no temporary file after the restart.
    for (auto crashAt : {SaveFile::Step::WriteTemp, SaveFile::Step::SyncTemp, SaveFile::Step::Rename}) {
        SCOPED_TRACE(SaveFile::stepName(crashAt));
        // The model is fetched again each round because the restart and runLevel(3) at the end of
        // the previous round replaced the running level.
        auto model = std::dynamic_pointer_cast<TestLevelModel>(LevelLoader::instance()->content()->model);
        model->scenes[0]["currentSceneId"] = 7;
        SaveFile::setStepHook([crashAt](SaveFile::Step step, const fs::path&) -> int {
            if (step == crashAt) throw SimulatedCrash{};
            return 0;
        });
        EXPECT_THROW(DataSaver::instance()->saveAutoSlot(), SimulatedCrash);
        SaveFile::setStepHook(nullptr);

        restart();
        ASSERT_TRUE(DataSaver::instance()->hasAutoSlot());
        WorldModel::instance()->loadModel(true);
        EXPECT_EQ(runLevel(3)->scenes[0]["currentSceneId"].toInt(), 4);
        EXPECT_FALSE(fs::exists(SaveFile::tempPathFor(saveFile())));
    }
}

TEST_F(DataSaverTest, FlushStatusReportsDispatchTheOutcomeAndStopListening) {
    openSaves();
    watchStore();
    auto store = DataSaver::instance()->dataSaver;
    auto so = store->localSO;
    // Each flush status code maps to one outcome event: success to dataSaved, failure to
    // dataSaveError.
    const struct {
        const char* code;
        const char* event;
    } cases[] = {{SharedObject::FLUSH_SUCCESS, "dataSaved"}, {SharedObject::FLUSH_FAILED, "dataSaveError"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        events_.clear();
        // What a flush answered "pending" leaves behind; twice is still one listener.
        for (int i = 0; i < 2; ++i) {
            so->addEventListener(platform::NetStatusEvent::NET_STATUS,
                                 platform::listener(store.get(), &DataSaverSO::statusHandler));
        }
        LogCapture log;
        auto status = platform::NetStatusEvent::status(c.code);
        // Dispatching a status logs its code, sends the matching event, and unregisters
        // statusHandler, even though it was added twice.
        so->dispatchEvent(status);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.code});
        EXPECT_EQ(events_, std::vector<std::string>{c.event});
        EXPECT_FALSE(so->hasEventListener(platform::NetStatusEvent::NET_STATUS));
    }
}

// After init alone the slot table is empty. hasSlot(2) logs its own "!_slots" line, hasSlots logs
// nothing, and indexes -1 and 40 just return false.
TEST_F(DataSaverTest, SlotQueriesBeforeTheTableIsFilled) {
    DataSaver::instance()->init("verdigroveIOS", shell_);
    auto saver = DataSaver::instance();
    LogCapture log;
    EXPECT_FALSE(saver->hasSlot(2));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"hasSlot !_slots[index]2"});
    log.clear();
    EXPECT_FALSE(saver->hasSlots());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(saver->hasSlot(-1));
    EXPECT_FALSE(saver->hasSlot(40));
    EXPECT_EQ(saver->dataSaver->slots().size(), 0u);  // asking does not grow the table
}

// With only slot2 stored, hasSlots checks slots 0, 1 and 2 in order and stops at the first that is
// not "empty", so slots 3 and later are never queried.
TEST_F(DataSaverTest, HasSlotsStopsAtTheFirstChapterThatHoldsAGame) {
    preStore("slot2", Value::object({{"type", "regular"}, {"levels", Value::array()}}));
    openSaves();
    LogCapture log;
    EXPECT_TRUE(DataSaver::instance()->hasSlots());
    EXPECT_EQ(linesStartingWith(log, "hasSlot"),
              (std::vector<std::string>{"hasSlot _slots[index].type != empty0 / false",
                                        "hasSlot _slots[index].type != empty1 / false",
                                        "hasSlot _slots[index].type != empty2 / true"}));
}

// Forwarding before init throws TypeError, and init keeps a single instance. A later init without
// a shell keeps the shell already set.
TEST_F(DataSaverTest, FacadeInitKeepsItsShellAndResetClearsNothing) {
    auto saver = DataSaver::instance();
    EXPECT_THROW(saver->hasAutoSlot(), platform::TypeError);  // forwarding needs init
    saver->init("verdigroveIOS");
    EXPECT_EQ(DataSaver::instance(), saver);
    EXPECT_EQ(saver->rootApplication, nullptr);
    saver->init("verdigroveIOS", shell_);
    saver->init("verdigroveIOS");
    EXPECT_EQ(saver->rootApplication, shell_);
    saver->loadSettingsData();
    saver->returnSlots();
    runLevel(1);
    saver->saveAutoSlot();
    const Value before = stored();

    LogCapture log;
    // reset logs "DATASAVER RESET FAIL" and changes neither the slots in memory nor storage.
    saver->reset();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DATASAVER RESET FAIL"});
    EXPECT_TRUE(saver->hasAutoSlot());
    EXPECT_TRUE(stored().strictEquals(before));
    // Calling the handler directly hands the settings to the shell a second time.
    saver->settingsDataLoadedHandler();
    EXPECT_EQ(shell_->settingsLoaded, 2);
}

// loadSlot reads the current slot number, 4, and writes currentLevelId 5 straight into the world
// model without sending DATA_LOADED from the facade. Setting 0 and then 4 leaves 4 as the current
// number.
TEST_F(DataSaverTest, LoadSlotReadsTheCurrentChapterAndCallsTheWorldModelDirectly) {
    openSaves();
    runLevel(5);
    auto saver = DataSaver::instance();
    saver->setCurrentSlotNumber(4);
    saver->saveSlot();
    WorldModel::instance()->levels[0]["currentLevelId"] = 1;
    int facadeHeard = 0;
    saver->addEventListener(DataSaverEvent::DATA_LOADED, [&](platform::Event&) { ++facadeHeard; });
    saver->setCurrentSlotNumber(0);
    saver->setCurrentSlotNumber(4);
    saver->loadSlot();
    EXPECT_EQ(WorldModel::instance()->levels[0]["currentLevelId"].toInt(), 5);
    EXPECT_EQ(facadeHeard, 0);
    EXPECT_EQ(saver->currentSlotNumber(), 4);
}

TEST_F(DataSaverTest, ErrorsOfTheStoreReachTheCallerOrAreLogged) {
    // The slot table cannot be read before the store is opened: logged, start-up goes on.
    {
        // A store that was never opened cannot read its slot table: returnSlots logs three ERROR
        // lines and does not throw.
        auto store = std::make_shared<DataSaverSO>();
        LogCapture log;
        EXPECT_NO_THROW(store->returnSlots());
        ASSERT_EQ(log.lines().size(), 3u);
        EXPECT_EQ(log.lines()[0], "ERROR DataSaver returnSlots. bad file permissions?");
        EXPECT_EQ(log.lines()[1].rfind("ERROR :TypeError: Error #1009", 0), 0u);
        EXPECT_EQ(log.lines()[2], "ERROR :TypeError");
    }
    openSaves();
    auto saver = DataSaver::instance();
    // No running level to save.
    EXPECT_THROW(saver->saveAutoSlot(), platform::TypeError);
    EXPECT_FALSE(fs::exists(saveFile()));
    // A chapter number outside the eight slots.
    runLevel(1);
    // Slot numbers -1 and 8 throw RangeError for both saving and loading, and still no file is
    // written.
    for (int n : {-1, 8}) {
        saver->setCurrentSlotNumber(n);
        EXPECT_THROW(saver->saveSlot(), platform::RangeError);
        EXPECT_THROW(saver->loadSlot(), platform::RangeError);
    }
    EXPECT_FALSE(fs::exists(saveFile()));
    // Without a shell the settings load cannot hand over.
    DataSaver::instance()->rootApplication.reset();
    EXPECT_THROW(saver->loadSettingsData(), platform::TypeError);
}

// Settings stored as a number, a boolean or a string are logged as malformed with their JSON and
// replaced in memory by fresh defaults (fullscreen "off"). Storage keeps the bad value even after
// a flush.
TEST_F(DataSaverTest, SettingsThatAreNoRecordAreReportedAndReplacedInMemory) {
    for (const Value& bad : {Value(5), Value(false), Value("on")}) {
        SCOPED_TRACE(bad.toJson());
        dropEverything();
        preStore("settings", bad);
        LogCapture log;
        openSaves();
        EXPECT_TRUE(log.contains("loadSettingsData ignored malformed settings:" + bad.toJson()));
        EXPECT_TRUE(log.contains("loadSettingsData create"));
        EXPECT_EQ(DataSaver::instance()->settingsData()["fullscreen"].toString(), "off");
        DataSaver::instance()->saveData("note", 1);
        EXPECT_TRUE(stored()["settings"].strictEquals(bad));  // kept as it was
    }
    // One settings hand-over for each of the three openSaves calls.
    EXPECT_EQ(shell_->settingsLoaded, 3);
}

// A save file that is not valid JSON gives a start with no auto slot and no chapters, and the file
// is kept as "verdigroveIOS.json.corrupt-1".
TEST_F(DataSaverTest, AnUnreadableSaveFileStartsEmptyAndIsKeptAside) {
    {
        std::ofstream out(saveFile());
        out << "{ not json";
    }
    LogCapture log;
    openSaves();
    EXPECT_FALSE(DataSaver::instance()->hasAutoSlot());
    EXPECT_FALSE(DataSaver::instance()->hasSlots());
    EXPECT_TRUE(fs::exists(dir_ / "verdigroveIOS.json.corrupt-1"));
    // Settings still reach the shell once, despite the unreadable file.
    EXPECT_EQ(shell_->settingsLoaded, 1);
}

}  // namespace
}  // namespace verdigrove::core::testing::saves
