/*
 * Runs scene 24: the four small crabs, the big crab's two run-outs and the fisherman's catch.
 * Entry resets the whistle flags, creates one crab entity per clip (skipping "rak02" once it is
 * taken), and then picks one opening: the rod catch, the second run-out, or a plain arrival. The
 * frame handler ticks the crabs and, at the end labels, writes `krabState` or `rak02Taken` before
 * changing scene. piskHandler starts the first run-out, and the gotoFrameStop override keeps a
 * walk's end from interrupting it.
 */
#include "verdigrove/level03/scenes/Level03Scene24.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/entities/Scene24Rak.h"

namespace verdigrove::level03::scenes {

namespace {

// Seconds over which the celebration music fades out when the big crab first runs out.
constexpr double S24_CELEBRATION_FADE = 1.5;

void s24Write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

std::shared_ptr<entities::Scene24Rak> Level03Scene24::crab(const std::string& name) const {
    // Matches a name against CRAB_NAMES by index; an unknown name, or "rak02" while it is away,
    // gives null.
    for (size_t i = 0; i < raks_.size(); ++i) {
        if (name == CRAB_NAMES[i]) return raks_[i];
    }
    return nullptr;
}

void Level03Scene24::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    disableGraphics({clip("vetev.bunky")});
    disableMouse(clip<platform::Sprite>("vetev"));
    initializeTravelButtons({clip<platform::Sprite>("button12")}, true);

    auto& record = sceneRecord(24);
    // The whistle flags start false on every entry.
    for (const char* flag : {"pisk02", "pisk03", "pisk04", "pisk05"})
        record[flag] = false;
    populateRunArray();

    for (size_t i = 0; i < raks_.size(); ++i) {
        const std::string name = CRAB_NAMES[i];
        // Only slot 0 ("rak02") can be skipped: its clip is stopped and hidden and its slot stays
        // null.
        if (i == 0 && record["rak02Taken"].toBoolean()) {
            auto gone = clip(name);
            gone->stop();
            gone->setVisible(false);
            continue;
        }
        auto rak = std::make_shared<entities::Scene24Rak>();
        rak->movieName = name;
        rak->setScene(sharedAs<LevelScene>());
        raks_[i] = rak;
    }
    enterMusicHandler();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    const bool chased = record["krabState"].toInt() == 1;
    // The rod catch wins over everything else. Example: coming from 12 with `krabState` 1 runs the
    // second run-out instead of the walk in, while `krabState` 2 walks in normally.
    if (record["rybarAnimation"].toBoolean()) {
        levelAs()->blockButtons();
        gotoF("24-prut", true);
        sounds()->playSound("scene24chyceni_maleho_kraba", CATCH_CHANNEL, 0);
        removeCrabButtons();
    } else if (previous == 24 || previous == 12) {
        if (chased) {
            secondRunOut();
        } else if (previous == 24) {
            movie().gotoAndStop(labelFrame("24-rozcesti01"));
        } else {
            walkIn("24-z-12-do-24", "24-rozcesti01", 1);
        }
    }
    record["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene24::partyFrameHandler);
}

void Level03Scene24::secondRunOut() {
    levelAs()->blockButtons();
    gotoF("24-krab02", true);
    removeCrabButtons();
    sounds()->playSound("scene24druhe_vybehnuti_kraba", RUN_OUT_CHANNEL, 0);
    sounds()->chozeni(3, 0);
}

void Level03Scene24::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    auto& record = sceneRecord(24);
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Any previous id other than 24 or 12, without the rod catch, leaves the music as it is.
    if (record["rybarAnimation"].toBoolean() || previous == 24) {
        manager->setLoopedMusic(true);
    } else if (previous == 12) {
        // Chased down here before the landing in scene 13: only the nature bed.
        const bool quiet = record["krabState"].toInt() == 1 && !sceneRecord(13)["visited"].toBoolean();
        manager->setLoopedMusic(!quiet);
    }
}

void Level03Scene24::partyFrameHandler(platform::Event& event) {
    const bool react = frameStep();
    for (const auto& rak : raks_) {
        if (rak) rak->movieFrameExecutor();
    }
    // Each end label writes its record value first and then changes scene: "24-krab01end" gives
    // `krabState` 1 and scene 12, "24-krab02end" gives 2 and scene 12, and "24-prutend" marks
    // rak02 taken and returns to scene 11.
    if (react) {
        auto& record = sceneRecord(24);
        if (atLabel("24-rozcesti01")) {
            fEnter();
        } else if (atLabel("24-krab01end")) {
            record["krabState"] = 1;
            levelAs()->changeScene(12);
        } else if (atLabel("24-krab02end")) {
            record["krabState"] = 2;
            levelAs()->changeScene(12);
        } else if (atLabel("24-prutend")) {
            s24Write("24-prutend");
            record["rak02Taken"] = true;
            levelAs()->changeScene(11);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene24::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button12", &Level03Scene24::button12ClickHandler, 0);
    aEnd(&Level03Scene24::hideTravelButtons);
}

void Level03Scene24::button12ClickHandler() {
    rClick("button12");
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button12"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene24::hideTravelButtons);
    removeCrabButtons();
    walkOut("24-z-24-do-12", 12);
}

void Level03Scene24::gotoFrameStop(int frame) {
    // Until a run-out starts, the base behaviour applies; afterwards only the "run" clip is
    // stopped and hidden, so the run-out keeps playing.
    if (!runningOut_) return LevelScene::gotoFrameStop(frame);
    if (auto run = findClip("run")) {
        run->stop();
        run->setVisible(false);
    }
}

void Level03Scene24::piskHandler() {
    // Set first, so any later gotoFrameStop call takes the run-out path.
    runningOut_ = true;
    if (auto run = findClip("run")) run->setVisible(false);
    rClick("button12");
    setTravelButtonsAllowed(false);
    levelAs()->blockButtons();
    gotoF("24-krab01", true);
    auto manager = sounds();
    manager->setLoopedMusic(false);
    // Clears the celebration flag and fades the celebration channel before the run-out sound
    // starts.
    manager->oslavaMusic = false;
    manager->fadeOutMusic(S24_CELEBRATION_FADE, CELEBRATION_CHANNEL, true);
    manager->playSound("scene24prvni_vybehnuti_kraba", RUN_OUT_CHANNEL, 0);
    removeCrabButtons();
}

void Level03Scene24::removeCrabButtons() {
    for (const auto& rak : raks_) {
        if (rak) rak->removeButton();
    }
}

void Level03Scene24::removeListeners() {
    s24Write("removeListeners");
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene24::partyFrameHandler);
    rClick("button12");
    rEnd(&Level03Scene24::hideTravelButtons);
    // Every crab still present ends its scene handling, and its slot is nulled.
    for (auto& rak : raks_) {
        if (!rak) continue;
        rak->exitSceneHandler();
        rak = nullptr;
    }
}

}  // namespace verdigrove::level03::scenes
