/*
 * Drives file drops through the shell library's own procedures, as a program would call them,
 * against a child of the fixture's form. A test makes the child accept files and has the desktop
 * drop some on the form; the child's handler keeps the HDROP that arrives in wParam, and the bound
 * procedures then answer questions about it. Finishing a drop ends its life, and the fixture's
 * teardown expects no object left alive. The last test takes the library away, brings it back and
 * asks it for an ordinal it lacks.
 */
#include "user_fixture.h"

#include "platform/internal/library.h"
#include "platform/shell.h"

#include <gmock/gmock.h>

namespace {

using Log = std::vector<std::string>;

// The shell library as a control reaches it: loaded by name, bound by ordinal or name.
struct Shell {
    // Declared first because members initialize in declaration order and the four bindings below
    // read it. Values under 32 are load errors, not handles, so the destructor frees nothing for
    // them.
    HINSTANCE library = LoadLibrary(SHELL_LIBRARY);
    ~Shell() {
        if (library.value >= 32) {
            FreeLibrary(library);
        }
    }
    template <class Procedure>
    Procedure Bind(const char* name) const {
        return reinterpret_cast<Procedure>(GetProcAddress(library, name));
    }
    DragAcceptFilesProc accept = Bind<DragAcceptFilesProc>(MAKEINTRESOURCE(DRAGACCEPTFILES_ORDINAL));
    DragQueryFileProc query = Bind<DragQueryFileProc>(MAKEINTRESOURCE(DRAGQUERYFILE_ORDINAL));
    DragFinishProc finish = Bind<DragFinishProc>(MAKEINTRESOURCE(DRAGFINISH_ORDINAL));
    DragQueryPointProc point = Bind<DragQueryPointProc>(DRAGQUERYPOINT_NAME);
};

using ShellDrops = UserTest;

TEST_F(ShellDrops, ReachTheWindowThatAcceptsThemAndAnswerItsQuestions) {
    const HWND target = Child("target", 50, 10, 100, 60);
    HDROP drop;
    On(target, [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_DROPFILES) {
            drop = HDROP{wParam};
        }
        return false;
    });
    const std::vector<std::string> files{"C:\\A.TXT", "C:\\DOCS\\LONGNA~1.TXT"};
    EXPECT_FALSE(desktop::DropFiles(form, {60, 20}, files)); // not yet accepted

    {
        // This library handle is freed at the end of the block, before the drop, so the window's
        // acceptance has to outlive the handle that set it.
        const Shell shell;
        ASSERT_GE(shell.library.value, 32);
        ASSERT_TRUE(shell.accept && shell.query && shell.finish && shell.point);
        shell.accept(target, true);
    }
    TakeLog();
    EXPECT_TRUE(desktop::DropFiles(form, {60, 20}, files));
    EXPECT_EQ(TakeLog({WM_QUERYDROPOBJECT, WM_DROPFILES}),
              (Log{"target WM_QUERYDROPOBJECT", "target WM_DROPFILES"}));
    ASSERT_TRUE(drop);

    const Shell shell;
    EXPECT_EQ(shell.query(drop, DRAGQUERYFILE_COUNT, nullptr, 0), 2u);
    char buffer[256];
    // The length leaves out the terminator: 3 for the drive and root, 5 for DOCS and its
    // backslash, 12 for the file name.
    EXPECT_EQ(shell.query(drop, 1, buffer, sizeof buffer), 20u);
    EXPECT_STREQ(buffer, "C:\\DOCS\\LONGNA~1.TXT");
    EXPECT_EQ(shell.query(drop, 1, nullptr, 0), 20u);
    EXPECT_EQ(shell.query(drop, 0, buffer, 5), 4u); // cut to the buffer
    EXPECT_STREQ(buffer, "C:\\A");
    EXPECT_EQ(shell.query(drop, 2, buffer, sizeof buffer), 0u);
    POINT point;
    EXPECT_TRUE(shell.point(drop, &point));
    // (60, 20) on the form less the child's origin (50, 10).
    EXPECT_EQ(point, (POINT{10, 10}));
    EXPECT_THAT(LiveObjects(), ::testing::Contains("drop: 1 alive"));

    shell.finish(drop);
    EXPECT_EQ(shell.query(drop, DRAGQUERYFILE_COUNT, nullptr, 0), 0u); // stale now
    EXPECT_FALSE(shell.point(drop, &point));

    shell.accept(target, false);
    EXPECT_FALSE(desktop::DropFiles(form, {60, 20}, files));
}

TEST_F(ShellDrops, TellAPointOutsideTheClientArea) {
    const HWND framed = Child("framed", 20, 10, 100, 60, WS_VISIBLE | WS_BORDER);
    HDROP drop;
    On(framed, [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_DROPFILES) {
            drop = HDROP{wParam};
        }
        return false;
    });
    const Shell shell;
    shell.accept(framed, true);
    ASSERT_TRUE(desktop::DropFiles(form, {20, 10}, std::vector<std::string>{"C:\\A.TXT"})); // on the border
    POINT point;
    EXPECT_FALSE(shell.point(drop, &point));
    // The one-pixel border puts the client origin at (21, 11) on the form, so (20, 10) becomes
    // (-1, -1). The point is filled in even though the answer is false.
    EXPECT_EQ(point, (POINT{-1, -1}));
    shell.finish(drop);
}

TEST_F(ShellDrops, CanBeMadeAbsent) {
    SetBuiltinLibraryAvailable(SHELL_LIBRARY, false);
    EXPECT_LT(LoadLibrary(SHELL_LIBRARY).value, 32);
    SetBuiltinLibraryAvailable(SHELL_LIBRARY, true);
    const Shell shell;
    EXPECT_GE(shell.library.value, 32);
    EXPECT_EQ(shell.Bind<DragFinishProc>(MAKEINTRESOURCE(99)), nullptr);
}

} // namespace
