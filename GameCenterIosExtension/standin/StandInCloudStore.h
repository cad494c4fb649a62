#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "GameCenterIosExtension/services/CloudStorePort.h"

namespace GameCenterIosExtension {

// The cloud key-value store of a device without one, unless a test makes it available; then it
// keeps its values in memory and answers synchronisation requests with a set answer (true).
class StandInCloudStore : public CloudStorePort {
  public:
    bool isAvailable() const override;
    void setString(const std::string& key, const std::string& value) override;
    std::optional<std::string> stringForKey(const std::string& key) const override;
    bool synchronize() override;

    void setAvailable(bool available);
    void setSynchronizeAnswer(bool answer);
    int synchronizeRequests() const;
    std::map<std::string, std::string> values() const;

  private:
    mutable std::mutex mutex_;
    bool available_ = false;
    bool synchronizeAnswer_ = true;
    int synchronizeRequests_ = 0;
    std::map<std::string, std::string> values_;
};

}  // namespace GameCenterIosExtension
