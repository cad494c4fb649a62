/*
 * Runs the chameleon, its six flies and the seed from one per-frame pass. movieFrameHandler reacts
 * to the chameleon's labels when its frame moves, then followFlies and followSeed compare each
 * clip's frame with the one from the last pass. Each fly's state in trefi_ goes to IN_REACH at its
 * reach frame and back at its out-of-reach frame. A chameleon tap turns IN_REACH into TARGETED,
 * and the label "chameleon-muska-chyti" takes those flies. Record 7's "pecka" tracks the seed (0
 * before the spit, 1 once spat), and a pickup writes HELD there and in record 6.
 */
#include "verdigrove/level05/entities/Scene07Chameleon.h"

#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kChameleonRecord = 7;
constexpr size_t kChameleonSeedsRecord = 6;

std::shared_ptr<Level05SoundManager> chameleonSounds() {
    return Level05SoundManager::instance();
}

}  // namespace

const std::array<Scene07Chameleon::Fly, Scene07Chameleon::FLIES>& Scene07Chameleon::flies() {
    // Rows follow u1 … u6. Flies u4, u5 and u6 reuse the first tap sound, and rows 3 and 5 hold
    // NEVER, so followFlies never puts them in reach.
    static const std::array<Fly, FLIES> table{{
        {"u1", "07hroty1", 7, 10, 110, 160, 298},
        {"u2", "07hroty2", 8, 11, 106, 156, 415},
        {"u3", "07hroty3", 9, 12, NEVER, NEVER, 241},
        {"u4", "07hroty1", 7, 13, 25, 45, 183},
        {"u5", "07hroty1", 8, 14, NEVER, NEVER, 260},
        {"u6", "07hroty1", 9, 15, 80, 160, 305},
    }};
    return table;
}

Scene07Chameleon::Scene07Chameleon() = default;

Scene07Chameleon::~Scene07Chameleon() = default;

platform::Value& Scene07Chameleon::record() const {
    return platform::deref(model(), "model").scenes.at(kChameleonRecord);
}

void Scene07Chameleon::enterSceneHandler() {
    setMovie(sceneClip("chameleon"));
}

void Scene07Chameleon::movieSetHandler() {
    movie()->stop();
    // Every fly's tap is armed before its clip stops. Catch states start out of reach whatever a
    // previous visit left.
    for (int fly = 0; fly < FLIES; ++fly)
        armFly(fly);
    trefi_.fill(OUT_OF_REACH);
    for (const auto& fly : flies())
        clip(fly.name)->stop();
    auto seed = clip("pecka");
    if (record()["pecka"].toNumber() == 1) {
        // Spat out on an earlier visit: it lies there, and the first pass arms its tap.
        seed->gotoAndStop(SEED_LIES);
    } else {
        // For any other stored value the seed stays hidden until the spit label shows it.
        seed->stop();
        seed->setVisible(false);
    }
    // The chameleon's own tap waits for the scene's `addButton`: the clip stands on frame 1, which the
    // passes do not react to until it moves.
    movieFrameExecute = true;
}

void Scene07Chameleon::addButton() {
    aClick("button", &Scene07Chameleon::buttonHandler, 1);
}

void Scene07Chameleon::removeButton() {
    rClick("button", &Scene07Chameleon::buttonHandler);
}

void Scene07Chameleon::armFly(int fly) {
    using Handler = void (Scene07Chameleon::*)();
    static constexpr std::array<Handler, FLIES> handlers{
        &Scene07Chameleon::u1Handler, &Scene07Chameleon::u2Handler, &Scene07Chameleon::u3Handler,
        &Scene07Chameleon::u4Handler, &Scene07Chameleon::u5Handler, &Scene07Chameleon::u6Handler};
    // Handlers are indexed like the table, so fly 0 binds u1Handler to "u1.button".
    aClick(std::string(flies()[size_t(fly)].name) + ".button", handlers[size_t(fly)], 1);
}

void Scene07Chameleon::u1Handler() {
    flyHandler(0);
}
void Scene07Chameleon::u2Handler() {
    flyHandler(1);
}
void Scene07Chameleon::u3Handler() {
    flyHandler(2);
}
void Scene07Chameleon::u4Handler() {
    flyHandler(3);
}
void Scene07Chameleon::u5Handler() {
    flyHandler(4);
}
void Scene07Chameleon::u6Handler() {
    flyHandler(5);
}

void Scene07Chameleon::flyHandler(int fly) {
    const auto& row = flies()[size_t(fly)];
    // The tap is removed while the fly flies; followFlies re-arms it when the clip reaches the
    // row's end frame.
    rClick(std::string(row.name) + ".button");
    clip(row.name)->play();
    auto sounds = chameleonSounds();
    sounds->playSound(row.tapSound, row.tapChannel);
    // The buzz fades in on the fly's own channel at half volume, so a catch or the flight's end
    // can fade just that channel.
    sounds->fadeInSound(BUZZ_FADE_IN, "07moucha_loop", row.buzzChannel, BUZZ_LOOPS, false, BUZZ_VOLUME);
}

bool Scene07Chameleon::anyInReach() const {
    for (int state : trefi_) {
        if (state != OUT_OF_REACH) return true;
    }
    return false;
}

void Scene07Chameleon::buttonHandler() {
    // The tap is one-shot; frame 1 of the chameleon's timeline re-arms it through addButton.
    rClick("button", &Scene07Chameleon::buttonHandler);
    if (anyInReach()) {
        for (int& state : trefi_) {
            // Only flies within reach at the tap become TARGETED. A fly that enters reach during
            // the tongue animation is not taken.
            if (state == IN_REACH) state = TARGETED;
        }
        movie()->gotoAndPlay(labelFrame("chameleon-muska-uspech"));
        return;
    }
    // With no fly in reach, the feather snap plays on the chameleon's and the scene's timelines,
    // and the exits stay off.
    movie()->gotoAndPlay(labelFrame("chameleon-pirko"));
    auto scene = sceneAs<scenes::Level05Scene>();
    scene->scene()->gotoAndPlay(scene->labels()->frame("roz03-chameleon-pirko"));
    scene->setTravelButtonsAllowed(false);
}

void Scene07Chameleon::peckaHandler() {
    rClick("pecka.button", &Scene07Chameleon::peckaHandler);
    clip("pecka")->play();
    auto& model = platform::deref(this->model(), "model");
    // The seed goes to the inventory in record 6 and is marked HELD in this scene's record.
    model.scenes.at(kChameleonSeedsRecord)["peckaInventory"] = Level05Model::HELD;
    record()["pecka"] = Level05Model::HELD;
    auto level = platform::as<Level05>(sceneAs()->level(), "level");
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
    // The entity's own delayed call: a party that leaves within the second takes no sparkle along.
    diamant_ = delayedCall(DIAMANT_DELAY, &Scene07Chameleon::playDiamant);
}

void Scene07Chameleon::playDiamant() {
    chameleonSounds()->playSound("00diamant", DIAMANT_CHANNEL);
}

void Scene07Chameleon::backToRest() {
    standAt(1);
}

void Scene07Chameleon::catchFlies() {
    auto sounds = chameleonSounds();
    for (int fly = 0; fly < FLIES; ++fly) {
        const auto& row = flies()[size_t(fly)];
        // Only TARGETED flies are taken: each hides its "moucha" child, returns to OUT_OF_REACH
        // and has its buzz faded. The tongue sound plays even when none is taken.
        if (trefi_[size_t(fly)] != TARGETED) continue;
        auto moucha = clip(row.name)->getChildByName("moucha");
        // A fly drawn without its body cannot be taken; it stays targeted for a later catch.
        if (!moucha) continue;
        moucha->setVisible(false);
        trefi_[size_t(fly)] = OUT_OF_REACH;
        sounds->fadeOutMusic(CAUGHT_FADE, row.buzzChannel, true);
    }
    sounds->playSound("07chameleon_vyplazne_jazyk", VOICE_CHANNEL);
}

void Scene07Chameleon::chameleonLabels() {
    auto sounds = chameleonSounds();
    // Frame 1 is the rest pose where the tap is re-armed; backToRest returns here after every
    // sequence.
    if (currentFrame() == 1) {
        movie()->stop();
        addButton();
        frameCheck = false;
    } else if (atLabel("chameleon-muska-neuspechend")) {
        backToRest();
    } else if (atLabel("chameleon-muska-uspechend")) {
        // Only the first catch spits the seed (pecka 0 → 1); later catches go straight back to
        // rest. Every successful catch awards the card.
        if (record()["pecka"].toNumber() == 0) {
            record()["pecka"] = 1;
            movie()->gotoAndPlay(labelFrame("chameleon-vyplivnuti-pecka"));
        } else {
            backToRest();
        }
        awardCard("chameleon");
    } else if (atLabel("chameleon-vyplivnuti-akce")) {
        auto seed = clip("pecka");
        seed->setVisible(true);
        seed->play();
        sounds->playSound("07chameleon_vyplivne_pecku", VOICE_CHANNEL);
    } else if (atLabel("chameleon-vyplivnuti-peckaend")) {
        backToRest();
    } else if (atLabel("chameleon-muska-chyti")) {
        catchFlies();
    } else if (atLabel("roz03-chameleon-pirkoend")) {
        backToRest();
    } else if (atLabel("chytiPirkaSound")) {
        sounds->playSound("07sezere_pirka", VOICE_CHANNEL);
    } else if (atLabel("vyplivnePirkaSound")) {
        sounds->playSound("07chameleon_vyflusne_pirko", VOICE_CHANNEL);
    } else if (atLabel("vyplaziSound")) {
        sounds->playSound("07chameleon_vyplazne_jazyk", VOICE_CHANNEL);
    }
}

void Scene07Chameleon::followFlies() {
    for (int fly = 0; fly < FLIES; ++fly) {
        const auto& row = flies()[size_t(fly)];
        auto flyClip = clip(row.name);
        const int frame = flyClip->currentFrame();
        // A fly whose frame has not moved since the last pass is skipped, so each reach,
        // out-of-reach and end frame acts once even while the clip stands on it.
        if (frame == uFrame_[size_t(fly)]) continue;
        auto& state = trefi_[size_t(fly)];
        // For example, u1 comes into reach at frame 110 and leaves at 160. Frame 298 re-arms its
        // tap, rewinds it to frame 1 and fades its buzz.
        if (row.reach != NEVER && frame == row.reach) {
            state = IN_REACH;
        } else if (row.outOfReach != NEVER && frame == row.outOfReach) {
            // A fly the tongue is already after stays targeted.
            if (state == IN_REACH) state = OUT_OF_REACH;
        } else if (frame == row.end) {
            armFly(fly);
            flyClip->gotoAndStop(1);
            chameleonSounds()->fadeOutMusic(BUZZ_END_FADE, row.buzzChannel, true);
        }
    }
}

void Scene07Chameleon::followSeed() {
    auto seed = clip("pecka");
    const int frame = seed->currentFrame();
    // Uses the same frame test as the flies: frame 58 stops the seed and arms its tap, and frame
    // 99 stops and hides it after the pickup animation.
    if (frame == peckaFrame) return;
    if (frame == SEED_LIES) {
        seed->stop();
        aClick("pecka.button", &Scene07Chameleon::peckaHandler, 1);
    } else if (frame == SEED_TAKEN) {
        seed->stop();
        seed->setVisible(false);
    }
}

void Scene07Chameleon::movieFrameHandler(platform::Event* event) {
    if (frameStep()) chameleonLabels();
    followFlies();
    followSeed();
    // Frames are stored after both followers ran, so the next pass compares against this pass.
    for (int fly = 0; fly < FLIES; ++fly)
        uFrame_[size_t(fly)] = clip(flies()[size_t(fly)].name)->currentFrame();
    peckaFrame = clip("pecka")->currentFrame();
    Entity::movieFrameHandler(event);
}

void Scene07Chameleon::exitSceneHandler() {
    movieFrameExecute = false;
    // Tap listeners are removed only while the movie exists. Channels 5 … 15 are faded in every
    // case, which covers the voice, tap, buzz and sparkle channels.
    if (movie()) {
        for (const auto& fly : flies())
            rClick(std::string(fly.name) + ".button");
        rClick("button", &Scene07Chameleon::buttonHandler);
        rClick("pecka.button", &Scene07Chameleon::peckaHandler);
    }
    auto sounds = chameleonSounds();
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        sounds->fadeOutMusic(LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level05::entities
