// What the interface promises its caller, and the mistakes it refuses: one host, one thread, how long
// its pointers live, handlers, how deep events nest, and the arguments it is given.
#include "fixture.h"

#include <thread>

namespace {

using host::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The smallest form these tests need: F holds one control, First, with nothing saved for it, so
// its Count starts at 0. Refusals print these names, as in First.Count, so renaming either breaks
// the expected messages.
constexpr const char* kOneSample = "Begin Form F\n   Begin QySample First\n   End\nEnd\n";

// AddItem makes the sample raise Changed.
bool AddItem(host::Control* control, host::Failure* failure) {
    const Value item = Value::Text("x");
    return control->Call("AddItem", std::span(&item, 1), failure);
}

TEST_F(HostTest, ASecondHostServesNothingAndLeavesTheFirstServing) {
    host::Host& first = Start(host::Mode::Run);
    host::Form* form = Open(kOneSample);
    ASSERT_NE(form, nullptr);
    {
        // The block ends the second host before the first is used again, so the checks after it
        // also show that destroying a refused host takes nothing away from the one that serves.
        host::Host second({.mode = host::Mode::Run, .libraryPath = {SAMPLE_FOLDER}});
        host::Failure failure;
        const std::string refused = "another host serves the libraries: one host at a time";
        EXPECT_EQ(second.OpenForm(File("other.frm", kOneSample), &failure), nullptr);
        EXPECT_EQ(failure.Message(), refused);
        EXPECT_EQ(second.NewForm("G", 10, 10, &failure), nullptr);
        EXPECT_EQ(failure.Message(), refused);
        EXPECT_EQ(second.Load("SAMPLE", &failure), nullptr);
        EXPECT_EQ(failure.Message(), refused);
    }
    // The first still serves its form and opens more.
    EXPECT_EQ(Get(form->Find("First"), "Count"), Value::Number(0));
    host::Failure failure;
    host::Form* more = first.OpenForm(File("more.frm", kOneSample), &failure);
    ASSERT_NE(more, nullptr) << failure.Message();
    first.CloseForm(more);
    first.CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, ACallFromAnotherThreadIsStopped) {
    // The statement under test starts a thread. The threadsafe style runs the test program afresh
    // for the child process instead of going on from a bare fork, which is unreliable once threads
    // are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start(host::Mode::Run);
    host::Form* form = Open(kOneSample);
    ASSERT_NE(form, nullptr);
    // Get is what must stop the process. Joining keeps the lambda from returning before the other
    // thread has made its call, so a missing check would show as a failed death test and not as a
    // race.
    const auto fromAnotherThread = [&] {
        std::thread([&] {
            host::Value value;
            form->Find("First")->Get("Count", &value, nullptr);
        }).join();
    };
    EXPECT_DEATH(fromAnotherThread(), "belong to the thread that made the host");
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, EachFormIsToldOfBeforeItGoes) {
    host::Options options{.mode = host::Mode::Run, .libraryPath = {SAMPLE_FOLDER}};
    std::vector<std::string> closed;
    // The callback has to be in the options before the host is made, so this test builds its host
    // itself instead of calling Start. It refers to the local vector, while host_ belongs to the
    // fixture, so the host must go before the vector does: host_.reset() below sees to that.
    options.onClose = [&](const host::Form& form) { closed.push_back(form.Name()); };
    host_ = std::make_unique<host::Host>(std::move(options));
    host::Failure failure;
    host::Form* first = host_->OpenForm(File("a.frm", kOneSample), &failure);
    host::Form* second = host_->NewForm("Second", 40, 30, &failure);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // Closed inside a handler, a form goes once the call under way returns, and refuses changes till then.
    host::Control* control = first->Find("First");
    control->On(
        "Changed",
        [&](host::Event&) {
            // CloseForm returns with the form still standing, because First is in the middle of
            // AddItem. That is why closed is still empty on the next line and control can still be
            // asked for its refusals.
            host_->CloseForm(first);
            EXPECT_TRUE(closed.empty());
            EXPECT_FALSE(control->Set("Count", Value::Number(1), &failure));
            EXPECT_EQ(failure.Message(), "First.Count: belongs to a control being unloaded");
            EXPECT_FALSE(AddItem(control, &failure)); // a method changes it too
            EXPECT_EQ(failure.Message(), "First.AddItem: belongs to a control being unloaded");
        },
        nullptr);
    // The call's own result is not judged here. By the time it returns the form has been closed,
    // so first and control must not be used again.
    AddItem(control, &failure);
    EXPECT_THAT(closed, ElementsAre("F"));
    host_.reset(); // and the host's end closes the rest
    EXPECT_THAT(closed, ElementsAre("F", "Second"));
    TakeLog();
}

TEST_F(HostTest, HandlersAreOnlyForEventsRaisedAndCanBeRemoved) {
    Start(host::Mode::Run);
    host::Form* form = Open(kOneSample);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    host::Failure failure;
    // An empty name is reported like an unknown one, which leaves the message with nothing after
    // the dot. Change is the start of Changed, so it shows that an event is matched by its whole
    // name.
    const std::pair<const char*, const char*> refused[] = {
        {"NoSuchEvent", "First.NoSuchEvent: no such event"},
        {"", "First.: no such event"},
        {"Change", "First.Change: no such event"},
    };
    for (const auto& [event, message] : refused) {
        EXPECT_EQ(control->On(
                      event, [](host::Event&) {}, &failure),
                  host::NoHandler)
            << event;
        EXPECT_EQ(failure.Message(), message);
    }
    EXPECT_EQ(control->On("Changed", nullptr, &failure), host::NoHandler);
    EXPECT_EQ(failure.Message(), "First.Changed: no handler to run");
    EXPECT_EQ(form->Self()->On(
                  "Load", [](host::Event&) {}, &failure),
              host::NoHandler);
    EXPECT_EQ(failure.Message(), "F.Load: no such event");

    // A handler removed by one before it in the same event does not run.
    std::vector<std::string> ran;
    // Declared ahead of the first handler, which captures it by reference and reads it when the
    // event is raised. By then the On call below has filled it in; a copy would still be
    // NoHandler, and Off would return false.
    host::HandlerId second = host::NoHandler;
    const host::HandlerId first = control->On(
        "changed",
        [&](host::Event&) {
            ran.push_back("first");
            EXPECT_TRUE(control->Off(second));
        },
        &failure);
    second = control->On(
        "Changed", [&](host::Event&) { ran.push_back("second"); }, &failure);
    ASSERT_NE(first, host::NoHandler);
    ASSERT_NE(second, first);
    // The first handler runs and removes the second, so ran holds one entry instead of two. The
    // later AddItem finds no handler left, still succeeds, and adds nothing to ran.
    ASSERT_TRUE(AddItem(control, &failure)) << failure.Message();
    EXPECT_THAT(ran, ElementsAre("first"));
    EXPECT_TRUE(control->Off(first));
    EXPECT_FALSE(control->Off(first));
    EXPECT_FALSE(control->Off(host::NoHandler));
    ASSERT_TRUE(AddItem(control, &failure)) << failure.Message();
    EXPECT_THAT(ran, ElementsAre("first"));
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, EventsNestInsideHandlersOnlySoDeep) {
    Start(host::Mode::Run, false);
    host::Form* form = Open(kOneSample);
    ASSERT_NE(form, nullptr);
    host::Control* control = form->Find("First");
    // A handler that raises its own event again.
    int depth = 0, deepest = 0;
    std::vector<std::string> failures;
    control->On(
        "Changed",
        [&](host::Event&) {
            // Counting up on entry and down on exit makes depth the number of these handlers now
            // running, and deepest the highest it reached. The failure below is local, so a
            // refusal is recorded at the level whose call failed.
            deepest = std::max(deepest, ++depth);
            host::Failure failure;
            if (!AddItem(control, &failure)) {
                failures.push_back(failure.Message());
            }
            --depth;
        },
        nullptr);
    events_.clear();
    host::Failure failure;
    EXPECT_TRUE(AddItem(control, &failure)) << failure.Message();
    EXPECT_EQ(deepest, host::kDeepestHandlers);
    // Only the call inside the deepest handler fails; the host goes on serving.
    EXPECT_THAT(failures,
                ElementsAre("First.Changed: events nested more than 100 deep inside their handlers"));
    // An event is told even when its nesting is refused. With the limit at 100, the hundredth
    // handler's AddItem raises event 101, which is recorded here although no handler runs for it.
    EXPECT_EQ(events_.size(), std::size_t{host::kDeepestHandlers + 1});
    EXPECT_TRUE(control->Set("Count", Value::Number(1), &failure)) << failure.Message();

    // Raised by a key that a handler presses, no call of the interface fails: the handler at fault is told.
    depth = deepest = 0;
    failures.clear();
    control->On(
        "KeyPress",
        [&](host::Event& event) {
            deepest = std::max(deepest, ++depth);
            // The press goes to the focused control and raises KeyPress again before it returns,
            // so these handlers nest as the AddItem ones did. The key calls are given no Failure
            // to fill, hence the look at event.refused, which has to come after them.
            desktop::KeyDown('A');
            desktop::KeyUp('A');
            if (event.refused) {
                failures.push_back(event.refused->Message());
            }
            --depth;
        },
        nullptr);
    ASSERT_TRUE(form->Focus(control, &failure)) << failure.Message();
    desktop::KeyDown('A');
    desktop::KeyUp('A');
    EXPECT_EQ(deepest, host::kDeepestHandlers);
    EXPECT_THAT(failures,
                ElementsAre("First.KeyPress: events nested more than 100 deep inside their handlers"));
    // Nothing is left over for the next call to report.
    EXPECT_TRUE(control->Set("Count", Value::Number(2), &failure)) << failure.Message();
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, ANewFormHasANameAndSizeThatAFormFileTakes) {
    Start(host::Mode::Design);
    const struct {
        const char* name;
        int width;
        int height;
        const char* message;
    } refused[] = {
        {"", 100, 100, "\"\" is not a name"},
        {"has space", 100, 100, "\"has space\" is not a name"},
        {"A.B", 100, 100, "\"A.B\" is not a name"},
        {"F", -5, 100, "F.Width: -5 is not a place or size"},
        {"F", 100, 100000, "F.Height: 100000 is not a place or size"},
        {"F", 5000, 5000, "F: 5000 by 5000 pixels is too large to draw"},
    };
    for (const auto& c : refused) {
        host::Failure failure;
        EXPECT_EQ(host_->NewForm(c.name, c.width, c.height, &failure), nullptr) << c.name;
        EXPECT_EQ(failure.Message(), c.message);
    }
    EXPECT_THAT(FormLeftovers(), ::testing::IsEmpty());

    // A form grown later is judged as a new one: past what can be drawn it keeps its size.
    host::Failure failure;
    // 4096 by 4096 is 16,777,216 pixels and is taken. One more column makes 16,781,312 and is
    // refused, with the message giving the whole size asked for.
    host::Form* square = host_->NewForm("Square", 4096, 4096, &failure);
    ASSERT_NE(square, nullptr) << failure.Message();
    EXPECT_FALSE(square->Self()->Set("Width", Value::Number(4097), &failure));
    EXPECT_EQ(failure.Message(), "Square.Width: 4097 by 4096 pixels is too large to draw");
    EXPECT_EQ(Get(square->Self(), "Width"), Value::Number(4096));
    // The height goes down first because a side is judged together with the other as it stands.
    // 32767 by 100 is 3,276,700 pixels; with the height still at 4096 it would be 134,213,632, far
    // beyond the size just refused.
    EXPECT_TRUE(square->Self()->Set("Height", Value::Number(100), &failure)) << failure.Message();
    EXPECT_TRUE(square->Self()->Set("Width", Value::Number(32767), &failure)) << failure.Message();
    host_->CloseForm(square);

    // One that is taken saves a file that opens again at its size.
    host::Form* form = host_->NewForm("Wide", 32767, 1, &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    ASSERT_TRUE(form->Save(folder_ / "wide.frm", &failure)) << failure.Message();
    host_->CloseForm(form);
    form = host_->OpenForm(folder_ / "wide.frm", &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    EXPECT_EQ(Get(form->Self(), "Width"), Value::Number(32767));
    host_->CloseForm(form);
}

TEST_F(HostTest, ArgumentsThatCannotBeRightAreRefused) {
    Start(host::Mode::Run);
    host::Form* form = Open(kOneSample);
    host::Form* other = Open("Begin Form G\n   Begin QySample Elsewhere\n   End\nEnd\n");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(other, nullptr);
    host::Control* control = form->Find("First");
    host::Failure failure;
    EXPECT_FALSE(control->Get("Count", nullptr, &failure));
    EXPECT_EQ(failure.Message(), "First.Count: no Value to read into");

    // With no control there is no name to lead the message. The other two rows lead with the name
    // of the control that was given, not of the form that was asked.
    const std::pair<host::Control*, const char*> unfocusable[] = {
        {nullptr, "no control to give the focus"},
        {form->Self(), "F: the form itself takes no focus, its controls do"},
        {other->Find("Elsewhere"), "Elsewhere: a control of another form"},
    };
    for (const auto& [target, message] : unfocusable) {
        EXPECT_FALSE(form->Focus(target, &failure)) << message;
        EXPECT_EQ(failure.Message(), message);
    }
    EXPECT_TRUE(form->Focus(control, &failure)) << failure.Message();
    EXPECT_EQ(GetFocus(), control->Window());

    // Where no reason is wanted, none is given.
    EXPECT_EQ(host_->OpenForm(folder_ / "none.frm", nullptr), nullptr);
    // Like the OpenForm above, this fails with a null Failure pointer, so the null return is the
    // one sign of it and nothing may be written through the pointer. CloseForm takes a null form
    // too.
    EXPECT_EQ(form->Place("QySample", "Late", RectAt(0, 0, 10, 10), nullptr), nullptr);
    host_->CloseForm(nullptr);
    host_->CloseForm(other);
    host_->CloseForm(form);
    TakeLog();
}

TEST_F(HostTest, MessagesNameWhatIsWrong) {
    Start(host::Mode::Design);
    host::Failure failure;
    EXPECT_EQ(host_->LibraryOfClass("", &failure), nullptr);
    EXPECT_EQ(failure.Message(), "a control class needs a name");
    // Where the libraries were looked for, the first place being the caller's.
    EXPECT_EQ(host_->LibraryOfClass("QyNothing", &failure), nullptr);
    // The message is checked at both ends: it must list the caller's folder first, with a comma
    // and more after it, and finish with the closing words. The places between are left open.
    EXPECT_THAT(failure.Message(), HasSubstr("unknown control class QyNothing: no library in " +
                                             std::string(SAMPLE_FOLDER) + ", "));
    EXPECT_THAT(failure.Message(), ::testing::EndsWith(" registers it"));

    host::Form* form = host_->NewForm("F", 20, 20, &failure);
    ASSERT_NE(form, nullptr) << failure.Message();
    EXPECT_FALSE(form->Save("", &failure));
    EXPECT_EQ(failure.Message(), "cannot save the form: no file named");
    EXPECT_FALSE(form->Snapshot("", &failure));
    EXPECT_EQ(failure.Message(), "cannot write the snapshot: no file named");
    host_->CloseForm(form);
}

} // namespace
