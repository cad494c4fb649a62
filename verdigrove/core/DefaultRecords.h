#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/values/Value.h"

namespace verdigrove::core {

// A level's new-game state as a table: the level record (element 0), and for every scene record
// 1 … n−1 `visited` false followed by the scene's own keys in the order they were added. A level
// model's `reset` writes it over its `scenes`, replacing every record whole:
//
//   static const DefaultRecords table = DefaultRecords(24, {{"currentSceneId", 1}, …})
//       .add(2, "mince", 0)
//       .numbered(1, "kure", 1, 14, 0, 2);     // kure01 … kure14
//   void Level04Model::reset() { table.writeTo(scenes); }
class DefaultRecords {
  public:
    // `records` counts the level record; `levelRecord` is its content.
    DefaultRecords(int records, platform::Value levelRecord);

    DefaultRecords& add(int record, const std::string& key, platform::Value value);
    // `stem` + n + `tail` for n = first … last, n written with at least `digits` digits (zero-padded).
    DefaultRecords& numbered(int record, const std::string& stem, int first, int last,
                             const platform::Value& value, int digits = 1, const std::string& tail = "");

    int records() const { return records_; }
    // Every record replaced by its defaults; `scenes` ends with exactly `records()` elements.
    void writeTo(std::vector<platform::Value>& scenes) const;

  private:
    struct Key {
        int record;
        std::string key;
        platform::Value value;
    };
    int records_;
    platform::Value levelRecord_;
    std::vector<Key> keys_;
};

}  // namespace verdigrove::core
