/*
 * Builds PychlavciBase data for the two scene-21 bands, which differ only in clip name, and arms
 * the scene's over listener on armScene. scene21MakeData fills two crossings with two path pairs
 * each, plus six walk-end labels mapped to their crossing. The special walk label is nullptr and
 * the final flag is false.
 */
#include "verdigrove/level05/entities/Scene21Pychlavci.h"

#include "verdigrove/level05/scenes/Level05Scene21.h"

namespace verdigrove::level05::entities {

namespace {

PychlavciBase::Data scene21MakeData(const std::string& clip) {
    return PychlavciBase::Data{
        clip,
        PychlavciBase::SCENE21_RECORD,
        {{"roz08-krizovatka01",
          {{"roz08-z-roz08A-do-roz07A", "roz08-z-roz07B-do-roz08B"},
           {"roz08-z-roz08B-do-roz07B", "roz08-z-roz07A-do-roz08A"}}},
         {"roz08-krizovatka02",
          {{"roz08-z-roz08C-do-roz07C", "roz08-z-roz07D-do-roz08D"},
           {"roz08-z-roz08D-do-roz07D", "roz08-z-roz07C-do-roz08C"}}}},
        {{"roz08-z-roz07A-do-roz08Aend", "roz08-krizovatka01"},
         {"roz08-z-roz07B-do-roz08Bend", "roz08-krizovatka01"},
         {"roz08-z-roz09-do-roz08end", "roz08-krizovatka01"},
         {"roz08-z-roz07C-do-roz08Cend", "roz08-krizovatka02"},
         {"roz08-z-roz07D-do-roz08Dend", "roz08-krizovatka02"},
         {"roz08-z-slepa-do-roz08end", "roz08-krizovatka02"}},
        nullptr,
        12,
        6,
        false,
    };
}

}  // namespace

const PychlavciBase::Data& Scene21Pychlavci::scene21Data(const std::string& clip) {
    // Both tables are built on the first call and live until the program ends, so the base may
    // keep references to them.
    static const Data upper = scene21MakeData("pychlavciHorni");
    static const Data lower = scene21MakeData("pychlavciDolni");
    // Only "pychlavciDolni" selects the lower table. Any other name gets the upper one, whose clip
    // is "pychlavciHorni", so the base binds that clip regardless of the name passed.
    return clip == lower.clip ? lower : upper;
}

Scene21Pychlavci::Scene21Pychlavci(const std::string& clip) : PychlavciBase(scene21Data(clip)) {}

Scene21Pychlavci::~Scene21Pychlavci() = default;

void Scene21Pychlavci::armScene() {
    sceneAs<scenes::Level05Scene21>()->addOverListener();
}

}  // namespace verdigrove::level05::entities
