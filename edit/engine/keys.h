// The first two steps of every typed character in both edit fields, before any check of its own.
#pragma once

#include "edit/engine/char_tables.h"

namespace edit {

// Characters that pass the keystroke checks untouched (backspace, tab, line feed, return, escape): the
// virtual-key code that produces them is an editing key's.
bool IsEditingKey(const CharTables& tables, char ch);

enum class KeyGate {
    Reject, // a read-only field takes no character
    PassOn, // an editing key goes to the edit without a check
    Judge,  // the field's own checks decide
};
KeyGate GateKey(const CharTables& tables, bool readOnly, char ch);

} // namespace edit
