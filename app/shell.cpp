#include "app/shell.h"

#include "host/host.h"
#include "platform/user.h"

namespace app {
namespace {

constexpr UINT kButtonsMask = 0x000F;
constexpr UINT kDefaultMask = 0x0F00;
constexpr UINT kDefaultSecond = 0x0100;
constexpr UINT kDefaultThird = 0x0200;

} // namespace

std::string MessageLine(const char* caption, const char* text) {
    return "message " + host::Value::Text(caption != nullptr ? caption : "").Print() + ", " +
           host::Value::Text(text != nullptr ? text : "").Print();
}

int DefaultButton(UINT type) {
    // The buttons of each MB_ choice, in the order they stand.
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {3, 4, 5},               // abort, retry, ignore
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {4, IDCANCEL, IDCANCEL}, // retry, cancel
    };
    const UINT buttons = type & kButtonsMask;
    const int* row = kButtons[buttons < 6 ? buttons : 0];
    const UINT which = type & kDefaultMask;
    return row[which == kDefaultThird ? 2 : which == kDefaultSecond ? 1 : 0];
}

desktop::Shell HeadlessShell(Print print) {
    desktop::Shell shell;
    shell.beep = [print] { print("beep"); };
    shell.messageBox = [print](const char* caption, const char* text, UINT type) {
        print(MessageLine(caption, text));
        return DefaultButton(type);
    };
    return shell;
}

} // namespace app
