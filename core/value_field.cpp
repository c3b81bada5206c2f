#include "value_field.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "ascii_text.h"
#include "field_annotations.h"
#include "field_asides.h"
#include "field_words.h"
#include "not_fitted_words.h"
#include "resistance_notation.h"
#include "utf8.h"

namespace barvohm {
namespace {

using Kind = ResistanceReading::Kind;

// A number alone, which a unit in the next word may complete: "180 kΩ", "1 %", "1/4 W".
bool isBareNumber(std::string_view word) {
    std::size_t at = digitRun(word, 0);
    if (at == 0 || isPackageSize(word)) return false;
    if (at < word.size() && (word[at] == '.' || word[at] == ',' || word[at] == '/')) {
        const std::size_t more = digitRun(word, at + 1);
        if (more == 0) return false;
        at += 1 + more;
    }
    return at == word.size();
}

class FieldReader {
  public:
    explicit FieldReader(std::string_view field)
        : blank_(field.find_first_not_of(" \t") == std::string_view::npos),
          text_(withoutAsides(field)),
          words_(splitFieldWords(text_)) {}

    ValueField read() {
        if (words_.empty()) {
            return {FieldStatus::Unknown, std::nullopt,
                    blank_ ? "the field is empty" : "the field holds only punctuation"};
        }
        for (std::size_t i = 0; i < words_.size(); ++i) i = readWord(i);
        if (notFitted_) {
            const bool oneValue = values_.size() == 1 && problem_.empty();
            return {
                FieldStatus::NotFitted, oneValue ? std::optional(values_[0]) : std::nullopt, {}};
        }
        if (!problem_.empty()) return {FieldStatus::Unknown, std::nullopt, problem_};
        if (values_.empty()) {
            return {FieldStatus::Unknown, std::nullopt, "no value among the annotations"};
        }
        if (values_.size() > 1) {
            return {FieldStatus::Unknown, std::nullopt,
                    "two values: " + quoted(valueWords_[0]) + " and " + quoted(valueWords_[1])};
        }
        return {FieldStatus::Ok, values_[0], {}};
    }

  private:
    // Reads the word at `i` and the words it takes with it; returns the last word it took.
    std::size_t readWord(std::size_t i) {
        const std::string_view word = words_[i];
        // A next word that reads alone (R, 0603, DNP) stays apart.
        if (i + 1 < words_.size() && isBareNumber(word) && !isKnownWord(words_[i + 1])) {
            std::string joined(word);
            joined += words_[i + 1];
            if (isKnownWord(joined)) {
                readJoined(joined, i + 1);
                return i + 1;
            }
        }
        if (const std::size_t phrase = notFittedPhraseLength(std::span(words_).subspan(i))) {
            notFitted_ = true;
            return i + phrase - 1;
        }
        readJoined(word, i);
        return i;
    }

    // A bare m (7.5m) is doubtful alone, where hand-typed lists write 1m for 1 MΩ; a tolerance
    // after it marks a part written out in full, and there the letter's SI meaning holds: milli.
    BareMilli bareMilliAfter(std::size_t last) const {
        const auto rest = std::span(words_).subspan(last + 1);
        return std::any_of(rest.begin(), rest.end(), isTolerance) ? BareMilli::Milli
                                                                  : BareMilli::Doubtful;
    }

    // Reads a word, or words joined, the last of which is at `last`.
    void readJoined(std::string_view word, std::size_t last) {
        switch (roleOf(word)) {
            case WordRole::NotFittedMarker:
                notFitted_ = true;
                return;
            case WordRole::Annotation:
                return;
            case WordRole::Other:
                break;
        }
        if (const auto kind = otherPartKind(word)) {
            note(quoted(word) + " marks " + std::string(*kind) + ", not a fixed resistor");
            return;
        }
        const ResistanceReading reading = readResistance(word, bareMilliAfter(last));
        switch (reading.kind) {
            case Kind::Ohms:
                values_.push_back(reading.ohms);
                valueWords_.emplace_back(word);
                return;
            case Kind::Unreadable:
                note(quoted(word) + ' ' + std::string(reading.why));
                return;
            case Kind::NotAResistance:
                note(quoted(word) + " is neither a value nor a known annotation");
                return;
        }
    }

    // The first problem is the reason.
    void note(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
    }

    bool blank_;
    std::string text_;
    std::vector<std::string_view> words_;
    std::vector<double> values_;
    std::vector<std::string> valueWords_;
    bool notFitted_ = false;
    std::string problem_;
};

}  // namespace

ValueField readValueField(std::string_view field) {
    return FieldReader(field).read();
}

}  // namespace barvohm
