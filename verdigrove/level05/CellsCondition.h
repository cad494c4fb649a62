#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdigrove::level05 {

// A condition of the cells mazes' tables: alternatives of clauses, each clause a list of keys with
// the values they may hold ({{"m5", {2, 4}}} means "m5 is 2 or 4"). No alternatives: always true. The
// keys are read through a lookup the table's owner gives (bush positions, "exitId", the artefact), by
// value: a missing key (NaN) matches no number.
class CellsCondition {
  public:
    using Clause = std::vector<std::pair<std::string, std::vector<int>>>;
    using Lookup = std::function<double(const std::string&)>;

    CellsCondition() = default;
    CellsCondition(Clause clause) : alternatives_{std::move(clause)} {}
    static CellsCondition anyOf(std::vector<Clause> alternatives) {
        CellsCondition c;
        c.alternatives_ = std::move(alternatives);
        return c;
    }

    bool holds(const Lookup& lookup) const {
        if (alternatives_.empty()) return true;
        for (const auto& clause : alternatives_) {
            bool all = true;
            for (const auto& [key, values] : clause) {
                const double value = lookup(key);
                bool any = false;
                for (int v : values)
                    any = any || value == v;
                if (!any) {
                    all = false;
                    break;
                }
            }
            if (all) return true;
        }
        return false;
    }

  private:
    std::vector<Clause> alternatives_;
};

}  // namespace verdigrove::level05
