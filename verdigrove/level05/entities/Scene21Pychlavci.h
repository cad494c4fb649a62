#pragma once

#include "verdigrove/level05/entities/PychlavciBase.h"

namespace verdigrove::level05::entities {

// A band of the crossroads "roz08" (scene 21): the upper one on "pychlavciHorni", the lower one on
// "pychlavciDolni". At "roz08-krizovatka01" a band flees along A or B, at "roz08-krizovatka02" along C
// or D; the walks to scenes 22 and 24 play on. Only the band with `soundChecking` (the lower one)
// plays the cue sounds and counts its scares.
class Scene21Pychlavci : public PychlavciBase {
  public:
    static const Data& scene21Data(const std::string& clip);

    explicit Scene21Pychlavci(const std::string& clip);
    ~Scene21Pychlavci() override;

    bool soundChecking = false;

  protected:
    bool speaks() const override { return soundChecking; }
    void armScene() override;
};

}  // namespace verdigrove::level05::entities
