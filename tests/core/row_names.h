// Names for the rows of the parameterised tests, made from each row's input, so that a failing row
// and its CTest entry say which row it was. A test name holds letters, digits and underscores only.
#pragma once

#include <charconv>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace barvohm::testing {

// A letter or a digit as itself, any other character spelled out: "comma", "U066B".
inline std::string characterName(char32_t character) {
    if ((character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
        (character >= U'a' && character <= U'z')) {
        return std::string(1, static_cast<char>(character));
    }
    switch (character) {
        case U' ':
            return "space";
        case U'\t':
            return "tab";
        case U'\b':
            return "backspace";
        case U',':
            return "comma";
        case U'.':
            return "point";
        case U'+':
            return "plus";
        case U'-':
            return "minus";
        default:
            break;
    }
    char name[12];
    std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(character));
    return name;
}

// Spelled-out characters stand between underscores, so that different texts keep different
// names: "4,7K" is 4_comma_7K and " 4,7 K" is space_4_comma_7_space_K. The texts are ASCII; a
// byte beyond it would be named by its value.
inline std::string textName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    bool lastSpelledOut = false;
    for (const char byte : text) {
        const std::string part = characterName(static_cast<unsigned char>(byte));
        const bool spelledOut = part.size() > 1;
        if (!name.empty() && (spelledOut || lastSpelledOut)) name += '_';
        name += part;
        lastSpelledOut = spelledOut;
    }
    return name;
}

// A number by its shortest decimal form that reads back exactly: 0.1L is 0_point_1.
inline std::string numberName(long double number) {
    char digits[64];
    return textName(std::string_view(digits, std::to_chars(digits, std::end(digits), number).ptr));
}

// The band count, the digits and the multiplier's position: 4bands_47_multiplier4.
inline std::string bandsName(int bandCount, std::span<const int> digits, int multiplier) {
    std::string name = std::to_string(bandCount) + "bands_";
    for (const int digit : digits) name += std::to_string(digit);
    return name + "_multiplier" + std::to_string(multiplier);
}

}  // namespace barvohm::testing
