// Texts through the reader of parts-list value fields. After every input: a value read is finite
// and not negative, with no reason; an unknown field has a reason and no value; and the same text
// with a not-fitted marker after it reads as not fitted, whatever the text left open.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/value_field.h"

namespace {

[[noreturn]] void fail(std::string_view text, const char* why) {
    std::fprintf(stderr, "field \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const barvohm::ValueField field = barvohm::readValueField(text);
    switch (field.status) {
        case barvohm::FieldStatus::Ok:
            if (!field.ohms) fail(text, "read without a value");
            [[fallthrough]];
        case barvohm::FieldStatus::NotFitted:
            if (field.ohms && !(std::isfinite(*field.ohms) && *field.ohms >= 0)) {
                fail(text, "a value that is not finite and 0 or more");
            }
            if (!field.reason.empty()) fail(text, "a reason for a field read");
            break;
        case barvohm::FieldStatus::Unknown:
            if (field.ohms) fail(text, "unknown with a value");
            if (field.reason.empty()) fail(text, "unknown without a reason");
            break;
    }
    const std::string marked = std::string(text) + " DNP";
    if (barvohm::readValueField(marked).status != barvohm::FieldStatus::NotFitted) {
        fail(text, "not read as not fitted with DNP after it");
    }
    return 0;
}
