#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core {

class LevelModel;

// The sound manager of the menu and the card album, alive for the whole run next to the running
// level's own. It loads the menu music "menu" and the card jingle "zisk_karty" from the core folder
// at menu start, and one sound per album card from "data/sound/cards/" when the album shows that
// card big. Playback is the base class's: channel 0 the menu music, 1 the jingle, 12 the big card.
//
// Its loading chain reads one file at a time like the base's, but keeps no per-scene progress and
// never reports to the level loader. Loading a card sound does not play it.
class MenuSoundManager : public SoundManager {
    struct SingletonLock {};

  public:
    explicit MenuSoundManager(SingletonLock);

    static std::shared_ptr<MenuSoundManager> instance();
    static void resetInstance();

    // The album's cards in the order this table lists them.
    static const std::vector<std::string>& cardNames();

    // Card name -> {file name, sound name}; both are the card's name.
    std::map<std::string, std::vector<std::string>> cards;
    // Card sounds on the card channel by name; nothing adds entries, the fades only clear them.
    std::map<std::string, int> playingChannels;
    int channelIndex = 0;
    bool allowCardSounds = false;

    void allLoadedHandler() override {}
    void cacheSounds(int index) override;
    void soundLoadedHandler(const std::string& name) override;
    void doLoad() override;

    // Starts the menu's loading: "menu" and then "zisk_karty". A given model is only kept.
    virtual void init(const std::shared_ptr<LevelModel>& levelModel = nullptr);
    virtual void destroy() {}
    // Queues the card's sound and starts loading; a sound already loaded is not read again.
    // A name that is no card throws ArgumentError and queues nothing.
    virtual void loadCard(const std::string& name);
    virtual void fadeOutCard(const std::string& name);
    // Silences the card channels: with `steps` one step of a stepwise fade of channels 8-15 (0.1 per
    // call), otherwise a 0.5 s fade of channel 12. With `decache` the card sounds are freed 0.6 s later.
    virtual void fadeOutAllCards(bool decache, bool steps = false);
    // Fades the channel to silence; at the end, with `hardStop`, stops and frees it. A free channel is
    // left alone.
    virtual void fadeOutCardSound(double fadeTime, int channel, bool hardStop = true,
                                  const std::string& name = "");

    std::string className() const override { return "MenuSoundManager"; }

  protected:
    void loadCompleteHandler(platform::Event& event) override;

  private:
    void decacheCards();
    void fadeOutCardSoundComplete(int channel, bool hardStop, const std::string& name);
    void freeChannel(int channel);

    static std::shared_ptr<MenuSoundManager> _instance;
};

}  // namespace verdigrove::core
