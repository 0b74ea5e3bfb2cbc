// Form files written as text, as a designer saves them.
#pragma once

#include "platform/types.h"

#include <string>

namespace form_text {

// A control's block at its place, with more property lines ("      Value = 50\n") after its own.
inline std::string Control(const std::string& className, const std::string& name, RECT place,
                           const std::string& lines = {}) {
    return "   Begin " + className + " " + name + "\n      Left = " + std::to_string(place.left) +
           "\n      Top = " + std::to_string(place.top) +
           "\n      Width = " + std::to_string(place.right - place.left) +
           "\n      Height = " + std::to_string(place.bottom - place.top) + "\n" + lines + "   End\n";
}

// A form of a size around the blocks of its controls, its own property lines first.
inline std::string Form(const std::string& name, int width, int height, const std::string& controls,
                        const std::string& lines = {}) {
    return "Begin Form " + name + "\n   Width = " + std::to_string(width) +
           "\n   Height = " + std::to_string(height) + "\n" + lines + controls + "End\n";
}

} // namespace form_text
