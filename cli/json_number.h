// Ohms in JSON: whole ohms as an integer, which reads 4700 rather than 4700.0.
#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace barvohm::cli {

inline nlohmann::ordered_json ohmsJson(double ohms) {
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    if (ohms == std::floor(ohms) && std::fabs(ohms) < kExactIntegers) {
        return static_cast<std::int64_t>(ohms);
    }
    return ohms;
}

}  // namespace barvohm::cli
