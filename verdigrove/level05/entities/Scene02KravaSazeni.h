#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/entities/Scene02Krava.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level05 {
class Lucerny;
}

namespace verdigrove::level05::entities {

// A grazing cow that plants lanterns (cows 1 and 2). It grazes in a loop (frame 1 to "gotoStart")
// with its loop sound; a tap waits for the loop's next checkpoint ("check1" … "check6"), where the
// cow plants ("sazeni01" … "sazeni01end") with the loop silenced and its dropping heard. Each
// planting counts in the cow's key up to CEILING, and PLANT_DELAY frames after it one more of its
// nine lantern holders ("l1" … "l9") grows its lantern (played to HOLDER_LIT and held there); from
// the tenth planting on the cow checks the herd instead.
//
// The cow's own lantern driver takes the lanterns inside the holders (each named as its holder) and
// measures them by their own x and y, which are the stage's only while the cow's clip and its
// holders stand at the movie's origin; the movies are drawn so.
class Scene02KravaSazeni : public Scene02Krava {
  public:
    static constexpr int HOLDERS = 9;
    static constexpr int HOLDER_LIT = 10;
    static constexpr int CEILING = 10;
    static constexpr int PLANT_DELAY = 10;
    static constexpr int LOOP_LOOPS = 1000000;
    static constexpr double LOOP_FADE_IN = 1.0;
    static constexpr double LOOP_VOLUME = 0.5;
    static constexpr double SILENCE_FADE = 0.5;

    // What tells cows 1 and 2 apart besides their number: the channel of all their sounds, the
    // grazing loop and the dropping.
    struct Voice {
        int channel;
        const char* loop;
        const char* dropping;
    };

    ~Scene02KravaSazeni() override;

    void exitSceneHandler() override;

    const Voice& voice() const { return voice_; }
    // The holder "l<n>" (1 … 9).
    std::shared_ptr<platform::MovieClip> holder(int n) const;

    bool buttonClicked = false;
    std::shared_ptr<Lucerny> lucerny;

  protected:
    Scene02KravaSazeni(int number, const Voice& voice);

    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();
    virtual void checkClick();
    virtual void sazeni();

  private:
    void startLoop();

    Voice voice_;
};

}  // namespace verdigrove::level05::entities
