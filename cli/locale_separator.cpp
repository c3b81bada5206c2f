#include "locale_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <cwchar>

namespace barvohm::cli {

char32_t localeDecimalSeparator() {
    // The character set of the same locale decodes the separator, which need not be ASCII.
    const locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", nullptr);
    if (user == nullptr) return U'.';
    const locale_t previous = uselocale(user);
    const char* radix = nl_langinfo(RADIXCHAR);
    std::mbstate_t state{};
    wchar_t separator = L'.';
    const std::size_t length = std::mbrtowc(&separator, radix, std::strlen(radix), &state);
    if (length == 0 || length > std::strlen(radix)) separator = L'.';
    uselocale(previous);
    freelocale(user);
    return static_cast<char32_t>(separator);
}

}  // namespace barvohm::cli
