// The decimal separator of the user's locale, as the environment (LC_ALL, LC_NUMERIC, LANG) sets
// it; the point when the locale cannot be had.
#pragma once

namespace barvohm::cli {

char32_t localeDecimalSeparator();

}  // namespace barvohm::cli
