#include "app/shell.h"

#include "app/message_box.h"
#include "host/host.h"

namespace app {

std::string MessageLine(const char* caption, const char* text) {
    return "message " + host::Value::Text(caption != nullptr ? caption : "").Print() + ", " +
           host::Value::Text(text != nullptr ? text : "").Print();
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
