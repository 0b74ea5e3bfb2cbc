// Keys pressed together, as a user holds them.
#pragma once

#include "platform/desktop.h"

#include <initializer_list>
#include <iterator>

// Down in order, up in the reverse order: {VK_CONTROL, 'C'} is Ctrl+C.
inline void PressKeys(std::initializer_list<WORD> keys) {
    for (WORD key : keys) {
        desktop::KeyDown(key);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        desktop::KeyUp(*key);
    }
}
