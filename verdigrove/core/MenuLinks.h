#pragma once

#include <array>

namespace verdigrove::core {

// The addresses behind the links page's seven buttons: fixed settings of the build. The four web
// pages open in the browser; the three store pages use the store's https form, which the device
// opens in its store application.
struct MenuLinks {
    static constexpr const char* QUORSEL = "https://www.quorseldesign.example/";
    static constexpr const char* FACEBOOK = "https://www.facebook.example/quorseldesign";
    static constexpr const char* TWITTER = "https://twitter.example/quorseldesign";
    static constexpr const char* MERCH = "https://shop.quorseldesign.example/";
    static constexpr const char* PIMBREL = "https://apps.store.example/app/pimbrel/id100000001";
    static constexpr const char* ROTHERWICKE = "https://apps.store.example/app/rotherwicke/id100000002";
    static constexpr const char* TIBBLEST = "https://apps.store.example/app/tibblest-3/id100000003";

    // In the order of the buttons aQuorselButton, aFBButton, aTWButton, aMerchButton, aPimbrelButton,
    // aRothButton, aT3Button.
    static constexpr std::array<const char*, 7> ALL = {QUORSEL, FACEBOOK,    TWITTER, MERCH,
                                                       PIMBREL, ROTHERWICKE, TIBBLEST};
};

}  // namespace verdigrove::core
