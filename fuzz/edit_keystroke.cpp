// The keystroke paths of both edit fields: any settings, text, selection and key, then the text that
// the edit would hold, typed on.
#include "edit/engine/masked.h"
#include "edit/engine/typed.h"
#include "edit/platform_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Answers from the letter and the path's length alone, so an input behaves alike on every machine.
// A path of 6 characters is both a folder and a file, one of 5 is neither.
class NoDisk final : public edit::FileSystem {
public:
    bool DriveExists(char letter) const override { return letter == 'C'; }
    bool IsExistingDir(const std::string& path) const override { return path.size() % 2 == 0; }
    bool IsExistingFile(const std::string& path) const override { return path.size() % 3 == 0; }
};

} // namespace

// The first 8 bytes choose the settings; the first half of the rest is the string mask and what
// remains is the keys. An input of 21 bytes gives 6 of mask and 7 keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) {
        return 0;
    }
    const NoDisk disk;
    edit::TypedSettings typed;
    typed.dataType = static_cast<edit::DataType>(data[0] % edit::kDataTypeCount);
    typed.allowAutoChange = data[1] & 1;
    typed.allowBlankField = data[1] & 2;
    typed.useSystemCfg = data[1] & 4;
    typed.incrementLevel = data[1] >> 6;
    // The lower bound runs from -128 to 127 and the upper from 0 to 255, each from its own byte,
    // so ranges turned upside down, such as 100 to 5, are tried too.
    typed.minRange = static_cast<float>(static_cast<std::int8_t>(data[2]));
    typed.maxRange = static_cast<float>(data[3]);
    typed.separators = edit::SeparatorsFromProfile(" ", std::string(1, static_cast<char>(data[4])), ".", ".");
    typed.files = &disk;
    typed.tables = &field::PlatformTables();

    const std::string pattern(reinterpret_cast<const char*>(data + 8), (size - 8) / 2);
    edit::MaskKeySettings masked;
    // One byte makes two choices: 200 gives mask type 2 (200 % 3) and case mode 3 (200 >> 6).
    masked.maskType = static_cast<edit::MaskType>(data[5] % 3);
    masked.stringMask = pattern;
    masked.caseMode = data[5] >> 6;
    masked.maxLength = data[6];
    masked.tables = typed.tables;

    std::string typedText;
    std::string maskedText;
    const std::string keys(reinterpret_cast<const char*>(data + 8 + pattern.size()),
                           size - 8 - pattern.size());
    for (char ch : keys) {
        const int end = static_cast<int>(typedText.size());
        // Starts at the middle of the text, {2, 4} for four characters, so that keys meet text on
        // both sides of that point.
        const edit::Selection selection{end / 2, end};
        const edit::Keystroke keystroke =
            edit::TypedEditKeystroke(typed, typedText, selection, ch, data[7] & 1);
        // A key passed on is one that the edit would insert itself, so its result is built here
        // for the next key to meet.
        if (keystroke.action == edit::KeyAction::PassOn) {
            typedText = edit::BuildTypedText(typedText, selection, ch);
        }
        (void)edit::IsTypedTextValid(typed, typedText);
        (void)edit::TypedRealValue(typed, typedText, data[7] >> 4);
        const edit::Step step = edit::StepTypedText(typed, typedText, data[7] & 2);
        if (step.stepped) {
            typedText = *step.stepped;
        }

        const int maskedEnd = static_cast<int>(maskedText.size());
        const edit::MaskKeystroke keyed = edit::MaskedEditKeystroke(masked, maskedText, {0, maskedEnd}, ch);
        // A text from the engine comes first, whatever the action says.
        if (keyed.newText) {
            maskedText = *keyed.newText;
        } else if (keyed.action == edit::MaskKeystroke::Action::PassOn) {
            // The key goes on the end and the selected text stays, so the next key meets a longer
            // text.
            maskedText += ch;
        }
    }
    return 0;
}
