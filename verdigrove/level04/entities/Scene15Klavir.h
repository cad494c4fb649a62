#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's piano. A tap on the lid opens it (to "stop", `klavir` of the house 1) and the next
// closes it (through "end" back to frame 1, 0). While it is open, a finger on one of its twenty keys
// shows that key pressed and brings the piano's tune (channel 5) up in place of the house's music
// (channel 6); leaving the key brings the music back.
class Scene15Klavir : public Scene15Prop {
  public:
    static constexpr int KEYS = 20;
    static constexpr int LID_CHANNEL = 11;
    static constexpr int TUNE_CHANNEL = 5;
    static constexpr int MUSIC_CHANNEL = 6;
    static constexpr double KEY_FADE = 0.5;
    static constexpr int CLOSED = 0;
    static constexpr int OPEN = 1;

    // The keys picture's frame that shows key `key` (1 … 20) pressed; frame 1 shows none.
    static int pressedFrame(int key) { return KEYS + 2 - key; }

    Scene15Klavir();
    ~Scene15Klavir() override;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void addKlavesy();
    void removeKlavesy();
    // The over and out handlers of every key, the key bound in.
    void keyOverHandler(int key);
    void keyOutHandler(int key);
};

}  // namespace verdigrove::level04::entities
