#include "edit/engine/keys.h"

#include <algorithm>

namespace edit {

namespace {

// A class of virtual-key codes, first to last.
struct KeyClass {
    std::uint8_t first;
    std::uint8_t last;
};

// No key, the mouse buttons and Cancel.
constexpr KeyClass kMouseAndCancel{0x00, 0x04};
// Backspace, Tab and the two codes after them.
constexpr KeyClass kBackAndTab{0x08, 0x0B};
// Clear, Return, the two codes after it, Shift, Control, Alt, Pause and Caps Lock.
constexpr KeyClass kClearToCapsLock{0x0C, 0x14};
constexpr KeyClass kEscape{0x1B, 0x1B};
// Page Up to Select: the page and arrow keys, End and Home.
constexpr KeyClass kPageAndArrows{0x21, 0x29};
// Execute, Print Screen, Insert, Delete and Help.
constexpr KeyClass kExecuteToHelp{0x2B, 0x2F};
constexpr KeyClass kFunctionKeys{0x70, 0x87}; // F1 to F24
constexpr KeyClass kLocks{0x90, 0x91};        // Num Lock and Scroll Lock

// These two count only for a character up to Tab.
constexpr KeyClass kLowCharacterClasses[] = {kMouseAndCancel, kBackAndTab};
constexpr char kLastLowCharacter = 9;
constexpr KeyClass kEditingClasses[] = {kClearToCapsLock, kEscape,       kPageAndArrows,
                                        kExecuteToHelp,   kFunctionKeys, kLocks};

template <std::size_t N>
bool InAny(const KeyClass (&classes)[N], std::uint8_t vk) {
    return std::any_of(std::begin(classes), std::end(classes),
                       [vk](const KeyClass& each) { return vk >= each.first && vk <= each.last; });
}

} // namespace

bool IsEditingKey(const CharTables& tables, char ch) {
    const std::uint8_t vk = tables.virtualKey[static_cast<unsigned char>(ch)];
    const bool low = static_cast<unsigned char>(ch) <= kLastLowCharacter;
    return (low && InAny(kLowCharacterClasses, vk)) || InAny(kEditingClasses, vk);
}

KeyGate GateKey(const CharTables& tables, bool readOnly, char ch) {
    if (readOnly) {
        return KeyGate::Reject;
    }
    return IsEditingKey(tables, ch) ? KeyGate::PassOn : KeyGate::Judge;
}

} // namespace edit
