// Real-to-text conversions: the general format with 15 significant digits, and the value text of
// a resistance with its " K" or " M" suffix.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace barvohm {

// General format, 15 significant digits: fixed notation for decimal exponents from -3 to 15
// (as 0.d1d2... x 10^E), scientific otherwise; no grouping.
std::string numberText(long double value, char32_t decimalSeparator);

// At 1 000 000 and above the value in millions with " M", at 1 000 and above in thousands with
// " K", else the value itself.
std::string FormatValeur(long double ohms, char32_t decimalSeparator);

// A text written in place, without allocating. It holds the longest number of the general format
// with a unit: a sign, "0," and three zeros or an exponent of six characters, 19 digits (the most
// of a 64-bit integer), a separator of up to 4 bytes and " M".
class ValueText {
  public:
    static constexpr std::size_t kCapacity = 40;

    std::string_view view() const { return {chars_.data(), size_}; }

    // The text that write(first) puts from first on, into room for kCapacity chars; write returns
    // the end of what it wrote.
    template <typename Write>
    static ValueText written(Write write) {
        ValueText text;
        text.size_ = static_cast<std::size_t>(write(text.chars_.data()) - text.chars_.data());
        return text;
    }

  private:
    std::array<char, kCapacity> chars_;
    std::size_t size_ = 0;
};

// The value text of the value digits x 10^exponent ohms (digits 0 or more) exactly, worked out
// from the integers: what FormatValeur gives for that value whenever it has at most 15
// significant digits, for a fraction of the cost.
ValueText exactValueText(std::int64_t digits, int exponent, char32_t decimalSeparator);

}  // namespace barvohm
