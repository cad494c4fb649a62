#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace verdigrove::core {

// The card album's fixed data, kept apart from the album so that the data tools and the tests can
// check the packaged movies against it.
class CardTable {
  public:
    static constexpr size_t CARD_COUNT = 123;
    static constexpr size_t LOOP_COUNT = 121;

    // Every card key in the strip's scan order; among cards found at the same place in the
    // discovery order, the earlier key is shown first.
    static const std::array<std::string_view, CARD_COUNT>& thumbnailOrder();

    // A card's sound period in frames, or -1 for a sound that loops by itself. "lampa" and
    // "zlo05" have none.
    struct LoopLength {
        std::string_view card;
        int loop;
    };
    static const std::array<LoopLength, LOOP_COUNT>& loopList();

    // The clips of a big card that stand still while the card comes in and play once it rests, in
    // order: "a/b" is the child "b" of the root clip's child "a", "" the root clip itself. Null for a
    // key that is no card. "tresnak" lists none: its still picture follows the story seen.
    static const std::vector<std::string_view>* clipPaths(std::string_view card);

    // The clip a path names below `root`, or null when a clip on the way is missing or the last is
    // no MovieClip.
    static std::shared_ptr<platform::MovieClip> resolve(const std::shared_ptr<platform::DisplayObject>& root,
                                                        std::string_view path);
};

}  // namespace verdigrove::core
