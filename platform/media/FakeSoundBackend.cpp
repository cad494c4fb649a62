/*
 * Test backend that answers size and decode from tables the test fills in, not from files. Failing
 * urls win over given samples, given samples win over per-url lengths, and the default length
 * covers the rest.
 */
#include "platform/media/FakeSoundBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace platform {

void FakeSoundBackend::setFailing(const std::string& url, bool failing) {
    if (failing) {
        failing_.insert(url);
    } else {
        failing_.erase(url);
    }
}

int64_t FakeSoundBackend::size(const std::string& url) {
    // A failing url reports size 0, which is also what Mp3SoundBackend gives for an unreadable
    // file.
    if (failing_.count(url)) return 0;
    if (auto it = data_.find(url); it != data_.end())
        return it->second->frames() * it->second->channels() * 2;
    auto it = lengths_.find(url);
    const double ms = it != lengths_.end() ? it->second : defaultLengthMs_;
    // As a 128 kbit/s file would be.
    return std::max<int64_t>(1, std::llround(ms * 16));
}

std::shared_ptr<const SoundData> FakeSoundBackend::decode(const std::string& url) {
    // Every request is recorded, failing ones included, because this happens before the failure
    // check.
    requests_.push_back(url);
    if (failing_.count(url)) throw IOError("no such file: " + url);
    if (auto it = data_.find(url); it != data_.end()) return it->second;
    auto it = lengths_.find(url);
    const double ms = it != lengths_.end() ? it->second : defaultLengthMs_;
    // Negative lengths are treated as 0 and give silence of zero frames.
    return SoundData::silence(std::llround(std::max(0.0, ms) * SoundData::kSampleRate / 1000.0));
}

}  // namespace platform
