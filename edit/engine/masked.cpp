#include "edit/engine/masked.h"

#include "edit/engine/expression.h"
#include "edit/engine/string_mask.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace edit {

bool IsNumericMaskChar(char ch) {
    return IsAsciiDigit(ch) || std::string_view("+ -./*()").find(ch) != std::string_view::npos;
}

namespace {

using Action = MaskKeystroke::Action;

MaskKeystroke StringKeystroke(const MaskKeySettings& settings, std::string_view text, Selection selection,
                              char ch) {
    std::string typed = BuildTypedText(text, selection, ch);
    for (char& c : typed) {
        c = settings.caseMode == 1   ? UpperOf(*settings.tables, c)
            : settings.caseMode == 2 ? LowerOf(*settings.tables, c)
                                     : c;
    }
    const std::string matched = StringMaskPrefix(settings.stringMask, typed);
    const int length = static_cast<int>(text.size());
    const int selected =
        std::abs(std::clamp(selection.end, 0, length) - std::clamp(selection.start, 0, length));
    const int kept = length - selected;
    const int size = static_cast<int>(matched.size());
    const bool losesText = selected == 0 ? size < kept : size <= kept;
    if (matched.empty() || (settings.maxLength > 0 && size > settings.maxLength) || losesText) {
        return {Action::Reject};
    }
    MaskKeystroke keystroke{Action::Swallow};
    keystroke.newText = matched;
    keystroke.caret = static_cast<int>(typed.size());
    return keystroke;
}

} // namespace

MaskKeystroke MaskedEditKeystroke(const MaskKeySettings& settings, std::string_view text, Selection selection,
                                  char ch) {
    switch (settings.maskType) {
    case MaskType::None:
        return {Action::PassOn, true};
    case MaskType::Numeric:
        if (ch == settings.decimalChar && settings.decimalChar != '.') {
            MaskKeystroke keystroke{Action::Swallow, true};
            keystroke.posted = ".";
            return keystroke;
        }
        if (IsNumericMaskChar(ch)) {
            return {Action::PassOn, true};
        }
        return {Action::Reject};
    case MaskType::String:
        return StringKeystroke(settings, text, selection, ch);
    }
    return {Action::Reject};
}

// ---- Values --------------------------------------------------------------------------------------

namespace {

std::string PlainText(const MaskValueSettings& settings, std::string_view text) {
    return settings.plain ? std::string(text) : UnformatNumber(text, settings.locale.decimal);
}

// The value behind a text that is not empty and computes; the answers read anything else as 0.
std::optional<double> ComputedValue(const MaskValueSettings& settings, std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return EvalNumericText(PlainText(settings, text));
}

bool Ranged(const MaskValueSettings& settings) {
    return settings.minRange != settings.maxRange;
}

} // namespace

std::optional<std::string> FormatForDisplay(const MaskValueSettings& settings, std::string_view text) {
    const std::optional<double> value = EvalNumericText(text);
    if (!value) {
        return std::nullopt;
    }
    FormattedNumber shown = FormatNumber(*value, settings.mask, settings.locale);
    if (!shown.text.empty()) {
        return std::move(shown.text);
    }
    // A zero shows as its section says, even when that is nothing.
    if (*value == 0 && !text.empty()) {
        return std::string();
    }
    return std::nullopt;
}

bool IsNumericTextValid(const MaskValueSettings& settings, std::string_view text) {
    if (text.empty()) {
        return settings.allowBlankField;
    }
    double value = 0;
    if (settings.plain) {
        const std::optional<double> computed = EvalNumericText(text);
        if (!computed) {
            return false;
        }
        value = *computed;
        if (value != 0 && FormatNumber(value, settings.mask, settings.locale).text.empty()) {
            return false;
        }
    } else {
        const std::string plain = UnformatNumber(text, settings.locale.decimal);
        if (plain.empty()) {
            return false;
        }
        value = ParseNumberPlain(plain);
    }
    return !Ranged(settings) || InRange(value, settings.minRange, settings.maxRange);
}

std::string GetUnformattedValue(const MaskValueSettings& settings, std::string_view text) {
    const std::optional<double> value = ComputedValue(settings, text);
    if (!value) {
        return "0";
    }
    return FormatNumber(*value, settings.mask, kPlainSeparators).text;
}

double GetNumericValue(const MaskValueSettings& settings, std::string_view text) {
    const std::optional<double> value = ComputedValue(settings, text);
    if (!value) {
        return 0;
    }
    // The number that the mask shows, rounded to its decimals, with its sign.
    const FormattedNumber shown = FormatNumber(*value, settings.mask, kPlainSeparators);
    return shown.text.empty() ? 0 : ParseNumberPlain(shown.number);
}

std::string GetFormattedResult(const MaskValueSettings& settings, std::string_view text) {
    const std::optional<double> value = ComputedValue(settings, text);
    if (!value) {
        return "0";
    }
    FormattedNumber shown = FormatNumber(*value, settings.mask, settings.locale);
    if (!shown.text.empty()) {
        return std::move(shown.text);
    }
    return *value == 0 ? "" : "0";
}

std::int16_t MaskIntValue(const MaskValueSettings& settings, std::string_view text) {
    const double value = RoundReal(GetNumericValue(settings, text), 0);
    return value > -32769 && value < 32768 ? static_cast<std::int16_t>(value) : 0;
}

std::int32_t MaskLongValue(const MaskValueSettings& settings, std::string_view text) {
    const double value = RoundReal(GetNumericValue(settings, text), 0);
    // Both ends of a long, which lValue writes exactly.
    return value >= -2147483648.0 && value <= 2147483647.0 ? static_cast<std::int32_t>(value) : 0;
}

float MaskRealValue(const MaskValueSettings& settings, std::string_view text) {
    const double value = GetNumericValue(settings, text);
    return std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0;
}

// A value written or stepped, formatted once: plain when focused, masked otherwise. Rounding to the
// mask's decimals keeps a value within the range that holds it, and a zero that its section shows as
// nothing is written "0" while focused, as it is typed. Nothing when the mask cannot show the value.
std::optional<std::string> SetNumericValueText(const MaskValueSettings& settings, double value) {
    FormattedNumber shown = FormatNumber(value, settings.mask, settings.locale);
    if (shown.fits && Ranged(settings) && InRange(value, settings.minRange, settings.maxRange) &&
        !InRange(ParseNumberPlain(shown.number), settings.minRange, settings.maxRange)) {
        const std::size_t point = shown.number.find('.');
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(shown.number.size() - point - 1);
        shown = FormatNumber(RoundRealWithin(value, decimals, settings.minRange, settings.maxRange),
                             settings.mask, settings.locale);
    }
    if (!shown.fits) {
        return std::nullopt;
    }
    if (!settings.plain) {
        return std::move(shown.text);
    }
    return shown.text.empty() ? "0" : UnformatNumber(shown.text, settings.locale.decimal);
}

std::optional<std::string> StepValueText(const MaskValueSettings& settings, std::string_view text, bool up) {
    double value = GetNumericValue(settings, text);
    const double step = settings.incrementLevel == 0   ? 1
                        : settings.incrementLevel == 1 ? 10
                        : settings.incrementLevel == 2 ? 100
                                                       : 0;
    value += up ? step : -step;
    if (Ranged(settings) && !InRange(value, settings.minRange, settings.maxRange)) {
        return std::nullopt;
    }
    return SetNumericValueText(settings, value);
}

} // namespace edit
