/*
 * Plays the caterpillars' concert. Seven instrument loops start together, muted, on entry; each
 * tap on an instrument flips it, starting or stopping its clips and fading its channel up or down.
 * The instrument table ties each index to a caterpillar, clip paths, a loop and a channel; _on
 * holds the on/off state by the same index, and arm maps the index to its handler. When all seven
 * are on, the timeline plays on once to the triangle, whose tap ends the concert; animationEnd
 * then returns to scene 24.
 */
#include "verdigrove/level02/scenes/Level02Scene27.h"

#include <algorithm>

#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::cat;

namespace {

constexpr const char* QUIET_BED = "scene27podklad_kdyz_se_nic_nedeje";
constexpr int QUIET_CHANNEL = 4;
// The loop count passed to every long-running loop and bed here.
constexpr int LONG_LOOPS = 1000000;

}  // namespace

// Built once, on the first call. Indices 0 to 2 belong to housenka1 and 3 to 6 to housenka2; each
// instrument has its own channel, 8 to 14.
const std::array<Level02Scene27::Instrument, 7>& Level02Scene27::instruments() {
    static const std::array<Instrument, 7> table{{
        {"bubon", "housenka1", {"bubon"}, "27bubinky_vpravo", 8},
        {"kytara", "housenka1", {"kytara", "kytara.kytara", "kytara.ruka"}, "27kytara_vpravo", 9},
        {"pistala", "housenka1", {"pistala.pistala"}, "27trumpetka_vpravo", 10},
        {"dudy", "housenka2", {"dudy", "dudy.tr1", "dudy.tr2", "dudy.tr3"}, "27dudy_vlevo", 11},
        {"harmonika", "housenka2", {"harmonika", "harmonika.harmonika"}, "27harmonicka_vlevo", 12},
        {"kule", "housenka2", {"kule", "kule.kulnik"}, "27jojo_vlevo", 13},
        {"pusa", "housenka2", {"pusa"}, "27zpev_vlevo", 14},
    }};
    return table;
}

// Linear lookup by name; an unknown name reads as not playing.
bool Level02Scene27::playing(const std::string& instrument) const {
    const auto& table = instruments();
    for (size_t i = 0; i < table.size(); ++i)
        if (instrument == table[i].name) return _on[i];
    return false;
}

void Level02Scene27::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    sceneRecord(27)["visited"] = true;
    auto manager = sounds();
    manager->setLoopedMusic(false);
    disableMouse(clip<platform::Sprite>("foreground"));
    core::CardAward::takeBack("housenky");
    movie().play();
    // All loops start together and are then muted together, so a toggle only changes volume and
    // every instrument stays in time with the others.
    for (const auto& instrument : instruments())
        manager->playMusic(instrument.loop, instrument.channel, LONG_LOOPS, 0);
    for (const auto& instrument : instruments())
        manager->setVolume(instrument.channel, 0);
    // The quiet bed plays on channel 4 while nothing happens; the nature bed plays on channel 15.
    manager->fadeInSound(3, QUIET_BED, QUIET_CHANNEL, LONG_LOOPS, false, 1);
    manager->fadeInSound(3, "27podklad_priroda", 15, LONG_LOOPS, false, 1);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene27::partyFrameHandler);
}

void Level02Scene27::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("r1")) {
            movie().stop();
            aClick("button", &Level02Scene27::buttonHandler);
        } else if (atLabel("triangl")) {
            awardCard("housenky");
            movie().stop();
            aClick("dvaTriangl", &Level02Scene27::dvaHandler);
        } else if (atLabel("animationEnd")) {
            levelAs()->changeScene(24);
            // Returns at once, so the shared handler does not run after the scene change.
            return;
        } else if (atLabel("prichod")) {
            manager->playSound("_prichod", 5);
        } else if (atLabel("zmizeni")) {
            manager->playSound("_zmizeni", 5);
        } else if (atLabel("koncertStart")) {
            manager->playSound("27juchu_hudebnici", 18);
            // The first caterpillar's three instruments become tappable here. The second
            // caterpillar's four wait for its own label, where the movie stops until all seven are
            // on.
            stopCaterpillar("housenka1", {0, 1, 2});
        } else if (atLabel("housenka2")) {
            movie().stop();
            stopCaterpillar("housenka2", {6, 3, 4, 5});
        } else if (atLabel("zazipuji")) {
            manager->playSound("scene27zazipuji_se", 6);
        }
    }
    sceneFrameHandler(&event);
}

// Every clip is stopped before any instrument is armed: the caterpillar, each instrument's clip
// under it, and each listed part. For example, kytara stops housenka1.kytara,
// housenka1.kytara.kytara and housenka1.kytara.ruka.
void Level02Scene27::stopCaterpillar(const char* caterpillar, std::initializer_list<size_t> armed) {
    clip(caterpillar)->stop();
    for (size_t index : armed) {
        clip(cat(caterpillar, ".", instruments()[index].name))->stop();
        for (const char* part : instruments()[index].clips)
            if (part) clip(cat(caterpillar, ".", part))->stop();
    }
    for (size_t index : armed)
        arm(index);
}

void Level02Scene27::arm(size_t index) {
    using Handler = void (Level02Scene27::*)();
    // In the table's order, so index 3 arms dudyHandler on the clip named dudy.
    static constexpr Handler handlers[] = {&Level02Scene27::bubonHandler,     &Level02Scene27::kytaraHandler,
                                           &Level02Scene27::pistalaHandler,   &Level02Scene27::dudyHandler,
                                           &Level02Scene27::harmonikaHandler, &Level02Scene27::kuleHandler,
                                           &Level02Scene27::pusaHandler};
    aClick(instruments()[index].name, handlers[index]);
}

void Level02Scene27::buttonHandler() {
    rClick("button", &Level02Scene27::buttonHandler);
    movie().play();
    auto manager = sounds();
    manager->fadeOutMusic(3, QUIET_CHANNEL, true);
    manager->playSound("scene27chysta_se_koncert", 3);
    // After the delay, the concert-start sound on channel 3 fades and the quiet bed returns on
    // channel 4.
    delayedCall(9, &Level02Scene27::quietBedBack);
}

void Level02Scene27::quietBedBack() {
    auto manager = sounds();
    manager->fadeOutMusic(2, 3, true);
    manager->fadeInSound(3, QUIET_BED, QUIET_CHANNEL, 10000, false, 1);
}

void Level02Scene27::toggle(size_t index) {
    const auto& instrument = instruments()[index];
    const bool on = !_on[index];
    // Null entries in the part list are skipped.
    for (const char* part : instrument.clips) {
        if (!part) continue;
        auto target = clip(cat(instrument.caterpillar, ".", part));
        if (on) {
            target->play();
        } else {
            target->stop();
        }
    }
    _on[index] = on;
    // The loop keeps running silently, so it is in step when switched on again.
    sounds()->fadeTo(0.5, instrument.channel, on ? 1 : 0, 0);
    checkAll();
}

void Level02Scene27::checkAll() {
    // Every toggle fades out the quiet bed on channel 4.
    sounds()->fadeOutMusic(3, QUIET_CHANNEL, true);
    const bool all = std::all_of(_on.begin(), _on.end(), [](bool on) { return on; });
    // _allDone latches, so the timeline is set playing only the first time all seven are on;
    // switching one off and on again does not restart it.
    if (all && !_allDone) {
        _allDone = true;
        movie().play();
    }
    // A caterpillar's own clip plays again once its whole group is on; turning one instrument off
    // does not stop it here.
    if (_on[0] && _on[1] && _on[2]) clip("housenka1")->play();
    if (_on[3] && _on[4] && _on[5] && _on[6]) clip("housenka2")->play();
}

// Works for one tap only. Every instrument channel fades, and the timeline jumps to concert-final.
void Level02Scene27::dvaHandler() {
    auto manager = sounds();
    manager->playSound("triangl", 6);
    manager->playSound("27skonci_koncert", 3);
    for (const auto& instrument : instruments())
        manager->fadeOutMusic(0.5, instrument.channel, true);
    rClick("dvaTriangl", &Level02Scene27::dvaHandler);
    movie().gotoAndPlay(labelFrame("concert-final"));
}

void Level02Scene27::removeListeners() {
    LevelScene::removeListeners();
    rClick("button", &Level02Scene27::buttonHandler);
    rClick("dvaTriangl", &Level02Scene27::dvaHandler);
    // Instrument taps are removed by name with an empty callback and the third argument true,
    // unlike the other removals, which name their handler.
    for (const char* name : {"pusa", "dudy", "harmonika", "kule", "bubon", "kytara", "pistala"})
        rClick(name, platform::Callback(), true);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene27::partyFrameHandler);
    auto manager = sounds();
    for (int channel : {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level02::scenes
