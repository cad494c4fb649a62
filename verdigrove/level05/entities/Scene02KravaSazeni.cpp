/*
 * A planting cow grazes with a looped sound. Each tap, taken at one of the labels "check1" …
 * "check6", plays the planting run. At "sazeni01end" the planted count in the record rises, up to
 * `CEILING`, and after `PLANT_DELAY` the holder with that number grows visible. Holders are "l1" …
 * "l<HOLDERS>". Their inner lanterns "l<n>.l<n>" go to a `Lucerny` made on every movie set and
 * destroyed on exit. A count outside 1 … `HOLDERS` sends the herd check in place of a holder.
 */
#include "verdigrove/level05/entities/Scene02KravaSazeni.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/Lucerny.h"

namespace verdigrove::level05::entities {

using platform::cat;

Scene02KravaSazeni::Scene02KravaSazeni(int number, const Voice& voice)
    : Scene02Krava(number), voice_(voice) {}

Scene02KravaSazeni::~Scene02KravaSazeni() = default;

std::shared_ptr<platform::MovieClip> Scene02KravaSazeni::holder(int n) const {
    return clip(cat("l", n));
}

void Scene02KravaSazeni::startLoop() {
    // The loop plays again after each planting run, because `checkClick` fades the channel to
    // silence.
    sounds()->fadeInSound(LOOP_FADE_IN, voice_.loop, voice_.channel, LOOP_LOOPS, false, LOOP_VOLUME);
}

void Scene02KravaSazeni::movieSetHandler() {
    _movie->play();
    aClick("button", &Scene02KravaSazeni::buttonHandler, 1);
    startLoop();
    std::vector<std::shared_ptr<platform::MovieClip>> lanterns;
    for (int n = 1; n <= HOLDERS; ++n)
        lanterns.push_back(clip(cat("l", n, ".l", n)));
    lucerny = std::make_shared<Lucerny>();
    lucerny->setLucernas(lanterns);
    const double planted = value().toNumber();
    for (int n = 1; n <= HOLDERS; ++n) {
        auto h = holder(n);
        // Holders below the stored count start lit; the rest are hidden. With `planted` = 2,
        // holders 1 and 2 (n − 1 = 0 and 1) show on `HOLDER_LIT`.
        if (n - 1 < planted) {
            h->gotoAndStop(HOLDER_LIT);
        } else {
            h->stop();
            h->setVisible(false);
        }
    }
    movieFrameExecute = true;
}

void Scene02KravaSazeni::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("gotoStart")) {
            _movie->gotoAndPlay(1);
        } else if (atLabel("check1") || atLabel("check2") || atLabel("check3") || atLabel("check4") ||
                   atLabel("check5") || atLabel("check6")) {
            // Only a tap waiting in `buttonClicked` starts the run, so the six labels are the
            // points in the loop where a tap is taken.
            checkClick();
        } else if (atLabel("prdSound")) {
            sounds()->playSound(voice_.dropping, voice_.channel, 0, 0);
        } else if (atLabel("sazeni01end")) {
            _movie->gotoAndPlay(1);
            aClick("button", &Scene02KravaSazeni::buttonHandler, 1);
            const double planted = value().toNumber();
            // Once the count reaches `CEILING`, it stays there while the planting run still plays.
            if (planted < CEILING) value() = static_cast<int>(planted) + 1;
            // Through the cow, so that a scene left within these frames ends it.
            delayedCall(PLANT_DELAY, &Scene02KravaSazeni::sazeni, true);
            startLoop();
        }
    }
    // A growing holder is held once its lantern is lit.
    for (int n = 1; n <= HOLDERS; ++n) {
        auto h = holder(n);
        if (h->currentFrame() == HOLDER_LIT) h->stop();
    }
    Entity::movieFrameHandler(event);
}

void Scene02KravaSazeni::buttonHandler() {
    rClick("button", &Scene02KravaSazeni::buttonHandler, false);
    buttonClicked = true;
}

void Scene02KravaSazeni::checkClick() {
    if (!buttonClicked) return;
    buttonClicked = false;
    _movie->gotoAndPlay("sazeni01");
    sounds()->fadeTo(SILENCE_FADE, voice_.channel, 0, 0);
}

void Scene02KravaSazeni::sazeni() {
    const double planted = value().toNumber();
    pellvar::utils::Console::getInstance()->write(cat("sazeni:", value()));
    // For example, `planted` = 3 starts holder "l3" growing. A count above `HOLDERS` grows nothing
    // and asks for the herd check.
    if (planted >= 1 && planted <= HOLDERS) {
        auto h = holder(static_cast<int>(planted));
        h->play();
        h->setVisible(true);
    } else {
        checkCard();
    }
}

void Scene02KravaSazeni::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene02KravaSazeni::buttonHandler, false);
    // Leaves `lucerny` null, so the next movie set builds a new one.
    if (lucerny) lucerny->destroy();
    lucerny = nullptr;
}

}  // namespace verdigrove::level05::entities
