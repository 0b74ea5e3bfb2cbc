// Input: focus and capture, keys as a US keyboard types them, the pointer's routing and drops.
#include "user_fixture.h"

#include "tests/support/keys.h"

#include <utility>

using Log = std::vector<std::string>;

namespace {

struct Characters {
    std::vector<std::pair<UINT, WPARAM>> seen; // WM_CHAR or WM_SYSCHAR and the character
};

// Only watches: answering false leaves the message to the default procedure. The handler keeps the
// pointer, so the Characters must live as long as such messages can arrive.
probe::Handler RecordCharacters(Characters* characters) {
    return [characters](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_CHAR || message == WM_SYSCHAR) {
            characters->seen.emplace_back(message, wParam);
        }
        return false;
    };
}

void Press(std::initializer_list<WORD> keys) {
    PressKeys(keys);
}

} // namespace

TEST_F(UserTest, FocusMovesWithItsMessagesAndNotAgainToItself) {
    const HWND a = Child("a", 0, 0, 10, 10);
    const HWND b = Child("b", 20, 0, 10, 10);
    SetFocus(a);
    TakeLog();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(TakeLog({WM_SETFOCUS, WM_KILLFOCUS}), (Log{"a WM_KILLFOCUS", "b WM_SETFOCUS"}));
    SetFocus(b);
    EXPECT_EQ(TakeLog({WM_SETFOCUS, WM_KILLFOCUS}), Log{});
    ShowWindow(b, SW_HIDE);
    EXPECT_NE(GetFocus(), b);
    SetFocus(a);
    EnableWindow(a, false);
    EXPECT_NE(GetFocus(), a);
}

TEST_F(UserTest, HidingOrDisablingTheCaptureCancelsItsMode) {
    const HWND a = Child("a", 0, 0, 10, 10);
    for (const bool hide : {false, true}) {
        // The first pass leaves the window disabled, so both states are restored before it takes
        // the capture again.
        ShowWindow(a, SW_SHOW);
        EnableWindow(a, true);
        SetCapture(a);
        TakeLog();
        if (hide) {
            ShowWindow(a, SW_HIDE);
        } else {
            EnableWindow(a, false);
        }
        EXPECT_EQ(TakeLog({WM_CANCELMODE}), (Log{"a WM_CANCELMODE"})) << hide;
        EXPECT_EQ(GetCapture(), HWND{}) << hide;
    }
}

TEST_F(UserTest, KeysTypeTheCharactersOfAUsKeyboard) {
    const HWND edit = Child("edit", 0, 0, 10, 10);
    Characters characters;
    On(edit, RecordCharacters(&characters));
    SetFocus(edit);
    struct Case {
        // The lists' backing arrays live as long as the local array below, because it is built by
        // aggregate initialization; a copy of a Case that outlived it would dangle.
        std::initializer_list<WORD> keys;
        UINT message;
        WPARAM character;
    };
    // Control with a letter gives the letter's place in the alphabet, so C gives 3. Alt turns the
    // message into WM_SYSCHAR and leaves the letter in lower case, as Shift isn't down.
    const Case cases[] = {
        {{'A'}, WM_CHAR, 'a'},
        {{VK_SHIFT, 'A'}, WM_CHAR, 'A'},
        {{VK_SHIFT, '1'}, WM_CHAR, '!'},
        {{'7'}, WM_CHAR, '7'},
        {{VK_RETURN}, WM_CHAR, 13},
        {{VK_ESCAPE}, WM_CHAR, 27},
        {{VK_BACK}, WM_CHAR, 8},
        {{VK_SPACE}, WM_CHAR, ' '},
        {{VK_TAB}, WM_CHAR, 9},
        {{VK_CONTROL, 'C'}, WM_CHAR, 3},
        {{0xBE}, WM_CHAR, '.'},
        {{VK_SHIFT, 0xBA}, WM_CHAR, ':'},
        {{VK_MENU, 'N'}, WM_SYSCHAR, 'n'},
    };
    for (const Case& each : cases) {
        characters.seen.clear();
        Press(each.keys);
        // Comparing the whole list also proves that the modifier typed nothing and that the key
        // typed once.
        EXPECT_EQ(characters.seen, (std::vector<std::pair<UINT, WPARAM>>{{each.message, each.character}}))
            << each.character;
    }
    characters.seen.clear();
    Press({VK_LEFT});
    Press({VK_SHIFT});
    EXPECT_TRUE(characters.seen.empty());
}

TEST_F(UserTest, AKeyArrivesAsDownCharacterUpAndAltMakesSystemKeys) {
    const HWND edit = Child("edit", 0, 0, 10, 10);
    SetFocus(edit);
    TakeLog();
    Press({'Q'});
    EXPECT_EQ(TakeLog(), (Log{"edit WM_KEYDOWN", "edit WM_CHAR", "edit WM_KEYUP"}));
    desktop::KeyDown(VK_MENU);
    // The top bit of the 16-bit state is set while the key is down, which makes the value
    // negative.
    EXPECT_LT(GetKeyState(VK_MENU), 0);
    Press({'X'});
    desktop::KeyUp(VK_MENU);
    // Alt's own down comes first and its own up last; the down, character and up of X lie between
    // them.
    EXPECT_EQ(TakeLog(), (Log{"edit WM_SYSKEYDOWN", "edit WM_SYSKEYDOWN", "edit WM_SYSCHAR",
                              "edit WM_SYSKEYUP", "edit WM_SYSKEYUP"}));
    EXPECT_GE(GetKeyState(VK_MENU), 0);
}

// A key whose characters a keyboard layout chose types those, between its down and up; a dead key
// types nothing.
TEST_F(UserTest, AKeyTypesWhatItsLayoutGaveIt) {
    const HWND edit = Child("edit", 0, 0, 10, 10);
    Characters characters;
    On(edit, RecordCharacters(&characters));
    SetFocus(edit);
    TakeLog();
    desktop::KeyDown('2', "\xE9");
    desktop::KeyUp('2');
    desktop::KeyDown(0xDE, "");
    desktop::KeyUp(0xDE);
    EXPECT_EQ(TakeLog({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
              (Log{"edit WM_KEYDOWN", "edit WM_CHAR", "edit WM_KEYUP", "edit WM_KEYDOWN", "edit WM_KEYUP"}));
    // The byte 0xE9 is negative where char is signed; it must arrive as 0xE9, not sign-extended.
    EXPECT_EQ(characters.seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_CHAR, 0xE9}}));
}

TEST_F(UserTest, TheKeyFilterSeesKeysFirstAndMaySwallowThem) {
    const HWND edit = Child("edit", 0, 0, 10, 10);
    SetFocus(edit);
    std::vector<std::pair<HWND, UINT>> filtered;
    // Answering true swallows the key. The filter stays set for the rest of the test, so the typed
    // text below meets it too.
    desktop::SetKeyFilter([&](HWND focus, UINT message, WPARAM key, LPARAM) {
        filtered.emplace_back(focus, message);
        return key == VK_TAB;
    });
    TakeLog();
    Press({VK_TAB});
    EXPECT_EQ(TakeLog({WM_KEYDOWN, WM_CHAR}), Log{}); // a swallowed key types nothing
    EXPECT_EQ(filtered.front(), std::make_pair(edit, WM_KEYDOWN));
    // Type sends characters without key-down messages, so two letters give two lines.
    desktop::Type("hi");
    EXPECT_EQ(TakeLog({WM_CHAR, WM_KEYDOWN}), (Log{"edit WM_CHAR", "edit WM_CHAR"}));
}

TEST_F(UserTest, VkKeyScanNamesTheKeyAndShiftOfACharacter) {
    // The low byte is the key, the high byte the modifiers: 1 for Shift, 2 for Control. '%' is
    // Shift with 5, so 0x100 | 0x35 = 0x135, and character 3 is Control with C, 0x243. -1 means
    // that no key types the character.
    const std::pair<char, SHORT> cases[] = {
        {'a', 'A'},        {'A', 0x100 | 'A'},        {'5', '5'},     {'%', 0x100 | '5'}, {' ', VK_SPACE},
        {'\r', VK_RETURN}, {'\b', VK_BACK},           {'\t', VK_TAB}, {27, VK_ESCAPE},    {'?', 0x100 | 0xBF},
        {3, 0x200 | 'C'},  {'\n', 0x200 | VK_RETURN}, {'\xA4', -1},
    };
    for (const auto& [character, expected] : cases) {
        EXPECT_EQ(VkKeyScan(character), expected) << int(character);
    }
}

TEST_F(UserTest, APressIsAskedAboutFirstAndDoubleClicksNeedTheClassStyle) {
    const HWND plain = Child("plain", 0, 0, 50, 50);
    const HWND clicks = Child("clicks", 60, 0, 50, 50, WS_VISIBLE, "Clicks");
    TakeLog();
    desktop::Mouse(form, {10, 10}, desktop::MouseAction::Down);
    desktop::Mouse(form, {10, 10}, desktop::MouseAction::Up);
    // The default procedure passes WM_MOUSEACTIVATE and WM_SETCURSOR on to the parent, hence the
    // form's lines after the child's. The release asks about the cursor again but not about
    // activation.
    EXPECT_EQ(
        TakeLog({WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}),
        (Log{"plain WM_MOUSEACTIVATE", "form WM_MOUSEACTIVATE", "plain WM_SETCURSOR", "form WM_SETCURSOR",
             "plain WM_LBUTTONDOWN", "plain WM_SETCURSOR", "form WM_SETCURSOR", "plain WM_LBUTTONUP"}));
    // The class of plain lacks CS_DBLCLKS, so its double press comes as an ordinary
    // WM_LBUTTONDOWN. The two presses at x = 70 fall on clicks, which begins at x = 60.
    desktop::Mouse(form, {10, 10}, desktop::MouseAction::DoubleDown);
    desktop::Mouse(form, {70, 10}, desktop::MouseAction::DoubleDown);
    desktop::Mouse(form, {70, 10}, desktop::MouseAction::Down);
    EXPECT_EQ(TakeLog({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (Log{"plain WM_LBUTTONDOWN", "clicks WM_LBUTTONDBLCLK", "clicks WM_LBUTTONDOWN"}));
    (void)plain;
    (void)clicks;
}

TEST_F(UserTest, TheCaptureGetsThePointerInItsOwnCoordinates) {
    const HWND holder = Child("holder", 50, 20, 20, 20);
    POINT at;
    On(holder, [&at](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message == WM_MOUSEMOVE) {
            // MAKEPOINT takes the halves of lParam as signed 16-bit values; read unsigned, -40
            // would be 65496.
            at = MAKEPOINT(lParam);
        }
        return false;
    });
    SetCapture(holder);
    TakeLog();
    desktop::Mouse(form, {10, 5}, desktop::MouseAction::Move);
    // The filter names WM_SETCURSOR to show that no cursor is asked for while the capture holds.
    EXPECT_EQ(TakeLog({WM_MOUSEMOVE, WM_SETCURSOR}), (Log{"holder WM_MOUSEMOVE"}));
    // (10, 5) on the form less the holder's origin (50, 20).
    EXPECT_EQ(at, (POINT{-40, -15}));
    ReleaseCapture();
    desktop::Mouse(form, {10, 5}, desktop::MouseAction::Move);
    EXPECT_EQ(TakeLog({WM_MOUSEMOVE}), (Log{"form WM_MOUSEMOVE"}));
}

TEST_F(UserTest, DropsGoToTheFirstWindowThatTakesThemTransparentOrNot) {
    const HWND target = Child("target", 0, 0, 200, 100);
    const HWND label = Child("label", 10, 10, 30, 30);
    // Puts the label above its sibling, so that (20, 20) meets it and not the target, which covers
    // the whole form.
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    std::vector<std::string> received;
    On(target, [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* answer) {
        switch (message) {
        // The drop must still find this window: its search doesn't take the transparent answer as
        // a reason to look further.
        case WM_NCHITTEST:
            *answer = HTTRANSPARENT;
            return true;
        // Nonzero accepts. DragAcceptFiles isn't called for this window, so this answer alone
        // makes it a taker.
        case WM_QUERYDROPOBJECT:
            *answer = 1;
            return true;
        case WM_DROPFILES: {
            const HDROP drop{wParam};
            const DropData* data = FindDrop(drop);
            if (data != nullptr) {
                // Copied because the drop's data must not be used after FreeDrop below.
                received = data->files;
                EXPECT_EQ(data->point, (POINT{100, 50}));
            }
            FreeDrop(drop);
            return true;
        }
        default:
            return false;
        }
    });
    const std::string files[] = {"C:\\A.TXT", "C:\\B.TXT"};
    EXPECT_TRUE(desktop::DropFiles(form, {100, 50}, files));
    EXPECT_EQ(received, (std::vector<std::string>{files[0], files[1]}));
    received.clear();
    TakeLog();
    // A refusal goes up to the parent, not down to the sibling beneath, so the target that would
    // accept isn't asked.
    EXPECT_FALSE(desktop::DropFiles(form, {20, 20}, files)); // the label and the form refuse it
    EXPECT_EQ(TakeLog({WM_QUERYDROPOBJECT}), (Log{"label WM_QUERYDROPOBJECT", "form WM_QUERYDROPOBJECT"}));
    EXPECT_TRUE(received.empty());
}

TEST_F(UserTest, NoMessageReachesAWindowWhileAMessageBoxIsUp) {
    EXPECT_EQ(MessageBox(form, "text", "title", MB_OK), IDOK); // headless
    const HWND child = Child("child", 0, 0, 10, 10);
    desktop::Shell shell;
    // Runs while the box is up, and its return value becomes that of MessageBox. The caption comes
    // before the text here, the reverse of MessageBox.
    shell.messageBox = [child](const char* caption, const char* text, UINT) {
        EXPECT_STREQ(caption, "title");
        EXPECT_STREQ(text, "text");
        // A message sent now is lost, not put off: of this one and the posted one, a single line
        // appears in the end.
        SendMessage(child, WM_USER, 0, 0);
        PostMessage(child, WM_USER, 0, 0);
        desktop::Settle();
        return IDCANCEL;
    };
    desktop::SetShell(shell);
    TakeLog();
    EXPECT_EQ(MessageBox(form, "text", "title", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(TakeLog({WM_USER}), Log{});
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_USER}), (Log{"child WM_USER"})); // the posted one waited
}

TEST_F(UserTest, TheHeadlessClipboardIsPrivateText) {
    ASSERT_TRUE(OpenClipboard(form));
    EXPECT_FALSE(OpenClipboard(form));
    EmptyClipboard();
    // Five letters and the terminator. GHND gives a movable block, which must be locked to get its
    // address.
    const HGLOBAL block = GlobalAlloc(GHND, 6);
    lstrcpy(static_cast<char*>(GlobalLock(block)), "hello");
    GlobalUnlock(block);
    // From here the clipboard owns the block, and the one GetClipboardData returns is the
    // clipboard's too: the test locks and unlocks it but doesn't free it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    OpenClipboard(form);
    const HGLOBAL data = GetClipboardData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "hello");
    GlobalUnlock(data);
    CloseClipboard();
    // Needed in the test itself, because teardown looks for live objects before it resets.
    desktop::Reset(); // the clipboard's own block goes with it
}

TEST_F(UserTest, TheCaretShowsOnItsOwnersFramebuffer) {
    const HWND edit = Child("edit", 30, 20, 50, 20);
    CreateCaret(edit, {}, 1, 13);
    SetCaretPos(4, 3);
    RECT caret;
    EXPECT_FALSE(desktop::GetCaret(form, &caret)); // created hidden
    ShowCaret(edit);
    ASSERT_TRUE(desktop::GetCaret(form, &caret));
    // The window's origin (30, 20) plus the position (4, 3) gives the corner (34, 23); a size of 1
    // by 13 puts the far edges at 35 and 36.
    EXPECT_EQ(caret, (RECT{34, 23, 35, 36}));
    const HBITMAP shape = CreateBitmap(3, 7, 1, 1, nullptr);
    CreateCaret(edit, shape, 1, 13); // the bitmap's size wins
    SetCaretPos(0, 0);
    ShowCaret(edit);
    ASSERT_TRUE(desktop::GetCaret(form, &caret));
    EXPECT_EQ(caret, (RECT{30, 20, 33, 27}));
    DeleteObject(shape);
    DestroyWindow(edit); // takes its caret along
    EXPECT_FALSE(desktop::GetCaret(form, &caret));
}

TEST_F(UserTest, CursorsArePicturesForTheProgram) {
    std::vector<desktop::CursorImage> shown;
    desktop::Shell shell;
    shell.setCursor = [&shown](const desktop::CursorImage& image) { shown.push_back(image); };
    desktop::SetShell(shell);
    const HCURSOR arrow = LoadCursor({}, IDC_ARROW);
    const HCURSOR beam = LoadCursor({}, IDC_IBEAM);
    ASSERT_TRUE(arrow);
    EXPECT_NE(arrow, beam);
    // System cursors are shared: the same id gives the same handle again, and the test has none to
    // free.
    EXPECT_EQ(LoadCursor({}, IDC_ARROW), arrow);
    SetCursor(beam);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_GT(shown[0].width, 0);
    EXPECT_EQ(shown[0].argb.size(), static_cast<std::size_t>(shown[0].width * shown[0].height));
    EXPECT_EQ(SetCursor(arrow), beam);
}

TEST_F(UserTest, SystemColoursAndMetricsAreThoseOfWindows31OnVga) {
    const std::pair<int, COLORREF> colors[] = {
        {COLOR_BTNFACE, RGB(0xC0, 0xC0, 0xC0)},
        {COLOR_BTNSHADOW, RGB(0x80, 0x80, 0x80)},
        {COLOR_BTNHIGHLIGHT, RGB(0xFF, 0xFF, 0xFF)},
        {COLOR_WINDOW, RGB(0xFF, 0xFF, 0xFF)},
        {COLOR_WINDOWTEXT, 0},
        {COLOR_WINDOWFRAME, 0},
        {COLOR_GRAYTEXT, RGB(0x80, 0x80, 0x80)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 0x80)},
        {COLOR_HIGHLIGHTTEXT, RGB(0xFF, 0xFF, 0xFF)},
        {COLOR_BTNTEXT, 0},
    };
    for (const auto& [index, color] : colors) {
        EXPECT_EQ(GetSysColor(index), color) << index;
    }
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetDoubleClickTime(), 500u);
}

namespace {

// A 16 by 16 one-bit cursor, hot spot (3, 4), clear but for a white top-left pixel.
std::vector<BYTE> MakeCursorResource() {
    std::vector<BYTE> bytes;
    // Appends the low size bytes of value, lowest first, so the layout doesn't depend on the
    // host's byte order.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        }
    };
    // The hot spot, then a 40-byte bitmap header, two palette entries and two 64-byte bit planes:
    // 4 + 40 + 8 + 64 + 64 = 180 bytes.
    put(3, 2);
    put(4, 2);
    put(40, 4);
    put(16, 4);
    put(32, 4); // twice the height: colours, then the mask
    put(1, 2);
    put(1, 2);
    for (int i = 0; i < 6; ++i) {
        put(0, 4);
    }
    put(0x000000, 4);
    put(0xFFFFFF, 4);
    // A row has 16 bits but is padded to 4 bytes. The top row is written last, and its 0x80 lands
    // in the first byte, whose high bit is the leftmost pixel.
    for (int row = 15; row >= 0; --row) { // colours, bottom up
        put(row == 0 ? 0x80 : 0, 4);
    }
    // The low byte 0x7F clears that same bit in the mask, which makes the one pixel opaque.
    for (int row = 15; row >= 0; --row) { // the mask: 1 is clear
        put(row == 0 ? 0xFFFFFF7F : 0xFFFFFFFF, 4);
    }
    return bytes;
}

} // namespace

TEST_F(UserTest, AModuleCursorComesFromItsResource) {
    const std::vector<BYTE> bytes = MakeCursorResource();
    const Resource resources[] = {{ResourceType::Cursor, 158, bytes}};
    const HINSTANCE module = RegisterModule(resources);
    std::vector<desktop::CursorImage> shown;
    std::vector<std::uint32_t> first;
    desktop::Shell shell;
    shell.setCursor = [&](const desktop::CursorImage& image) {
        shown.push_back(image);
        // Pixels come top row first, so these are the top-left one and its right neighbour: opaque
        // white, then fully clear.
        first.assign(image.argb.begin(), image.argb.begin() + 2);
    };
    desktop::SetShell(shell);
    const HCURSOR hand = LoadCursor(module, MAKEINTRESOURCE(158));
    ASSERT_TRUE(hand);
    EXPECT_FALSE(LoadCursor(module, MAKEINTRESOURCE(159)));
    SetCursor(hand);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 16);
    EXPECT_EQ(shown[0].height, 16);
    EXPECT_EQ(shown[0].hotSpot, (POINT{3, 4}));
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0xFFFFFFFF, 0}));
    // Puts a system cursor in place before the module that the current one came from goes.
    SetCursor(LoadCursor({}, IDC_ARROW));
    UnregisterModule(module);
}

TEST_F(UserTest, TheScreenDcMeasuresAndIsReleased) {
    const HDC screen = GetDC({});
    ASSERT_TRUE(screen);
    TEXTMETRIC metrics;
    EXPECT_TRUE(GetTextMetrics(screen, &metrics));
    // Released with the same null window it was got for; 1 means that it was released.
    EXPECT_EQ(ReleaseDC({}, screen), 1);
}
