#pragma once

#include <string>

namespace verdigrove::level04::entities {

// What a dream bubble of the drunkards' house asks of the house that runs it: taking the member back
// when its game is over. The house implements it next to its scene class.
class DreamBubbleHost {
  public:
    virtual ~DreamBubbleHost() = default;

    // The member `character` ("houba", "vetev", …) comes back from its bubble; `finished` is false when
    // the game was abandoned. The house tears the bubble down (`exitSceneHandler`) and drops it.
    virtual void back(const std::string& character, bool finished) = 0;
};

}  // namespace verdigrove::level04::entities
