#pragma once

#include <optional>
#include <string>

namespace GameCenterIosExtension {

// The user's cloud key-value store (the default one). Messages to a store that does not exist do
// nothing and answer none or false.
class CloudStorePort {
  public:
    virtual ~CloudStorePort() = default;

    // The default store exists.
    virtual bool isAvailable() const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> stringForKey(const std::string& key) const = 0;
    // Asks the store to synchronise with the cloud; its answer.
    virtual bool synchronize() = 0;
};

}  // namespace GameCenterIosExtension
