// What examples/order.script does to examples/order.frm, from C++ through the host library:
//
//     order ../order.frm order.png
//
// It sets the date in the form's validating edit, asks whether the date is valid, prints each event as
// it is raised and writes the form as a picture.
#include "host/host.h"

#include <cstdio>
#include <string>

namespace {

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FORM PICTURE\n", argv[0]);
        return 2;
    }
    host::Host host({.mode = host::Mode::Run,
                     // The installation's controls; a program installed beside quillory finds them alone.
                     .libraryPath = {QUILLORY_CONTROL_DIR},
                     .onEvent = [](const host::Event& event) { PrintLine(event.Print()); }});
    host::Failure failure;
    host::Form* form = host.OpenForm(argv[1], &failure);
    if (form == nullptr) {
        return Fail(failure.Message());
    }
    // Delivers what the form posted and paints it, as the program does after each line of a script.
    host.Settle();

    host::Control* due = form->Find("Due");
    if (due == nullptr) {
        return Fail("the form has no Due");
    }
    if (!due->Set("Text", host::Value::Text("01/02/1995"), &failure)) {
        return Fail(failure.Message());
    }
    host.Settle();

    host::Value valid;
    if (!due->Get("IsValid", &valid, &failure)) {
        return Fail(failure.Message());
    }
    PrintLine("Due.IsValid = " + valid.Print());

    if (!form->Snapshot(argv[2], &failure)) {
        return Fail(failure.Message());
    }
    return 0; // the host closes the form and unloads the libraries
}
