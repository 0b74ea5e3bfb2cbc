// The number masks and the masked field's values: any mask, value and text.
#include "edit/engine/masked.h"
#include "edit/engine/number_mask.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Eight bytes make the value and two the separators; the rest is halved into mask and text. The
// two separator bytes also serve as flags further down.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 2) {
        return 0;
    }
    double value;
    // Copied because data need not be aligned for a double; any bit pattern may result, NaN and
    // the infinities included.
    std::memcpy(&value, data, sizeof value);
    const std::string rest(reinterpret_cast<const char*>(data + sizeof value + 2), size - sizeof value - 2);
    const std::string mask = rest.substr(0, rest.size() / 2);
    const std::string text = rest.substr(rest.size() / 2);
    // Either separator may be a digit or a NUL, and both may be the same character.
    const edit::NumberSeparators separators{std::string(1, static_cast<char>(data[sizeof value])),
                                            std::string(1, static_cast<char>(data[sizeof value + 1]))};
    (void)edit::FormatNumber(value, mask, separators);
    (void)edit::UnformatNumber(text, separators.decimal);
    (void)edit::ParseNumber(text, separators.decimal, separators.thousands);

    edit::MaskValueSettings settings;
    settings.mask = mask;
    settings.locale = separators;
    // The decimal separator's low bit: ',' (0x2C) gives false, '1' (0x31) gives true.
    settings.plain = data[sizeof value] & 1;
    (void)edit::FormatForDisplay(settings, text);
    (void)edit::IsNumericTextValid(settings, text);
    (void)edit::GetFormattedResult(settings, text);
    (void)edit::MaskLongValue(settings, text);
    (void)edit::StepValueText(settings, text, data[sizeof value + 1] & 1);
    (void)edit::SetNumericValueText(settings, value);
    return 0;
}
