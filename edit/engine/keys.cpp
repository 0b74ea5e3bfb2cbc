#include "edit/engine/keys.h"

#include "platform/user.h"

namespace edit {

bool IsEditingKey(char ch) {
    const int vk = static_cast<BYTE>(VkKeyScan(ch));
    const bool control = static_cast<unsigned char>(ch) <= 9;
    return (vk <= 0x04 && control) || (vk >= 0x08 && vk <= 0x0B && control) || (vk >= 0x0C && vk <= 0x14) ||
           vk == 0x1B || (vk >= 0x21 && vk <= 0x29) || (vk >= 0x2B && vk <= 0x2F) ||
           (vk >= 0x70 && vk <= 0x87) || vk == 0x90 || vk == 0x91;
}

KeyGate GateKey(bool readOnly, char ch) {
    if (readOnly) {
        return KeyGate::Reject;
    }
    return IsEditingKey(ch) ? KeyGate::PassOn : KeyGate::Judge;
}

} // namespace edit
