/*
 * Lists level 1's sound files and keeps its background beds running. `levelSounds` builds one list
 * per sound index: 0 for the level and 1 to 11 for the scenes. `init` connects the shared
 * singleton to the current level model and starts the loader once per `destroy`. After that,
 * `loopMusic` and the per-frame handler alternate the nature bed between channels 0 and 1. The
 * music bed on channel 2 starts only while record 6 still lacks a feather. `destroy` stops the
 * frame counting and releases the singleton.
 */
#include "verdigrove/level01/Level01SoundManager.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level01 {

using pellvar::utils::Console;
using platform::cat;

namespace {

// Every log line of the manager goes through the shared console instance.
void soundManagerLog(const std::string& line) {
    Console::getInstance()->write(line);
}

// Channels 0 and 1 take turns carrying the nature bed; channel 2 carries the music bed.
constexpr int NATURE_A = 0;
constexpr int NATURE_B = 1;
constexpr int MUSIC = 2;
constexpr const char* NATURE_BED = "PRIRODA_PODKLAD";
constexpr const char* MUSIC_BED = "UNIVERSAL_PODKLAD";
constexpr double NATURE_VOLUME = 1.7;
constexpr double MUSIC_VOLUME = 2.4;
// Loop counts handed to `fadeInMusic`, large enough that a bed keeps going until it is faded out.
constexpr int NATURE_LOOPS = 10000;
constexpr int MUSIC_LOOPS = 1000000;

using SoundList = core::SoundManager::SoundList;

// A file in the level's folder played under its own name.
core::SoundManager::PathEntry own(const char* name) {
    return {name, name};
}
// A file in the level's folder played under another name.
core::SoundManager::PathEntry named(const char* file, const char* name) {
    return {file, name};
}
// A shared file of the core folder.
core::SoundManager::PathEntry core(const char* name) {
    return {name, name, "core"};
}

// Index 0 holds sounds usable in any scene of the level; index N holds scene N's sounds. `named`
// entries play under a name other than the file's, which is what `playSound` callers must use (for
// example "ulita_pohne" for file 04ulita_pohne).
std::map<int, SoundList> levelSounds() {
    std::map<int, SoundList> paths;
    paths[0] = {own("UNIVERSAL_PODKLAD"),
                own("PRIRODA_PODKLAD"),
                core("cmelak1"),
                core("cmelak2"),
                core("juchu"),
                core("sipka"),
                core("chozeni"),
                core("juchu2"),
                core("juuu"),
                core("juchu3"),
                core("prekvapeni"),
                own("skujek_pirko"),
                own("skujek_hopsnou"),
                named("09vetev_cinkani", "scene09vetev_cinkani"),
                named("09vetev_loop_vetvicka", "scene09vetev_loop_vetvicka"),
                own("skujek_hrusky"),
                own("skujek_brambora")};
    paths[1] = {own("01a01"),
                own("01a02"),
                own("01a03"),
                own("01a04"),
                own("01a05"),
                own("01a06"),
                own("01a07"),
                own("01a08"),
                named("01PODKLAD", "scene01PODKLAD"),
                named("01ROZSVICENI", "scene01ROZSVICENI"),
                named("01sen", "scene01sen"),
                own("01hvezdu_vlevo"),
                own("01hvezdu_vpravo"),
                own("01mesic_vlevo"),
                own("Intro-B-dozvuk")};
    // An empty list keeps index 2 present, so indices 0 to 11 all exist for scene 2, which has no
    // sounds.
    paths[2] = {};
    paths[3] = {own("03chytneme_pirko"), named("03oslava1", "scene03oslava_najiti_pirka_1")};
    paths[4] = {named("04oslava2", "scene04oslava_najiti_pirka_2"),
                named("04houba", "scene04houba"),
                named("04lampion", "scene04lampion"),
                named("04tykev", "scene04tykev"),
                named("04pirko", "scene04pirko"),
                named("04vetvicka", "scene04vetvicka"),
                named("04zatroubeni", "scene04zatroubeni"),
                named("04ulita_vystrceni_nozicek", "ulita_vystrceni_nozicek"),
                named("04ulita_pohne", "ulita_pohne"),
                named("04ulita_odejde", "ulita_odejde"),
                own("04pirko_do_dutiny")};
    paths[5] = {named("051vcela", "scene051vcela"), named("052vcela", "scene052vcela"),
                named("053vcela", "scene053vcela"), named("05vyleti_pirko", "scene05vyleti_pirko")};
    paths[6] = {named("06prilet_brambory", "scene06prilet_brambory"),
                named("06pokus_bum", "scene06pokus_bum"),
                named("06pokus_kamaradi", "scene06pokus_kamaradi_nadskoci"),
                own("06brambora3"),
                own("06brambora2"),
                own("06brambora1"),
                named("06brambora_odlet", "scene06brambora_odlet"),
                own("FINALE"),
                named("06pokus_odletet", "scene06pokus_odletet"),
                own("06narazi"),
                own("06potrebuje"),
                own("06dostane_tri_pirka")};
    paths[7] = {named("07makovice", "scene07makovice"), own("07makovice_zacne_sypat")};
    paths[8] = {named("08utrhne_listek", "scene08utrhne_listek"),
                named("08zblajzne_listek", "scene08zblajzne_listek"),
                named("08spadne", "scene08spadne"),
                named("08pohyb", "scene08pohyb"),
                named("08jezek1", "jezek1"),
                named("08jezek2", "jezek2"),
                named("08jezek3", "jezek3"),
                named("08jezek4", "jezek4"),
                named("08jezek5", "jezek5"),
                named("08jezek6", "jezek6"),
                named("08jezek7", "jezek7"),
                named("08jezek8", "jezek8"),
                own("08obri_narazi")};
    paths[9] = {named("09jepice_hlasy", "scene09jepice_hlasy"),
                named("09jepice_plna_verze", "scene09jepice_plna_verze"), own("09muska_poletuje"),
                own("09vylihnuti_musky"), own("09vyleti_jepice_nahore")};
    paths[10] = {own("10pavoucek_se_utrhne"),
                 own("10pavoucek_se_vrati"),
                 own("10pavoucek_vyleze"),
                 own("10pavoucek_zatahneme"),
                 named("10pavouk_3klik_praskneme", "pavouk_3klik_praskneme"),
                 named("10pavouk_poletuje", "pavouk_poletuje"),
                 named("10pavouk_susteni_listu1", "pavouk_susteni_listu1"),
                 named("10pavouk_susteni_listu2", "pavouk_susteni_listu2")};
    paths[11] = {named("11prichod1", "scene11prichod1"),
                 named("11houba", "scene11houba"),
                 named("11oslava3", "scene11oslava_najiti_pirka_3"),
                 named("11lampion", "scene11lampion"),
                 named("11tykev", "scene11tykev"),
                 named("11vetvicka", "scene11vetvicka"),
                 named("11pirko", "scene11pirko"),
                 named("11zastekani_m2", "scene11zastekani_mala_hruska2"),
                 named("11zastekani_v", "scene11zastekani_velka_hruska"),
                 named("11prichod2", "scene11prichod2"),
                 own("11vetev_druhy_pokus"),
                 own("11narazi")};
    return paths;
}

}  // namespace

Level01SoundManager::Level01SoundManager() {
    lastPodkladChannel = 0;
    podkladCounter = 0;
    // These folders and the extension go with the entries' file names; `core(...)` entries point
    // at the shared core folder.
    prefixCore = "data/sound/core/";
    prefixSounds = "data/sound/01/";
    extension = ".mp3";
    paths = levelSounds();
}

Level01SoundManager::~Level01SoundManager() = default;

std::shared_ptr<Level01SoundManager> Level01SoundManager::instance() {
    // Created on the first call; every later call returns the same manager until `destroy` or
    // `resetInstance` drops it.
    if (!_instance) _instance = std::make_shared<Level01SoundManager>();
    return _instance;
}

void Level01SoundManager::resetInstance() {
    // `destroy` also clears `_instance` when it is this manager; the reset here covers the case
    // where it is not.
    if (_instance) _instance->destroy();
    _instance = nullptr;
}

void Level01SoundManager::init(const std::shared_ptr<core::LevelModel>& levelModel) {
    // A null model keeps whichever model an earlier `init` set.
    if (levelModel) model = levelModel;
    // Both nature channels get the same length on every start. The frame handler needs these two
    // entries before it runs.
    podkladLengths = {PODKLAD_LENGTH, PODKLAD_LENGTH};
    resetVariables();
    // The loader starts only on the first `init` after construction or `destroy`. Both clear
    // `_inited`, so a later level start reuses sounds that are already loaded.
    if (!_inited) {
        _inited = true;
        sounds.clear();
        initLoader();
    }
}

void Level01SoundManager::resetVariables() {
    SoundManager::resetVariables();
    // Cleared on every start, so a celebration cut short by leaving the level does not keep the
    // scenes' music hooks blocked.
    oslavaMusic = false;
}

void Level01SoundManager::cacheSounds(int index) {
    SoundManager::cacheSounds(index);
}

// Nothing extra is done when loading finishes.
void Level01SoundManager::allLoadedHandler() {}

void Level01SoundManager::destroy() {
    // The same member listener that `loopMusic` adds is removed, so no bed crossfade fires after
    // the level is gone.
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &Level01SoundManager::enterFrameHandler));
    _inited = false;
    sounds.clear();
    podkladCounter = 0;
    if (_instance.get() == this) _instance = nullptr;
}

bool Level01SoundManager::allFeathersFound() const {
    // Needs a model from `init`, since record 6 is read through it.
    const auto& record = platform::deref(model, "Level01SoundManager model").scenes.at(6);
    return record["pirko01Found"].toBoolean() && record["pirko02Found"].toBoolean() &&
           record["pirko03Found"].toBoolean();
}

void Level01SoundManager::startMusicBed() {
    fadeInMusic(5, MUSIC_BED, MUSIC, MUSIC_LOOPS, false, 0, MUSIC_VOLUME);
}

// Stored before either branch, because `loopMusic` checks `_loopedMusic`.
void Level01SoundManager::setLoopedMusic(bool value) {
    _loopedMusic = value;
    soundManagerLog(cat("_loopedMusic:", value));
    if (value) {
        // Restarting the counter gives the new bed a full length before the next timed crossfade.
        podkladCounter = 0;
        loopMusic(true);
    } else {
        // Only the nature channels fade out; the music bed on channel 2 keeps playing.
        fadeOutMusic(5, NATURE_A, true);
        fadeOutMusic(5, NATURE_B, true);
    }
}

// Example of the timed case: with `lastPodkladChannel` 0, `from` is 0 and the new bed fades in on
// channel 1 while channel 0 fades out. The next call goes from 1 back to 0. Starting the new copy
// before fading out the old one makes the beds overlap instead of leaving a gap.
void Level01SoundManager::loopMusic(bool isAuto) {
    if (isAuto && _loopedMusic) {
        soundManagerLog("auto && _loopedMusic");
        const int from = lastPodkladChannel == 1 ? NATURE_B : NATURE_A;
        lastPodkladChannel = from == NATURE_B ? NATURE_A : NATURE_B;
        fadeInMusic(5, NATURE_BED, lastPodkladChannel, NATURE_LOOPS, false, 0, NATURE_VOLUME);
        fadeOutMusic(8, from, true);
        if (hasChannel(MUSIC)) {
            // A bed that the idle timer has faded to silence stays silent.
            if (!hasChannelVolume(MUSIC, 0) && !allFeathersFound()) fadeTo(5, MUSIC, MUSIC_VOLUME, 0);
        } else if (!allFeathersFound()) {
            startMusicBed();
        }
    } else if (!hasChannel(NATURE_A) && !hasChannel(NATURE_B) && _loopedMusic) {
        lastPodkladChannel = NATURE_A;
        fadeInMusic(5, NATURE_BED, NATURE_A, NATURE_LOOPS, false, 0, NATURE_VOLUME);
        if (!hasChannel(MUSIC) && !allFeathersFound()) startMusicBed();
    }
    // The check keeps a second frame handler from being added, which would count each frame twice
    // and halve the crossfade interval.
    if (!hasEventListener(platform::Event::ENTER_FRAME)) {
        addEventListener(platform::Event::ENTER_FRAME,
                         platform::listener(this, &Level01SoundManager::enterFrameHandler));
    }
}

void Level01SoundManager::enterFrameHandler(platform::Event&) {
    // The counter advances only while looping is on; with looping off it holds its value.
    if (_loopedMusic) ++podkladCounter;
    const auto channel = static_cast<size_t>(lastPodkladChannel);
    // Until `init` has filled `podkladLengths`, any channel index fails this check and throws.
    if (channel >= podkladLengths.size()) {
        throw platform::RangeError(
            cat("Level01SoundManager: no bed length for channel ", lastPodkladChannel));
    }
    // With a length of 1500 and an overlap of 125, the threshold is 1375, so the crossfade starts
    // on the 1376th counted frame.
    if (podkladCounter > podkladLengths[channel] - PODKLAD_OVERLAP) {
        soundManagerLog(cat("podkladCounter lastPodkladChannel not auto:", lastPodkladChannel));
        podkladCounter = 0;
        loopMusic(true);
    }
}

}  // namespace verdigrove::level01
