// ASCII character tests and case-blind comparisons for the readers of numbers, codes and parts
// lists: what they look for is ASCII, and other bytes never match it.
#pragma once

#include <cstddef>
#include <string_view>

namespace barvohm {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `lower` is written in small letters.
constexpr bool equalIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lowerAscii(text[i]) != lower[i]) return false;
    }
    return true;
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() && equalIgnoringCase(text.substr(0, lower.size()), lower);
}

constexpr bool endsWithIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() &&
           equalIgnoringCase(text.substr(text.size() - lower.size()), lower);
}

// The count of digits from `at` on.
constexpr std::size_t digitRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
}

}  // namespace barvohm
