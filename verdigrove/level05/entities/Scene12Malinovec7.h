#pragma once

#include <string>

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 7 of the second cells maze, three of them ("m7_1" … "m7_3", each the key of its own name): never
// blocked; its key is written only when it comes to rest. The scene names it and hands it its clip.
class Scene12Malinovec7 : public CellsBush {
  public:
    Scene12Malinovec7();
    ~Scene12Malinovec7() override;
    static Rules cellsRules();

    const std::string& movieName() const { return rules().key; }
    void setMovieName(const std::string& value) { keyName() = value; }
};

}  // namespace verdigrove::level05::entities
