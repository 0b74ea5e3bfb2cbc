// The file controls' ground: drives C and D on temporary folders holding a small tree, with the
// WIN.INI of C:\WINDOWS for the associations; each test starts at C:\ and ends with the drives gone.
#pragma once

#include "list_fixture.h"
#include "tests/support/form_text.h"

#include "platform/dos.h"
#include "platform/kernel.h"

class FileFixture : public ListFixture {
protected:
    void SetUp() override {
        for (const char* folder : {"c/DOS/UTIL/BACKUP", "c/DOS/OLD", "c/WINDOWS", "d/GAMES"}) {
            std::filesystem::create_directories(folder_ / folder);
        }
        for (const char* file : {"c/AUTOEXEC.BAT", "c/COMMAND.COM", "c/BUDGET.XLS", "c/NOTES.TXT",
                                 "c/DATA.XYZ", "c/README", "c/DOS/EDIT.COM"}) {
            std::ofstream(folder_ / file) << "x";
        }
        Associate("");
        Drive('C');
        Drive('D');
    }

    // The [Extensions] section of WIN.INI, as lines.
    void Associate(const std::string& lines) { WriteWinIni("Extensions", lines); }

    // A run-time form holding one control of the class; lines go into its block.
    host::Control* Run(const char* library, const char* className, const std::string& lines,
                       RECT rect = {10, 10, 160, 190}) {
        Start(host::Mode::Run, library);
        host::Form* form =
            Open(form_text::Form("Board", 240, 220, form_text::Control(className, "List1", rect, lines)));
        return form != nullptr ? form->Find("List1") : nullptr;
    }

    // A label of the form's own, with an identifier, as a dialog has them.
    HWND Label(host::Control* control, WORD id) {
        return CreateWindow("Static", "", WS_CHILD | WS_VISIBLE, 0, 200, 200, 14, control->Parent()->Window(),
                            id, HINSTANCE{}, nullptr);
    }

    static std::string TextOf(HWND window) {
        char text[300] = {};
        GetWindowText(window, text, sizeof text);
        return text;
    }

    // How many pixels of a colour the picture of item i holds, for items of the height given.
    static int PictureColour(host::Control* control, int item, COLORREF colour, int itemHeight,
                             int left = 2) {
        return CountPixels(control, {left, item * itemHeight, left + 18, (item + 1) * itemHeight}, colour);
    }
};
