// JSON text written straight into a buffer, for records written a hundred thousand times, where
// building a document for each costs more than reading the row. Strings are UTF-8 as JSON wants
// them: quotes, backslashes and control characters escaped, and each byte that does not belong to
// a valid UTF-8 sequence written as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace barvohm::cli {

void appendJsonString(std::string_view text, std::string& out);

// As ohmsJson writes them.
void appendJsonOhms(double ohms, std::string& out);

}  // namespace barvohm::cli
