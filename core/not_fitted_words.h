// The words and phrases by which parts lists in English, German, French, Czech, Polish, Italian
// and Spanish mark a part as not fitted: "DNP", "d.n.p.", "NOSTUFF", "nicht bestücken!", "non
// monté", "neosazovat", "nie montować", "non montare", "no montar". Compared in any ASCII case,
// with the dots of an abbreviation and a closing "!" left out; other letters as written, small.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace barvohm {

// Whether one word marks the part not fitted.
bool isNotFittedMarker(std::string_view word);

// The count of words from the first on that make a not-fitted phrase ("do not populate", "nicht
// bestücken"), 0 where they make none.
std::size_t notFittedPhraseLength(std::span<const std::string_view> words);

}  // namespace barvohm
