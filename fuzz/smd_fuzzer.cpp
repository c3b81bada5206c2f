// Texts through the SMD code reader. After every input either the text is refused with a message
// that quotes it, or it reads as a value of 0 or more whose code of the same kind is written and
// reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/smd_code.h"

namespace {

[[noreturn]] void fail(std::string_view text, const std::string& why) {
    std::fprintf(stderr, "code \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(),
                 why.c_str());
    std::abort();
}

const barvohm::SmdCode& ofKind(const barvohm::SmdCodes& codes, barvohm::SmdKind kind) {
    switch (kind) {
        case barvohm::SmdKind::ThreeDigit:
            return codes.threeDigit;
        case barvohm::SmdKind::FourDigit:
            return codes.fourDigit;
        case barvohm::SmdKind::Eia96:
            break;
    }
    return codes.eia96;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = barvohm::readSmdCode(text);
    if (const auto* why = std::get_if<std::string>(&read)) {
        if (!why->starts_with('"' + std::string(text) + '"')) fail(text, "a message: " + *why);
        return 0;
    }
    const auto& reading = std::get<barvohm::SmdReading>(read);
    if (reading.value.digits < 0) fail(text, "a negative value");
    const barvohm::SmdCode written = ofKind(barvohm::smdCodesOf(reading.value), reading.kind);
    if (written.code.empty()) fail(text, "no code of its kind: " + written.whyNone);
    const auto again = barvohm::readSmdCode(written.code);
    if (!std::holds_alternative<barvohm::SmdReading>(again) ||
        !std::get<barvohm::SmdReading>(again).value.sameValue(reading.value)) {
        fail(text, "its code " + written.code + " reads otherwise");
    }
    return 0;
}
