#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/media/SoundBackend.h"

namespace platform {

// For tests: every url "loads" (on the tick after `load`, like any sound) as silence of a chosen
// length, or as given samples; urls marked failing give "ioError". Records what was requested.
class FakeSoundBackend : public SoundBackend {
  public:
    void setDefaultLength(double ms) { defaultLengthMs_ = ms; }
    void setLength(const std::string& url, double ms) { lengths_[url] = ms; }
    void setData(const std::string& url, std::shared_ptr<const SoundData> data) {
        data_[url] = std::move(data);
    }
    void setFailing(const std::string& url, bool failing = true);

    // Every url decoded so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }

    int64_t size(const std::string& url) override;
    std::shared_ptr<const SoundData> decode(const std::string& url) override;

  private:
    double defaultLengthMs_ = 1000;
    std::map<std::string, double> lengths_;
    std::map<std::string, std::shared_ptr<const SoundData>> data_;
    std::set<std::string> failing_;
    std::vector<std::string> requests_;
};

}  // namespace platform
