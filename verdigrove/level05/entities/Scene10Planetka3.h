#pragma once

#include "verdigrove/level05/entities/Scene10Planetka.h"

namespace verdigrove::level05::entities {

// Planet 3, the khaki one: at "stop2" each tap shears one of its ten sheep ("ovce1" … "ovce10", from
// frame 17, held at 30) and the eleventh tap reveals one of the wood's seeds ("pecka", from frame 2,
// offered at 19, hidden at 65 once taken); the thirteenth is the last. Its taps leave the exits usable.
// A seed the level has withdrawn (30) is neither revealed nor offered.
class Scene10Planetka3 : public Scene10Planetka {
  public:
    static constexpr int SHEEP = 10;
    static constexpr int SHEARING = 17;
    static constexpr int SHEARED = 30;
    static constexpr int SEED_REVEAL = 2;
    static constexpr int SEED_OFFERED = 19;
    static constexpr int SEED_GONE = 65;
    static constexpr int SEED_TAP = 11;
    static constexpr int LAST_TAP = 13;

    // A tap at "stop2" by the new count: the sheep sheared (0: the seed), its sound and channel, and
    // whether it is a melody tap.
    struct Shear {
        int count;
        int sheep;
        const char* sound;
        int channel;
        bool melody;
    };
    static const std::vector<Shear>& shears();

    Scene10Planetka3();
    ~Scene10Planetka3() override;

    int peckaFrame = 0;

    void buttonHandler() override;
    virtual void peckaButtonHandler();
    void exitSceneHandler() override;

  protected:
    void beforePark() override;
    const char* parkLabel(int state, bool& known) const override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void afterLabels() override;
    virtual void initAnimacie();

  private:
    bool seedWithdrawn() const;
};

}  // namespace verdigrove::level05::entities
