// The Edit class under a form that logs its notifications, driven by the desktop's keyboard and mouse.
#include "tests/support/keys.h"

#include "platform/census.h"
#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <string>
#include <vector>

namespace {

// Filled by FormProcedure in order of arrival. Field empties it, so a test sees only the codes
// that follow the latest field it made.
std::vector<WORD>& Notifications() {
    static std::vector<WORD> codes;
    return codes;
}

// What the form does on a notification, besides keeping it.
std::function<void(HWND, WORD)>& OnNotification() {
    // Shared by the tests, so TearDown resets it; a handler left behind would act on the next
    // test's edits.
    static std::function<void(HWND, WORD)> handler;
    return handler;
}

// WM_COMMAND carries the control's handle in the low word of lParam and the code in the high word.
// The code is kept before the handler runs, so it is on record even if the handler destroys the
// sender.
LRESULT FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        Notifications().push_back(HIWORD(lParam));
        if (OnNotification()) {
            OnNotification()(HWND{LOWORD(lParam)}, HIWORD(lParam));
        }
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop::Reset();
        WNDCLASS form;
        form.lpfnWndProc = FormProcedure;
        form.hbrBackground = SysColorBrushRef(COLOR_BTNFACE);
        form.lpszClassName = "EditForm";
        ASSERT_TRUE(RegisterClass(form));
        form_ =
            CreateWindow("EditForm", "", WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 300, 100, {}, 0, {}, nullptr);
    }

    // The order matters: the window, the clipboard's contents and the class must be gone before
    // LiveObjects is asked, or they would count as leaks. The form is destroyed before its class
    // is unregistered, and its last notifications are cleared after that.
    void TearDown() override {
        DestroyWindow(form_);
        OpenClipboard({}); // what the clipboard holds is its own
        EmptyClipboard();
        CloseClipboard();
        UnregisterClass("EditForm", {});
        Notifications().clear();
        OnNotification() = nullptr;
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        desktop::Reset();
    }

    // The new field takes the focus, so with two fields the keys go to the later one until
    // SetFocus says otherwise. Settling before the clear keeps notifications of the focus change
    // out of what the test counts.
    HWND Field(DWORD style = ES_AUTOHSCROLL, const char* text = "", int width = 120) {
        const HWND edit = CreateWindow("Edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width,
                                       20, form_, 7, {}, nullptr);
        SetFocus(edit);
        desktop::Settle();
        Notifications().clear();
        return edit;
    }

    static std::string Text(HWND edit) {
        char buffer[512] = {};
        GetWindowText(edit, buffer, sizeof buffer);
        return buffer;
    }

    // EM_GETSEL packs both ends in one result, the start in the low word and the end in the high
    // one. Equal ends are a bare caret.
    static std::pair<int, int> Selection(HWND edit) {
        const LRESULT range = SendMessage(edit, EM_GETSEL, 0, 0);
        return {LOWORD(range), HIWORD(range)};
    }

    static void Press(std::initializer_list<WORD> keys) { PressKeys(keys); }

    // Hands over the codes and leaves the log empty, so two calls in a row never report the same
    // code twice.
    static std::vector<WORD> TakeNotifications() { return std::exchange(Notifications(), {}); }

    // The leftmost and rightmost columns of the form that hold text-coloured pixels in the field.
    std::pair<int, int> InkColumns() {
        desktop::Settle();
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_);
        int first = -1;
        int last = -1;
        // The field is 120 by 20 at (10, 10). Columns 11 to 128 and rows 11 to 28 lie within its
        // one-pixel border, which must not be taken for text. Both results stay -1 when no text
        // pixel is found, and a width other than the default would not be covered.
        for (int x = 11; x < 10 + 120 - 1; ++x) {
            for (int y = 11; y < 29; ++y) {
                if (frame.pixels[static_cast<std::size_t>(y * frame.width + x)] == 0x000000) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        return {first, last};
    }

    HWND form_;
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndNotifiesUpdateThenChange) {
    const HWND edit = Field();
    desktop::Type("helo");
    Press({VK_LEFT});
    desktop::Type("l");
    EXPECT_EQ(Text(edit), "hello");
    EXPECT_EQ(Selection(edit), std::make_pair(4, 4));
    const std::vector<WORD> codes = TakeNotifications();
    // Five characters typed, two codes for each; moving the caret with the arrow sends neither.
    ASSERT_EQ(codes.size(), 10u);
    EXPECT_EQ(codes[0], EN_UPDATE);
    EXPECT_EQ(codes[1], EN_CHANGE);
    // The caret stands at 4 in "hello": Backspace takes the second l, giving "helo", and Delete at
    // the start takes the h.
    Press({VK_BACK});
    Press({VK_HOME});
    Press({VK_DELETE});
    EXPECT_EQ(Text(edit), "elo");
    Press({VK_RETURN});
    Press({VK_ESCAPE});
    EXPECT_EQ(Text(edit), "elo"); // one line: control characters type nothing
}

TEST_F(EditTest, SelectionByKeyboardAndWords) {
    const HWND edit = Field(ES_AUTOHSCROLL, "one two  three");
    Press({VK_END});
    Press({VK_SHIFT, VK_HOME});
    EXPECT_EQ(Selection(edit), std::make_pair(0, 14));
    Press({VK_RIGHT});
    EXPECT_EQ(Selection(edit), std::make_pair(14, 14));
    Press({VK_HOME});
    // The words begin at 0, 4 and 9. The step goes to the start of the next word and passes both
    // spaces before "three".
    Press({VK_CONTROL, VK_RIGHT});
    EXPECT_EQ(Selection(edit), std::make_pair(4, 4));
    desktop::KeyDown(VK_CONTROL);
    Press({VK_RIGHT});
    EXPECT_EQ(Selection(edit), std::make_pair(9, 9));
    // Ctrl is still down, so this is a word step back from 9 that keeps 9 as the anchor. The range
    // is reported in order, as 4 to 9, though the caret is at its lower end.
    desktop::KeyDown(VK_SHIFT);
    Press({VK_LEFT});
    desktop::KeyUp(VK_SHIFT);
    desktop::KeyUp(VK_CONTROL);
    EXPECT_EQ(Selection(edit), std::make_pair(4, 9));
    // Replaces the selected "two" and both spaces after it, which joins the x to "three".
    desktop::Type("x");
    EXPECT_EQ(Text(edit), "one xthree");
}

TEST_F(EditTest, ClipboardKeysAndOneStepOfUndo) {
    const HWND edit = Field(ES_AUTOHSCROLL, "abc def");
    // The range goes in lParam, start in the low word and end in the high word.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 3));
    Press({VK_CONTROL, 'C'});
    Press({VK_END});
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(Text(edit), "abc defabc");
    Press({VK_SHIFT, VK_INSERT});
    EXPECT_EQ(Text(edit), "abc defabcabc");
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(Text(edit), "abc defabc");
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(Text(edit), "abc defabcabc"); // a second undo takes the first back
    // Selects "abc " with its space, so the clipboard now differs from the "abc" pasted before.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 4));
    Press({VK_SHIFT, VK_DELETE});
    EXPECT_EQ(Text(edit), "defabcabc");
    // Copying or cutting an empty selection must leave the clipboard alone; the paste below proves
    // it by bringing back "abc " from the cut.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0));
    Press({VK_CONTROL, VK_INSERT});
    Press({VK_CONTROL, 'X'}); // nothing selected: nothing cut
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(Text(edit), "abc defabcabc");
    // Typing in a row is one step.
    SetWindowText(edit, "");
    // Setting the text from the program also drops what could be undone.
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    desktop::Type("xyz");
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(Text(edit), "");
}

// What a control built on the class hears of the keys: the clipboard and undo keys type nothing.
std::vector<WPARAM>& OwnCharacters() {
    // The WM_CHAR codes that reached the logging procedure, kept until the test clears them.
    static std::vector<WPARAM> characters;
    return characters;
}

WNDPROC& EditProcedure() {
    // Holds the Edit class's own procedure for LoggingEditProcedure to call. It must be set before
    // a LoggingEdit window is created, since the first messages already come during creation.
    static WNDPROC procedure = nullptr;
    return procedure;
}

// Logs the character and still passes it on, so the field behaves as a plain Edit does.
LRESULT LoggingEditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        OwnCharacters().push_back(wParam);
    }
    return CallWindowProc(EditProcedure(), window, message, wParam, lParam);
}

TEST_F(EditTest, ClipboardAndUndoKeysActOnTheKeyAndTypeNothing) {
    WNDCLASS logging;
    // Builds a class on Edit by copying its registration and changing only the procedure and the
    // name. The extra window bytes and styles the class relies on come along in the copy.
    ASSERT_TRUE(GetClassInfo({}, "Edit", &logging));
    EditProcedure() = logging.lpfnWndProc;
    logging.lpfnWndProc = LoggingEditProcedure;
    logging.lpszClassName = "LoggingEdit";
    ASSERT_TRUE(RegisterClass(logging));
    const HWND edit = CreateWindow("LoggingEdit", "abc", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 120,
                                   20, form_, 7, {}, nullptr);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 3));
    // Copy leaves "abc", cut empties the field, paste puts "abc" back and undo removes it. None of
    // the four may reach the log as a control character.
    for (const WORD key : {WORD{'C'}, WORD{'X'}, WORD{'V'}, WORD{'Z'}}) {
        Press({VK_CONTROL, key});
    }
    EXPECT_EQ(Text(edit), ""); // cut, pasted back, and the paste undone
    Press({VK_CONTROL, 'A'});  // a key the class does not act on keeps its character
    desktop::Type("q");
    // Ctrl+A arrives as character 1, its control code.
    EXPECT_EQ(OwnCharacters(), (std::vector<WPARAM>{1, 'q'}));
    DestroyWindow(edit);
    UnregisterClass("LoggingEdit", {});
    OwnCharacters().clear();
}

TEST_F(EditTest, APasswordFieldShowsAsterisksAndGivesNothingAway) {
    const HWND edit = Field(ES_AUTOHSCROLL | ES_PASSWORD, "secret");
    const HWND other = Field(ES_AUTOHSCROLL, "open");
    // An end of 0xFFFF lies past any text used here and selects through to the last character.
    SendMessage(other, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    Press({VK_CONTROL, 'C'});
    // The clipboard holds "open" by now. Had the password field copied or cut, the paste into the
    // other field would show "secret" or stars instead.
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    Press({VK_CONTROL, 'C'});
    Press({VK_CONTROL, 'X'});
    EXPECT_EQ(Text(edit), "secret");
    SetFocus(other);
    Press({VK_END});
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(Text(other), "openopen");
}

TEST_F(EditTest, ReadOnlyTakesNoKeyCutPasteOrUndoButTheProgramMaySetIt) {
    const HWND edit = Field(ES_AUTOHSCROLL, "fixed");
    // Typed while still writable, so there is something to undo later. The caret starts at 0,
    // which puts "ab" in front of "fixed".
    desktop::Type("ab");
    SendMessage(edit, EM_SETREADONLY, 1, 0);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    desktop::Type("x");
    Press({VK_DELETE});
    Press({VK_BACK});
    Press({VK_SHIFT, VK_DELETE});
    Press({VK_CONTROL, 'V'});
    Press({VK_CONTROL, 'Z'});
    SendMessage(edit, WM_CLEAR, 0, 0);
    SendMessage(edit, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(edit), "abfixed");
    // Two typed characters account for these four codes; every refused key, paste, clear and undo
    // added none.
    EXPECT_EQ(TakeNotifications(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    Press({VK_CONTROL, 'C'}); // copying still works
    // The new text puts the caret at 0, so the paste below lands in front of "set". The clipboard
    // holds the "abfixed" copied while the field was read-only.
    SetWindowText(edit, "set");
    EXPECT_EQ(Text(edit), "set");
    SendMessage(edit, EM_SETREADONLY, 0, 0);
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(Text(edit), "abfixedset");
}

TEST_F(EditTest, TheLimitHoldsForTypingOnly) {
    const HWND edit = Field();
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    // The fourth character is refused and answered with EN_MAXTEXT as the last code.
    desktop::Type("abcd");
    EXPECT_EQ(Text(edit), "abc");
    const std::vector<WORD> codes = TakeNotifications();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), EN_MAXTEXT);
    // SetWindowText goes past the limit of 3 and puts the caret at the start.
    SetWindowText(edit, "longer than three");
    EXPECT_EQ(Text(edit), "longer than three");
    EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    // The whole old text is selected and makes room first; then as much of the new text as the
    // limit allows goes in, here "123" of five characters.
    SendMessage(edit, EM_REPLACESEL, 0, ToLParam("12345"));
    EXPECT_EQ(Text(edit), "123");

    // No limit is what WM_GETTEXT can still hand back whole.
    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    SendMessage(edit, EM_REPLACESEL, 0, ToLParam(std::string(70000, 'x').c_str()));
    EXPECT_EQ(GetWindowTextLength(edit), kMostWindowText);
}

TEST_F(EditTest, ANotificationMayChangeOrDestroyTheEdit) {
    const HWND edit = Field();
    SendMessage(edit, EM_LIMITTEXT, 2, 0);
    // "ab" fills the field and the c raises EN_MAXTEXT. The handler empties the field, and the c
    // then goes in, so the edit must look at the room again after the notification returns.
    OnNotification() = [](HWND from, WORD code) {
        if (code == EN_MAXTEXT) {
            SetWindowText(from, "");
        }
    };
    desktop::Type("abc");
    EXPECT_EQ(Text(edit), "c");
    // EN_UPDATE comes while the edit is still handling the character. Once it returns the window
    // is gone, and the edit may touch none of its own state.
    OnNotification() = [](HWND from, WORD code) {
        if (code == EN_UPDATE) {
            DestroyWindow(from);
        }
    };
    desktop::Type("d");
    EXPECT_FALSE(IsWindow(edit));
}

TEST_F(EditTest, GetTextCopiesWhatFits) {
    const HWND edit = Field(ES_AUTOHSCROLL, "hello");
    // Filled with x to show that the terminator is written. Size 4 counts it, so three characters
    // are copied and 3 is returned; size 0 has no room even for the terminator and copies nothing.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof buffer, ToLParam(buffer)), 3);
    EXPECT_STREQ(buffer, "hel");
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 0, ToLParam(buffer)), 0);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(EditTest, CaseAndCodePageStylesConvertTypedCharacters) {
    const HWND upper = Field(ES_AUTOHSCROLL | ES_UPPERCASE);
    // Beyond ASCII too: 0xE9 is a small e with an acute accent, and 0xC9 is its capital.
    desktop::Type("ab\xE9");
    EXPECT_EQ(Text(upper), "AB\xC9");
    const HWND lower = Field(ES_AUTOHSCROLL | ES_LOWERCASE);
    desktop::Type("AB");
    EXPECT_EQ(Text(lower), "ab");
    const HWND oem = Field(ES_AUTOHSCROLL | ES_OEMCONVERT);
    desktop::Type("a\xE9\xA4"); // the last has no place in code page 437
    EXPECT_EQ(Text(oem), "a\xE9_");
}

TEST_F(EditTest, TheMouseSetsTheCaretDragsAndSelectsWords) {
    const HWND edit = Field(ES_AUTOHSCROLL, "alpha beta");
    // Points are in the form's coordinates. The field spans x 10 to 130, so 12 is before the first
    // letter and 125 is past the last one.
    desktop::Mouse(form_, {12, 15}, desktop::MouseAction::Down);
    desktop::Mouse(form_, {12, 15}, desktop::MouseAction::Up);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
    desktop::Mouse(form_, {12, 15}, desktop::MouseAction::Down);
    desktop::Mouse(form_, {125, 15}, desktop::MouseAction::Move);
    desktop::Mouse(form_, {125, 15}, desktop::MouseAction::Up);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 10));
    // Past the end of the text the last word is taken, "beta" at 6 to 10, and its start becomes
    // the anchor for the Shift+click below.
    desktop::Mouse(form_, {125, 15}, desktop::MouseAction::DoubleDown);
    desktop::Mouse(form_, {125, 15}, desktop::MouseAction::Up);
    EXPECT_EQ(Selection(edit), std::make_pair(6, 10));
    desktop::KeyDown(VK_SHIFT);
    desktop::Mouse(form_, {12, 15}, desktop::MouseAction::Down);
    desktop::Mouse(form_, {12, 15}, desktop::MouseAction::Up);
    desktop::KeyUp(VK_SHIFT);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 6)); // from the anchor
    // The drags and clicks took the mouse; each release must have given it back.
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(EditTest, ALongTextScrollsToKeepTheCaretInView) {
    const HWND edit = Field();
    // Sixty wide letters far exceed 120 pixels, so the caret would leave the field if the text did
    // not scroll.
    desktop::Type(std::string(60, 'w'));
    RECT caret;
    desktop::Settle();
    ASSERT_TRUE(desktop::GetCaret(form_, &caret));
    EXPECT_GE(caret.left, 10);
    EXPECT_LT(caret.left, 10 + 120);
    Press({VK_HOME});
    ASSERT_TRUE(desktop::GetCaret(form_, &caret));
    EXPECT_LE(caret.left, 12);
    // Without ES_AUTOHSCROLL the text stays as wide as the field.
    const HWND narrow = Field(0);
    desktop::Type(std::string(60, 'w'));
    EXPECT_LT(Text(narrow).size(), 60u);
    EXPECT_EQ(TakeNotifications().back(), EN_MAXTEXT);
    (void)edit;
}

TEST_F(EditTest, AlignmentPlacesTheText) {
    // The fields share one place and InkColumns reads the form's pixels, so each is destroyed
    // before the next is made.
    const HWND left = Field(ES_AUTOHSCROLL, "ab");
    const auto [leftFirst, leftLast] = InkColumns();
    DestroyWindow(left);
    const HWND right = Field(ES_AUTOHSCROLL | ES_MULTILINE | ES_RIGHT, "ab");
    const auto [rightFirst, rightLast] = InkColumns();
    DestroyWindow(right);
    Field(ES_AUTOHSCROLL | ES_MULTILINE | ES_CENTER, "ab");
    const auto [centreFirst, centreLast] = InkColumns();
    ASSERT_GE(leftFirst, 0);
    EXPECT_LT(leftFirst, 15);
    EXPECT_GT(rightLast, 120);
    // The field starts at 10 and is 120 wide, so its middle is at 70. The tolerance covers
    // rounding and the blank edges of the letters.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 10 + 60, 4);
    // Alignment shifts the text without changing its width.
    EXPECT_EQ(rightLast - rightFirst, leftLast - leftFirst);
}

TEST_F(EditTest, TheSelectionShowsOnlyWithTheFocusUnlessAsked) {
    // Searches the whole form, not one field. A second field with a visible selection would spoil
    // the answer, hence the DestroyWindow between the two cases.
    auto highlighted = [this] {
        desktop::Settle();
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_);
        return std::count(frame.pixels.begin(), frame.pixels.end(), 0x000080u) > 0; // the selection's colour
    };
    const HWND hiding = Field(ES_AUTOHSCROLL, "text");
    SendMessage(hiding, EM_SETSEL, 0, MAKELONG(0, 4));
    EXPECT_TRUE(highlighted());
    SetFocus({});
    EXPECT_FALSE(highlighted());
    DestroyWindow(hiding);
    const HWND keeping = Field(ES_AUTOHSCROLL | ES_NOHIDESEL, "text");
    SendMessage(keeping, EM_SETSEL, 0, MAKELONG(0, 4));
    SetFocus({});
    EXPECT_TRUE(highlighted());
}

} // namespace
