// The messages with which the OK action and AppliquerValeur refuse a value; other faces of the
// calculator recognise a refusal by them.
#pragma once

#include <string_view>

namespace barvohm {

inline constexpr std::string_view kInvalidEntry = "Nesprávně zadaná hodnota !!!";
inline constexpr std::string_view kBelowMinimum = "Minimum 0,1 Ohm";
inline constexpr std::string_view kAboveMaximum = " Maximum 99 MOhm ";

}  // namespace barvohm
