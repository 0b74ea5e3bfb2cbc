// The engines' keyboard and code-page tables as the platform answers them, read once per library.
#pragma once

#include "edit/engine/char_tables.h"

namespace field {

const edit::CharTables& PlatformTables();

} // namespace field
