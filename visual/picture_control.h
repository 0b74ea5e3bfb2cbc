// What the animation and the bitmap share as controls: the name their procedures are exported under,
// their events and their model, which differ only in the class, the record and the properties.
#pragma once

#include "framework/control.h"
#include "visual/graphic_control.h"

// Each library exports its own procedure under this one name.
QUILLORY_EXPORT LRESULT ANIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline const PEVENTINFO kPictureEvents[] = {
    &kClickEvent,
    &kDblClickEvent,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    nullptr,
};

// The picture property (the first of the animation's) is the default and the value property.
constexpr MODEL PictureModel(const char* className, WORD recordSize, const PPROPINFO* properties,
                             BYTE pictureProperty) {
    return {
        .usVersion = VB_VERSION,
        .fl = MODEL_fLoadMsg,
        .ctlProc = ANIMCTLPROC,
        .flWndStyle = CS_BYTEALIGNWINDOW | CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
        .flWndStyleEx = kGraphicWindowStyle,
        .cbCtlExtra = recordSize,
        .idBmpPalette = kToolboxBitmap,
        .defaultName = className,
        .className = className,
        .parentClass = nullptr,
        .properties = properties,
        .events = kPictureEvents,
        .nDefProp = pictureProperty,
        .nDefEvent = kEventClick,
        .nValueProp = pictureProperty,
    };
}
