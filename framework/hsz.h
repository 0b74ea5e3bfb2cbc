// The host's strings as text: a string's whole text, and the caption messages of the controls that
// keep their caption as a string of their own.
#pragma once

#include "abi/vbapi.h"
#include "platform/kernel.h"

#include <string>

// A string's text, whole; empty for none.
inline std::string HszText(HSZ string) {
    return string ? std::string(VBDerefHsz(string)) : std::string();
}

// WM_GETTEXT of a caption: what fits of it with its NUL in the size the word parameter gives;
// answers the characters copied. A size of 0 writes nothing.
inline LRESULT CopyCaption(HSZ caption, WPARAM size, char* buffer) {
    if (size == 0 || buffer == nullptr) {
        return 0;
    }
    lstrcpyn(buffer, caption ? VBDerefHsz(caption) : "", size);
    return lstrlen(buffer);
}

// WM_GETTEXTLENGTH of a caption; 0 for none.
inline LRESULT CaptionLength(HSZ caption) {
    return caption ? lstrlen(VBDerefHsz(caption)) : 0;
}
