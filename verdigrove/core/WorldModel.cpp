/*
 * Holds one shared world model: `levels` is a list of RECORD_COUNT records, where record 0 holds
 * global state (current level, save name, one counter per card key) and each later record starts
 * as {visited: false}. saveModel snapshots the records into `savedLevels`. loadModel asks
 * DataSaver for a slot, and dataLoadedHandler receives it once, checks it with SlotCheck and
 * merges the stored records key by key into the live ones. It then tells `rootApplication`; a
 * damaged slot goes through refuseSlot instead, leaving `levels` untouched.
 */
#include "verdigrove/core/WorldModel.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/SlotCheck.h"
#include "verdigrove/core/events/DataSaverEvent.h"

namespace verdigrove::core {

using events::DataSaverEvent;
using pellvar::utils::Console;
using platform::cat;
using platform::Value;

// Created on the first instance() call and dropped by resetInstance(); null until then.
std::shared_ptr<WorldModel> WorldModel::_instance;

namespace {

// Every log line of this model goes to the shared Console, one write per line.
void worldLog(const std::string& line) {
    Console::getInstance()->write(line);
}

}  // namespace

// The order of these keys decides the card numbers resetAllCards hands out, so inserting a key
// renumbers every card after it.
const std::array<std::string_view, WorldModel::CARD_KEY_COUNT>& WorldModel::cardKeys() {
    static constexpr std::array<std::string_view, CARD_KEY_COUNT> keys = {"vtak",        "hrusky",
                                                                          "jepice",      "makovice",
                                                                          "ulita",       "jezek",
                                                                          "pavouk",      "cerv",
                                                                          "mura",        "soukac",
                                                                          "vetvicka",    "tresnak",
                                                                          "tresnak2",    "tresnak3",
                                                                          "tresnak5",    "datlovec",
                                                                          "orchestrion", "hopik",
                                                                          "dzin",        "parazit",
                                                                          "zlo",         "zloun",
                                                                          "tykvovec",    "bunky",
                                                                          "houby",       "housenky",
                                                                          "jesterka",    "kaktusak",
                                                                          "kolotoc",     "mesic",
                                                                          "nosal",       "santa",
                                                                          "sberac",      "snek",
                                                                          "sova",        "strasidylko",
                                                                          "strasilka",   "vcela",
                                                                          "brouk",       "hrusak",
                                                                          "kastany",     "komar",
                                                                          "krab",        "mrtvola",
                                                                          "ovce",        "pavoukUstrihnuti",
                                                                          "pavoukVisi",  "pidalka",
                                                                          "prasnitec",   "rakInv",
                                                                          "rybar",       "skakavec",
                                                                          "snekHru",     "svetlonosi",
                                                                          "trampolin",   "vysatec",
                                                                          "zaby",        "zloVelke",
                                                                          "zrout",       "cap",
                                                                          "doplnovac",   "frankenstein",
                                                                          "hrac",        "jedlik",
                                                                          "knez",        "krabice",
                                                                          "kure",        "larva",
                                                                          "mesto",       "modla",
                                                                          "mravenec",    "muraL4",
                                                                          "opilci",      "saman",
                                                                          "sberatel",    "skritci",
                                                                          "slepice",     "snehulak",
                                                                          "snekKour",    "spac",
                                                                          "tucnak",      "ulBonsai",
                                                                          "zabaKour",    "zahradnik",
                                                                          "zloBoss",     "kukacka",
                                                                          "vrtulnik",    "artefakty",
                                                                          "bojka",       "brouci",
                                                                          "burak",       "cervpac",
                                                                          "chameleon",   "citron",
                                                                          "delostrelec", "divadlo",
                                                                          "dravec",      "fazolek",
                                                                          "hlavoun",     "hopsaci",
                                                                          "hrouda",      "jazylka",
                                                                          "krava",       "krotitel",
                                                                          "kyklop",      "lampa",
                                                                          "meduza",      "malinovec",
                                                                          "nosal5",      "oresnik",
                                                                          "plostice",    "ponorka",
                                                                          "pychlavci",   "slahouny",
                                                                          "srnovec",     "strazce",
                                                                          "vesmir",      "zarivka",
                                                                          "zelvak",      "zlo05",
                                                                          "zouzele",     "chlupatice6",
                                                                          "had6",        "hadak6",
                                                                          "krab6",       "strazce6"};
    return keys;
}

// These three keys are flags, not numbered cards: resetAllCards sets them to 1 without advancing
// the card counter.
bool WorldModel::isCardFlag(std::string_view key) {
    return key == "tresnak2" || key == "tresnak3" || key == "tresnak5";
}

// Only code that can make a SingletonLock constructs the model. Calling reset here means `levels`
// holds RECORD_COUNT records from the start.
WorldModel::WorldModel(SingletonLock) {
    reset();
}

// Later calls return the same model until resetInstance(); holders of an earlier pointer keep the
// old one alive after a reset.
std::shared_ptr<WorldModel> WorldModel::instance() {
    if (!_instance) _instance = std::make_shared<WorldModel>(SingletonLock{});
    return _instance;
}

void WorldModel::resetInstance() {
    _instance.reset();
}

// Defaults for record 0: level 1, no save name, nothing found or highlighted, and every card key
// set to 0.
Value WorldModel::globalRecord() const {
    Value record = Value::object();
    record["currentLevelId"] = 1;
    record["saveName"] = "";
    record["mapFound"] = 0;
    record["highlight"] = 0;
    record["lastCard"] = "";
    record["cardIndex"] = 0;
    for (std::string_view key : cardKeys())
        record[key] = 0;
    return record;
}

// `levels` only grows here, never shrinks. The first RECORD_COUNT records are replaced whole, so
// any keys a load or a level added to them are dropped.
void WorldModel::reset() {
    if (levels.size() < RECORD_COUNT) levels.resize(RECORD_COUNT);
    levels[0] = globalRecord();
    for (size_t i = 1; i < RECORD_COUNT; ++i)
        levels[i] = Value::object({{"visited", false}});
}

// Numbers every non-flag key in cardKeys order. Trace: vtak 1, hrusky 2, and so on up to tresnak
// 12; tresnak2, tresnak3 and tresnak5 get 1 each; datlovec then gets 13. cardIndex ends as the
// count of non-flag keys.
void WorldModel::resetAllCards() {
    reset();
    Value& record = levels[0];
    record["highlight"] = 2;
    record["lastCard"] = "vtak";
    int number = 0;
    for (std::string_view key : cardKeys()) {
        record[key] = isCardFlag(key) ? 1 : ++number;
    }
    record["cardIndex"] = number;
}

Value WorldModel::copyData(const Value& data) const {
    // A Value copy is already a deep copy of plain data: nothing of the source is shared.
    return Value(data);
}

// Rebuilds `savedLevels` from scratch with one fresh object per record, member by member, so later
// changes to `levels` do not reach the snapshot.
void WorldModel::saveModel(const std::shared_ptr<Level>& level, bool image) {
    savedLevels.clear();
    for (const Value& record : levels) {
        Value copy = Value::object();
        for (const auto& [key, value] : record.members())
            copy[key] = copyData(value);
        savedLevels.push_back(std::move(copy));
    }
}

// Works in place: each member of each live record is replaced by its own copy, and `savedLevels`
// is left as it was.
void WorldModel::saveModelSerial() {
    for (Value& record : levels) {
        for (const std::string& key : record.keys())
            record[key] = copyData(record[key]);
    }
}

// The listener is added before the load starts, so an event dispatched while loadSlot or
// loadAutoSlot is still running reaches the handler. The slot kind is kept for refuseSlot.
void WorldModel::loadModel(bool autoSlot) {
    auto saver = DataSaver::instance();
    saver->addEventListener(DataSaverEvent::DATA_LOADED,
                            platform::listener(this, &WorldModel::dataLoadedHandler));
    loadingAutoSlot_ = autoSlot;
    if (autoSlot) {
        saver->loadAutoSlot();
    } else {
        saver->loadSlot();
    }
}

// Takes off the listener loadModel added before doing anything else, so one loadModel call is
// answered once.
void WorldModel::dataLoadedHandler(DataSaverEvent& event) {
    DataSaver::instance()->removeEventListener(DataSaverEvent::DATA_LOADED,
                                               platform::listener(this, &WorldModel::dataLoadedHandler));
    const Value& data = event.data();
    const Value& version = data["version"];
    // A slot without a version is recorded as the text "null"; otherwise the version is kept as
    // text, e.g. 3 becomes "3".
    dataVersion = version.isUndefined() ? Value("null") : Value(version.toString());
    worldLog(cat("dataLoadedHandler:", data));
    // Any non-empty problem text from SlotCheck rejects the whole slot before any record is
    // merged.
    if (const auto problem = SlotCheck::problem(data); !problem.empty()) {
        refuseSlot(data, problem);
        return;
    }
    const Value& stored = data["levels"];
    const size_t n = stored.size();
    worldLog(cat("dataLoadedHandler levelsLength:", n));
    // Merges key by key: a stored member overwrites or adds to the live record, and a live key the
    // slot lacks (such as a default from reset) stays. If the slot has fewer records than
    // RECORD_COUNT, the rest are left as they were.
    for (size_t i = 0; i < n; ++i) {
        // A record past the six levels has no level to go to; copying it would grow the model.
        if (i >= RECORD_COUNT) {
            worldLog(cat("dataLoadedHandler level record out of range:", i));
            continue;
        }
        for (const auto& [key, value] : stored[i].members())
            levels[i][key] = copyData(value);
    }
    // This check only logs. A missing id fails isNumber; a value such as 2.5 passes the range test
    // but differs from its integer part. In both cases the merged value is kept and loading goes
    // on.
    const Value& levelId = levels[0].get("currentLevelId");
    if (!levelId.isNumber() || levelId.toNumber() < 1 || levelId.toNumber() > LEVEL_COUNT ||
        levelId.toNumber() != levelId.toInt()) {
        worldLog(cat("dataLoadedHandler currentLevelId out of range:", levelId));
    }
    // The application hears of the load only after the merge; with no rootApplication set, nobody
    // is told.
    if (rootApplication) rootApplication->worldModelLoadedHandler();
}

// Builds one reason text, e.g. "dataLoadedHandler damaged slot: <problem> (<slot>)", which goes
// either to the scene loader or to the log.
void WorldModel::refuseSlot(const Value& slot, const std::string& problem) {
    const auto reason = cat("dataLoadedHandler damaged slot: ", problem, " (", slot, ")");
    // Only an auto slot is set aside here; a slot the player picked is not touched.
    if (loadingAutoSlot_) DataSaver::instance()->setAsideAutoSlot();
    // The same way back as for a scene that cannot be shown; the other saves stay as they are.
    auto loader = LevelLoader::instance();
    // With a scene loader running, it reports the failure; otherwise the reason is logged and the
    // application, if set, returns to the menu.
    if (loader->verdigroveLoader) {
        loader->verdigroveLoader->failScene(reason);
    } else {
        worldLog(reason);
        if (rootApplication) rootApplication->backToMenu();
    }
}

// Clears the console first, so the dump starts on an empty console. A level index outside
// `levels`, or a record whose "scenes" is not a list, prints only the heading line.
void WorldModel::debugModel(int level) {
    auto console = Console::getInstance();
    console->clear();
    worldLog("debugWorldModel");
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return;
    const Value& scenes = levels[static_cast<size_t>(level)].get("scenes");
    if (!scenes.isArray()) return;
    for (size_t i = 0; i < scenes.size(); ++i) {
        // Each line reads "scenes[i][key]" followed directly by the value, with no separator in
        // between.
        for (const auto& [key, value] : scenes[i].members())
            worldLog(cat("scenes[", i, "][", key, "]", value));
    }
}

}  // namespace verdigrove::core
