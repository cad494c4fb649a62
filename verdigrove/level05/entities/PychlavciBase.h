#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The shy monsters of the two crossroads joined by four paths ("roz07", scene 18, and "roz08", scene
// 21), written once: the two scenes' bands differ only in the labels below. A band stands at one of
// its standing labels with the party; a finger over it sends it down one of the paths of that place
// (drawn at random), and 2.0 s after the flight's end it comes back along the sister path. It walks
// out with the party when the party leaves while it stands. The monster clip carries the scene's walk
// labels at the scene's frame numbers, so a walk-out along a path ends, for the band, like a flight.
// The first scare counted in both scenes gives the card "pychlavci".
class PychlavciBase : public core::entities::Entity {
  public:
    static constexpr int RUN_AWAY_CHANNEL = 8;
    static constexpr int NOISE_CHANNEL = 9;
    static constexpr int NOISE_LOOPS = 1000000;
    static constexpr double NOISE_FADE = 1.0;
    // Seconds from a flight's end to the return.
    static constexpr double BACK_DELAY = 2.0;
    static constexpr const char* RUN_AWAY_SOUND = "18tri_obludky_utikaji";
    static constexpr const char* NOISE_SOUND = "18tri_obludky_zvuky";
    static constexpr const char* CARD = "pychlavci";
    static constexpr int SCENE18_RECORD = 18;
    static constexpr int SCENE21_RECORD = 21;

    // A path the band flees along, and the walk-in of its sister path that brings it back.
    struct Flight {
        const char* label;
        const char* back;
    };
    // A standing label and the paths the band may take from there (each equally likely).
    struct Stand {
        const char* label;
        std::vector<Flight> flights;
    };
    // A walk-in's end and the standing label it leads to.
    struct WalkEnd {
        const char* label;
        const char* stand;
    };
    struct Data {
        std::string clip;
        int record;  // the record whose `plaseni` counts this scene's scares
        std::vector<Stand> stands;
        std::vector<WalkEnd> walkInEnds;
        const char* walkOutStop;  // a walk-out end where the clip stops (null: none)
        int runAwayCues;          // "u1" … "uN"
        int noiseCues;            // "z1" … "zN"
        bool cuesFirst;           // cues before the label logic, which a matched cue skips
    };

    explicit PychlavciBase(const Data& data);
    ~PychlavciBase() override;

    const Data& data() const { return data_; }

    // The scare: only while standing; the noise fades, a path is drawn and the band flees.
    void overHandler();
    // The band walks out with the party from `frame`, if it stands.
    void utekHandler(int frame);
    // Cancels a pending return.
    void killBack();
    void exitSceneHandler() override;

    // The standing label the clip is on, or null.
    const Stand* standing() const;
    // A return is waiting.
    bool backPending() const;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

    // This band plays the cue sounds and counts its scares.
    virtual bool speaks() const { return true; }
    // The scene registers its touch-over handler again (the band may be scared again).
    virtual void armScene() = 0;

  private:
    void runBack(int frame);
    bool cues();
    void labelLogic();
    void awardIfBoth();

    Data data_;
    std::vector<std::shared_ptr<platform::Tween>> backs_;
};

}  // namespace verdigrove::level05::entities
