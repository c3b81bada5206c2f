// The colours of the code as people write them: English names, the window's Czech names, digits.
// A colour is known by its Czech name as the band tables hold it (" hnědá" with its blank).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace barvohm::cli {

// The Czech name of the colour that a word names: an English name (grey or gray), a Czech name
// of the window with or without its leading blank, in any case, or a digit 0 to 9.
std::optional<std::string_view> readColour(std::string_view word);

std::string_view englishName(std::string_view czechName);

// The position of a colour on a band whose names are given, if the band has that colour.
std::optional<int> positionOn(std::span<const std::string_view> bandNames,
                              std::string_view czechName);

// "silver, gold, black" ... "violet": the English names of a band's colours, for a message.
std::string englishNames(std::span<const std::string_view> bandNames);

}  // namespace barvohm::cli
