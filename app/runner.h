// Runs a script's commands against a form, one at a time, so that a window can stay live between them.
#pragma once

#include "app/script.h"
#include "host/host.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A script, one command at a time, as its driver sees it: the window lives in a module of its own and
// reaches the runner only through this.
class Steps {
public:
    enum class Step { Ran, Wait, Done, Failed };
    // Runs the next command and settles; Wait asks the caller to let Waiting() milliseconds pass.
    virtual Step Next() = 0;
    virtual DWORD Waiting() const = 0;
    // A command that `on` left to an event can fail after the script has ended.
    virtual bool Failed() const = 0;
    // After Failed: "FILE:LINE: what is wrong".
    virtual const host::Failure& Failure() const = 0;

protected:
    ~Steps() = default;
};

class Runner final : public Steps {
public:
    // `print` takes each line of output, in UTF-8, without its newline.
    Runner(host::Form* form, host::Mode mode, const Script* script,
           std::function<void(const std::string&)> print);

    Step Next() override;
    DWORD Waiting() const override { return waiting_; }
    bool Failed() const override { return failed_; }
    const host::Failure& Failure() const override { return failure_; }

private:
    bool Run(const Command& command, int line);
    bool Fail(int line, const std::string& what);
    bool Fail(int line, const host::Failure& failure);

    bool Resolve(const Reference& reference, int line, host::Control** control);
    bool Evaluate(const Expression& expression, int line, host::Value* value);
    // A whole number from low to high; `what` names it in the messages.
    bool Integer(const Expression& expression, int line, const char* what, int low, int high, int* number);
    bool Text(const Expression& expression, int line, std::string* text);
    // A text that names a file.
    bool Name(const Expression& expression, int line, std::string* name);
    bool Droppable(const std::string& file, int line);
    bool Index(const Reference& reference, int line, std::optional<int>* index);

    void Press(WORD key, bool shift, bool control, bool alt);
    bool Pointer(const Command& command, int line);

    host::Form* form_;
    host::Mode mode_;
    const Script* script_;
    std::function<void(const std::string&)> print_;
    std::size_t next_ = 0;
    DWORD waiting_ = 0;
    bool failed_ = false;
    host::Failure failure_;
};

} // namespace app
