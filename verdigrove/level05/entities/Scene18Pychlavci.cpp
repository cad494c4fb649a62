/*
 * Supplies PychlavciBase with the fixed description of the scene-18 band and hooks the scene's
 * over listener when the base calls armScene. The Data is built on first call and shared by
 * reference for the program's life.
 */
#include "verdigrove/level05/entities/Scene18Pychlavci.h"

#include "verdigrove/level05/scenes/Level05Scene18.h"

namespace verdigrove::level05::entities {

const PychlavciBase::Data& Scene18Pychlavci::scene18Data() {
    // Fields in order are the clip name, the record, the one crossing with its four pairs of path
    // labels, the walk-end labels mapped back to that crossing, the cyclops walk-end label, then
    // 10, 5 and true.
    static const Data data{
        "pychlavci",
        SCENE18_RECORD,
        {{"roz07-krizovatka",
          {{"roz07-z-roz07-do-roz08A", "roz07-z-roz08B-do-roz07"},
           {"roz07-z-roz07-do-roz08B", "roz07-z-roz08A-do-roz07"},
           {"roz07-z-roz07-do-roz08C", "roz07-z-roz08D-do-roz07"},
           {"roz07-z-roz07-do-roz08D", "roz07-z-roz08C-do-roz07"}}}},
        {{"roz07-z-kyklop-do-roz07end", "roz07-krizovatka"},
         {"roz07-z-roz08A-do-roz07end", "roz07-krizovatka"},
         {"roz07-z-roz08B-do-roz07end", "roz07-krizovatka"},
         {"roz07-z-roz08C-do-roz07end", "roz07-krizovatka"},
         {"roz07-z-roz08D-do-roz07end", "roz07-krizovatka"}},
        "roz07-z-roz07-do-kyklopend",
        10,
        5,
        true,
    };
    return data;
}

Scene18Pychlavci::Scene18Pychlavci() : PychlavciBase(scene18Data()) {}

Scene18Pychlavci::~Scene18Pychlavci() = default;

// The cast targets Level05Scene18, so this band works only inside that scene.
void Scene18Pychlavci::armScene() {
    sceneAs<scenes::Level05Scene18>()->addOverListener();
}

}  // namespace verdigrove::level05::entities
