/*
 * Checks the list box class through messages, keys and the mouse, and compares its answers with
 * what it asks its owner to draw and what ends up on the screen. The form records measure, draw
 * and command messages as events; Take and TakeCodes remove them, so a test drains the log before
 * the action it wants to count. The form's hooks can change a measured height or act in the middle
 * of a notification or a drawing. Painting is checked only after the desktop has settled, except
 * where the list must draw at once.
 */
#include "classes_fixture.h"

#include "platform/kernel.h"

#include <algorithm>

namespace classes_test {
namespace {

using desktop::MouseAction;

// No LBS_SORT, so an item's index is the order in which it was added, and LBS_HASSTRINGS lets its
// text be read back.
constexpr DWORD kOwnerDrawn = LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER;

class ListBoxTest : public ClassesTest {
protected:
    // An owner-drawn list of 16-pixel items, 10 of which show.
    HWND MakeList(DWORD style = kOwnerDrawn, int items = 0, RECT place = RectAt(10, 10, 120, 160)) {
        // Overwrites list_ without destroying an earlier list, so a test that makes several
        // destroys each one itself. The events of creating and filling are dropped at the end, and
        // counts in the test start from nothing.
        list_ = Child("ListBox", style, place);
        for (int i = 0; i < items; ++i) {
            Add(Name(i));
        }
        desktop::Settle();
        Take();
        return list_;
    }

    // Item 0 is "a0", 25 is "z0" and 26 is "a1". Names repeat from 260 on, and each letter recurs
    // every 26 items, which the character search relies on.
    static std::string Name(int i) {
        char name[16];
        name[0] = static_cast<char>('a' + i % 26);
        name[1] = static_cast<char>('0' + i / 26 % 10);
        name[2] = '\0';
        return name;
    }

    LRESULT Add(const std::string& text) {
        return SendMessage(list_, LB_ADDSTRING, 0, ToLParam(text.c_str()));
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(list_, message, wParam, lParam);
    }

    std::string Text(int index) {
        char text[256] = {};
        Send(LB_GETTEXT, static_cast<WPARAM>(index), ToLParam(text));
        return text;
    }

    // LB_GETSEL answers a negative error for a bad index, so only a value above 0 counts as
    // selected. It works for single and multiple selection alike.
    std::vector<int> Selected() {
        std::vector<int> selected;
        for (int i = 0; i < Send(LB_GETCOUNT); ++i) {
            if (Send(LB_GETSEL, static_cast<WPARAM>(i)) > 0) {
                selected.push_back(i);
            }
        }
        return selected;
    }

    // In the list's client coordinates, so it moves as the list scrolls and can be negative.
    RECT ItemRect(int index) {
        RECT rect;
        Send(LB_GETITEMRECT, static_cast<WPARAM>(index), ToLParam(&rect));
        return rect;
    }

    // A point a little inside the item's top left corner, which is on the item even when only a
    // few of its pixel rows show.
    POINT In(int index) {
        RECT rect = ItemRect(index);
        return {rect.left + 5, rect.top + 3};
    }

    // Whether the item shows the focus rectangle the form draws: its dotted top edge inverts the fill.
    bool ShowsFocus(int index) {
        // Samples the fill one row set below the edge, then looks for a differing pixel among the
        // first four on the edge. The dots alternate, so four are enough, but the item's fill must
        // be one plain colour there.
        RECT rect = ItemRect(index);
        COLORREF fill = Pixel(list_, {rect.left + 4, rect.top + 4});
        for (int x = rect.left; x < rect.left + 4; ++x) {
            if (Pixel(list_, {x, rect.top}) != fill) {
                return true;
            }
        }
        return false;
    }

    HWND list_;
};

TEST_F(ListBoxTest, SortsAsADictionaryDoes) {
    MakeList(LBS_SORT | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED);
    for (const char* text : {"cherry", "Banana", "apple", "banana", "Apple", "_x", "a"}) {
        Add(text);
    }
    std::vector<std::string> items;
    for (int i = 0; i < Send(LB_GETCOUNT); ++i) {
        items.push_back(Text(i));
    }
    // Sorting a copy with lstrcmp gives the reference. A stable sort leaves it as it was when the
    // list is already in order, whichever way equal strings fell.
    std::vector<std::string> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return lstrcmp(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(items, expected);
    // Case only breaks ties: every apple before every banana before cherry.
    EXPECT_LT(std::find(items.begin(), items.end(), "Apple"),
              std::find(items.begin(), items.end(), "banana"));
    EXPECT_LT(std::find(items.begin(), items.end(), "Banana"),
              std::find(items.begin(), items.end(), "cherry"));
    // An insertion is placed where it is asked, sorted or not.
    EXPECT_EQ(Send(LB_INSERTSTRING, 0, ToLParam("zebra")), 0);
    EXPECT_EQ(Text(0), "zebra");
}

TEST_F(ListBoxTest, TheItemAfterTheLastPlaceIsRefused) {
    // 32767 is the largest signed 16-bit value, which makes it the highest count the messages can
    // return. LBS_NOREDRAW spares the drawing during so many additions.
    MakeList(LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOREDRAW);
    for (int i = 0; i < 32767; ++i) {
        ASSERT_EQ(Send(LB_ADDSTRING, 0, ToLParam("x")), i);
    }
    EXPECT_EQ(Add("one too many"), LB_ERRSPACE);
    EXPECT_EQ(Send(LB_INSERTSTRING, 0, ToLParam("one too many")), LB_ERRSPACE);
    EXPECT_EQ(Send(LB_GETCOUNT), 32767);
    // One notification for each refused call, whether it adds or inserts.
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{LBN_ERRSPACE, LBN_ERRSPACE}));
}

TEST_F(ListBoxTest, StringsAndItemDataAnswerAndOutOfRangeFails) {
    MakeList(kOwnerDrawn, 3);
    EXPECT_EQ(Send(LB_GETTEXTLEN, 1), 2);
    EXPECT_EQ(Text(1), "b0");
    EXPECT_EQ(Send(LB_SETITEMDATA, 1, 0x12345678), LB_OKAY);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1), 0x12345678);
    // A start of -1 searches from the first item. LB_FINDSTRING matches a beginning and ignores
    // case, so "B" finds "b0"; the exact search wants the whole text, so "c" does not find "c0".
    EXPECT_EQ(Send(LB_FINDSTRING, static_cast<WPARAM>(-1), ToLParam("B")), 1);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), ToLParam("C0")), 2);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), ToLParam("c")), LB_ERR);
    // Just below the range, just above it and far outside it, with three items in the list.
    for (int bad : {-1, 3, 30000}) {
        char text[8];
        EXPECT_EQ(Send(LB_GETTEXT, static_cast<WPARAM>(bad), ToLParam(text)), LB_ERR) << bad;
        EXPECT_EQ(Send(LB_GETSEL, static_cast<WPARAM>(bad)), LB_ERR) << bad;
        EXPECT_EQ(Send(LB_DELETESTRING, static_cast<WPARAM>(bad)), LB_ERR) << bad;
        EXPECT_EQ(Send(LB_SETCURSEL, static_cast<WPARAM>(bad)), LB_ERR) << bad;
    }
    // Deleting returns how many items are left, and the ones behind move up by one.
    EXPECT_EQ(Send(LB_DELETESTRING, 0), 2);
    EXPECT_EQ(Text(0), "b0");
    Send(LB_RESETCONTENT);
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
}

TEST_F(ListBoxTest, VariableItemsAreMeasuredOneByOneAndStack) {
    // Gives heights 10, 15, 20 and 25, so the items start at 0, 10, 25 and 45.
    form_.measure = [](const MEASUREITEMSTRUCT& measure) { return 10 + measure.itemID * 5; };
    MakeList();
    for (int i = 0; i < 4; ++i) {
        Add(Name(i));
        std::vector<Event> measures = Take(WM_MEASUREITEM);
        ASSERT_EQ(measures.size(), 1u);
        EXPECT_EQ(measures[0].type, ODT_LISTBOX);
        EXPECT_EQ(measures[0].itemID, static_cast<UINT>(i));
    }
    // The list is 120 wide with a pixel of border on each side, which leaves 118.
    EXPECT_EQ(ItemRect(0), (RECT{0, 0, 118, 10})); // no scroll bar yet
    EXPECT_EQ(ItemRect(1).top, 10);
    EXPECT_EQ(ItemRect(3), (RECT{0, 10 + 15 + 20, ItemRect(3).right, 10 + 15 + 20 + 25}));
    EXPECT_EQ(Send(LB_GETITEMHEIGHT, 2), 20);

    Click(list_, {5, 30}); // in the third item, 25 to 45
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
}

// Heights out of range are held to what an item may be.
TEST_F(ListBoxTest, MeasuredHeightsAreKeptInRange) {
    // Nothing at all, a height too large for one byte, and one that would read as -1 in a signed
    // 16-bit word.
    for (UINT height : {0u, 1000u, 65535u}) {
        form_.measure = [height](const MEASUREITEMSTRUCT&) { return height; };
        MakeList();
        Add("x");
        int got = static_cast<int>(Send(LB_GETITEMHEIGHT, 0));
        EXPECT_GE(got, 1) << height;
        EXPECT_LE(got, 255) << height;
        DestroyWindow(list_);
    }
}

TEST_F(ListBoxTest, FixedItemsAreMeasuredOnce) {
    // The one measurement came while MakeList ran and was dropped there, so the item added below
    // must cause none. Four items of 20 put the fifth at 80.
    form_.measure = [](const MEASUREITEMSTRUCT&) { return 20; };
    MakeList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 5);
    Add("x");
    EXPECT_EQ(Take(WM_MEASUREITEM).size(), 0u);
    EXPECT_EQ(ItemRect(4).top, 80);
}

TEST_F(ListBoxTest, PaintingErasesThenDrawsTheItemsThatShow) {
    MakeList(kOwnerDrawn, 30);
    // No erase is asked for, yet each item must still find the list's background under it when its
    // owner draws.
    InvalidateRect(list_, nullptr, false);
    desktop::Settle();
    std::vector<Event> draws = Take(WM_DRAWITEM);
    // The client area is 158 high: nine items take 144, and the tenth shows in the 14 pixels left.
    ASSERT_EQ(draws.size(), 10u); // 160 pixels of 16-pixel items, the frame taken off: 9 whole and a part
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].itemID, i);
        EXPECT_EQ(draws[i].action, ODA_DRAWENTIRE);
        EXPECT_EQ(draws[i].type, ODT_LISTBOX);
        EXPECT_EQ(draws[i].from, list_);
        EXPECT_EQ(draws[i].erased, kListBackground) << i;
    }
    // Below the items lies the background.
    Send(LB_RESETCONTENT);
    Add("only");
    desktop::Settle();
    EXPECT_EQ(Pixel(list_, {5, 100}), kListBackground);
    EXPECT_EQ(Pixel(list_, {5, 5}), kItemColor);
}

TEST_F(ListBoxTest, TheFocusRectangleComesOffBeforeAnItemIsRedrawn) {
    MakeList(kOwnerDrawn, 20);
    SetFocus(list_);
    desktop::Settle();
    Take();
    // With nothing selected the first Down takes the caret's own item instead of moving on; the
    // second goes to item 1.
    Press(VK_DOWN); // selects item 0, where the caret was
    Press(VK_DOWN);
    std::vector<Event> draws = Take(WM_DRAWITEM);
    // Item by item, a redraw of the item that shows the focus comes only after it was taken off.
    bool focusOn[20] = {};
    // The focus was already showing on item 0 when the events were drained, so the replay starts
    // from there.
    focusOn[0] = true;
    for (const Event& draw : draws) {
        if (draw.action == ODA_FOCUS) {
            // The rectangle is drawn by inverting, so drawing it twice removes it. Each focus
            // event must therefore flip the state, and any other drawing of an item must find the
            // rectangle off, or the next inversion would leave dots behind.
            EXPECT_NE(focusOn[draw.itemID], (draw.state & ODS_FOCUS) != 0) << "focus drawn twice";
            focusOn[draw.itemID] = draw.state & ODS_FOCUS;
        } else {
            EXPECT_FALSE(focusOn[draw.itemID]) << "item " << draw.itemID << " redrawn under its focus";
        }
    }
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE}));
    // On the screen: item 1 selected with the focus, item 0 plain.
    EXPECT_TRUE(ShowsFocus(1));
    EXPECT_FALSE(ShowsFocus(0));
    EXPECT_EQ(Pixel(list_, {10, ItemRect(1).top + 5}), kSelectedColor);
    EXPECT_EQ(Pixel(list_, {10, ItemRect(0).top + 5}), kItemColor);
    // A repaint keeps it so, and losing the focus takes the rectangle off.
    InvalidateRect(list_, nullptr, true);
    desktop::Settle();
    EXPECT_TRUE(ShowsFocus(1));
    // Moves the focus to the form; the item stays selected but loses its rectangle.
    SetFocus(top_);
    desktop::Settle();
    EXPECT_FALSE(ShowsFocus(1));
}

TEST_F(ListBoxTest, KeysMoveTheSelection) {
    struct Case {
        WORD key;
        int expected;
    };
    MakeList(kOwnerDrawn, 40);
    SetFocus(list_);
    Send(LB_SETCURSEL, 5);
    // Each case starts where the one before ended. A page is 8 items, one less than the 9 that
    // show whole, so 5 goes to 13 and back. Up at item 0 stays there. The letter finds "c0" at 2
    // and, typed again, goes on to "c1" at 28.
    for (Case c : {Case{VK_DOWN, 6}, Case{VK_UP, 5}, Case{VK_NEXT, 13}, Case{VK_PRIOR, 5}, Case{VK_END, 39},
                   Case{VK_UP, 38}, Case{VK_HOME, 0}, Case{VK_UP, 0}, Case{'C', 2}, Case{'C', 28}}) {
        if (c.key == 'C') {
            desktop::Type("c");
            desktop::Settle();
        } else {
            Press(c.key);
        }
        EXPECT_EQ(Send(LB_GETCURSEL), c.expected) << "key " << c.key;
        int top = static_cast<int>(Send(LB_GETTOPINDEX));
        EXPECT_LE(top, c.expected);
        // Ten items show, the last in part, so the selection must be within ten of the top.
        EXPECT_GT(top + 10, c.expected) << "the selection is in view";
    }
}

TEST_F(ListBoxTest, SelectionModes) {
    struct Case {
        DWORD style;
        std::vector<int> afterClicks; // clicking 2, then Shift+5, then Ctrl+7
    };
    // A single selection ignores the modifiers and ends on 7. Multiple selection toggles each
    // clicked item. Extended selection takes the range 2 to 5 with Shift and adds 7 with Ctrl, and
    // it wins when both styles are given.
    for (const Case& c :
         {Case{0, {7}}, Case{LBS_MULTIPLESEL, {2, 5, 7}}, Case{LBS_EXTENDEDSEL, {2, 3, 4, 5, 7}},
          Case{LBS_MULTIPLESEL | LBS_EXTENDEDSEL, {2, 3, 4, 5, 7}}}) {
        MakeList(kOwnerDrawn | c.style, 10);
        Click(list_, In(2));
        Click(list_, In(5), MK_SHIFT);
        Click(list_, In(7), MK_CONTROL);
        EXPECT_EQ(Selected(), c.afterClicks) << std::hex << c.style;
        // The two kinds of list refuse each other's messages: LB_SETCURSEL fails with multiple
        // selection, LB_SETSEL and LB_GETSELCOUNT without it. Index -1 in LB_SETSEL means all
        // items.
        if (c.style) {
            EXPECT_EQ(Send(LB_GETSELCOUNT), static_cast<LRESULT>(c.afterClicks.size()));
            EXPECT_EQ(Send(LB_SETCURSEL, 1), LB_ERR);
            EXPECT_EQ(Send(LB_SETSEL, false, static_cast<LPARAM>(-1)), LB_OKAY);
            EXPECT_EQ(Selected(), std::vector<int>{});
        } else {
            EXPECT_EQ(Send(LB_GETSELCOUNT), LB_ERR);
            EXPECT_EQ(Send(LB_SETSEL, true, 1), LB_ERR);
        }
        // One change per click, and the focus once at the first. The selection messages sent by
        // the program notify nobody.
        EXPECT_EQ(TakeCodes(),
                  (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
        DestroyWindow(list_);
    }
}

TEST_F(ListBoxTest, KeysInTheSelectionModes) {
    MakeList(kOwnerDrawn | LBS_EXTENDEDSEL, 10);
    Click(list_, In(2));
    // Shift extends from the anchor the click left at 2, giving 2 to 4. A plain Down then moves on
    // from the caret at 4 and drops the range.
    Press(VK_DOWN, VK_SHIFT);
    Press(VK_DOWN, VK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4}));
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    DestroyWindow(list_);

    MakeList(kOwnerDrawn | LBS_MULTIPLESEL, 10);
    Click(list_, In(2));
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{2}) << "the arrows move the caret alone";
    EXPECT_EQ(Send(LB_GETCARETINDEX), 4);
    // Space toggles the item at the caret, so the second press takes it out again and leaves item
    // 2 alone.
    Press(VK_SPACE);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    Press(VK_SPACE);
    EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(ListBoxTest, ADoubleClickNeitherSelectsNorCaptures) {
    MakeList(kOwnerDrawn, 10);
    Click(list_, In(3));
    Take();
    // Moves the selection away from item 3, so that a double click on 3 which selected would show.
    Send(LB_SETCURSEL, 4);
    Mouse(list_, In(3), MouseAction::DoubleDown);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    Mouse(list_, In(3), MouseAction::Up);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{LBN_DBLCLK});
}

TEST_F(ListBoxTest, NotificationsOnlyWithTheStyle) {
    // Without LBS_NOTIFY the selection still moves, but the form hears nothing of it, not even the
    // double click.
    MakeList(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 10);
    Click(list_, In(3));
    Mouse(list_, In(3), MouseAction::DoubleDown);
    Mouse(list_, In(3), MouseAction::Up);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
}

TEST_F(ListBoxTest, DraggingBelowTheListScrollsAndSelects) {
    MakeList(kOwnerDrawn, 40);
    Mouse(list_, In(1), MouseAction::Down);
    EXPECT_EQ(GetCapture(), list_);
    Mouse(list_, In(4), MouseAction::Move);
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    // Below the client area, which ends at 158. The pointer stays still from here on, so it is the
    // passing time that keeps the list scrolling and the selection following.
    Mouse(list_, {5, 200}, MouseAction::Move);
    desktop::AdvanceClock(1000);
    int top = static_cast<int>(Send(LB_GETTOPINDEX));
    EXPECT_GT(top, 5);
    EXPECT_GE(Send(LB_GETCURSEL), top);
    Mouse(list_, {5, 200}, MouseAction::Up);
    EXPECT_EQ(GetCapture(), HWND{});
    // Runs the clock once more, since a timer left going after the release would move the top
    // again.
    desktop::AdvanceClock(1000);
    EXPECT_EQ(Send(LB_GETTOPINDEX), top); // released: no more scrolling
}

TEST_F(ListBoxTest, TheWheelAndTheScrollBarMoveTheTop) {
    MakeList(kOwnerDrawn, 40);
    int minimum = -1;
    int maximum = -1;
    GetScrollRange(list_, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    // The top can go as far as 31, where the last nine of the 40 items show whole.
    EXPECT_EQ(maximum, 40 - 9);
    // Two notches towards the user at three lines each bring the top to 6.
    desktop::Wheel(top_, {50, 50}, -2);
    desktop::Settle();
    EXPECT_EQ(Send(LB_GETTOPINDEX), 6);
    EXPECT_EQ(GetScrollPos(list_, SB_VERT), 6);
    struct Case {
        WPARAM code;
        int position;
        int expectedTop;
    };
    // Continues from 6: a line down and up, a page of 8 to 14, a drag to 20, and the end at 31. A
    // line beyond either end changes nothing.
    for (Case c : {Case{SB_LINEDOWN, 0, 7}, Case{SB_LINEUP, 0, 6}, Case{SB_PAGEDOWN, 0, 14},
                   Case{SB_THUMBTRACK, 20, 20}, Case{SB_BOTTOM, 0, 31}, Case{SB_LINEDOWN, 0, 31},
                   Case{SB_TOP, 0, 0}, Case{SB_LINEUP, 0, 0}}) {
        // The thumb position travels in the low word of lParam; the other codes do not use it.
        Send(WM_VSCROLL, c.code, MAKELONG(c.position, 0));
        EXPECT_EQ(Send(LB_GETTOPINDEX), c.expectedTop) << c.code;
    }
    // The bar's own arrows, as the pointer presses them.
    Send(LB_SETTOPINDEX, 3);
    RECT bar;
    GetWindowRect(list_, &bar);
    // The middle of the down arrow: in from the window's corner past the one-pixel border, then
    // half an arrow. It is turned into the form's coordinates because the mouse is driven there.
    POINT arrow{bar.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2,
                bar.bottom - 1 - GetSystemMetrics(SM_CYVSCROLL) / 2};
    ScreenToClient(top_, &arrow);
    desktop::Mouse(top_, arrow, MouseAction::Down);
    desktop::Mouse(top_, arrow, MouseAction::Up);
    desktop::Settle();
    EXPECT_EQ(Send(LB_GETTOPINDEX), 4);
    // After scrolling, painting and hit testing follow the new top.
    Send(WM_VSCROLL, SB_THUMBPOSITION, MAKELONG(12, 0));
    desktop::Settle();
    Take();
    // A point in the first row now means item 12, the new top.
    Click(list_, {5, 3});
    EXPECT_EQ(Send(LB_GETCURSEL), 12);
}

// Scrolling moves what shows and draws only the items that come into view, and the list then looks
// as one drawn whole at its new top, focus rectangle and selection included.
TEST_F(ListBoxTest, AScrolledListLooksAsOneDrawnWhole) {
    // Once drawn by the form and once by the list itself, since both ways of drawing must survive
    // the scrolling of pixels.
    for (const DWORD style : {kOwnerDrawn, DWORD{LBS_NOTIFY | WS_VSCROLL | WS_BORDER}}) {
        MakeList(style, 40);
        SetFocus(list_);
        Send(LB_SETCURSEL, 6);
        desktop::Settle();
        const auto screen = [&] {
            const desktop::Framebuffer frame = desktop::GetFramebuffer(top_);
            return std::vector<std::uint32_t>(frame.pixels.begin(), frame.pixels.end());
        };
        // The top goes 1, 2, 1, 9, 8. The selected item 6 moves with its focus rectangle in the
        // first steps and leaves the view with the page.
        for (const WPARAM code : {SB_LINEDOWN, SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_LINEUP}) {
            Take();
            Send(WM_VSCROLL, code);
            desktop::Settle();
            // A line step may draw only the few items at the edges. The page step is left out
            // because it brings nearly the whole view in anew.
            if (style == kOwnerDrawn && code != SB_PAGEDOWN) {
                EXPECT_LE(Take(WM_DRAWITEM).size(), 3u) << code; // of the ten that show
            }
            const std::vector<std::uint32_t> scrolled = screen();
            // The reference: the same top painted from scratch must match pixel for pixel.
            InvalidateRect(list_, nullptr, true);
            desktop::Settle();
            EXPECT_EQ(scrolled, screen()) << code;
        }
        DestroyWindow(list_);
    }
}

TEST_F(ListBoxTest, ScrollBarsComeAndGoWithTheContent) {
    MakeList(kOwnerDrawn | WS_HSCROLL, 2);
    RECT client;
    GetClientRect(list_, &client);
    EXPECT_EQ(client, (RECT{0, 0, 118, 158})) << "no bar is needed";
    // Twenty items of 16 pixels need 320, more than the 158 there are, so the vertical bar appears
    // and narrows the client area.
    for (int i = 2; i < 20; ++i) {
        Add(Name(i));
    }
    GetClientRect(list_, &client);
    EXPECT_EQ(client.right, 118 - GetSystemMetrics(SM_CXVSCROLL));

    // Wider than the client area, so the horizontal bar appears and takes its height from the
    // bottom.
    Send(LB_SETHORIZONTALEXTENT, 300);
    GetClientRect(list_, &client);
    EXPECT_EQ(client.bottom, 158 - GetSystemMetrics(SM_CYHSCROLL));
    Send(WM_HSCROLL, SB_THUMBPOSITION, MAKELONG(50, 0));
    EXPECT_EQ(ItemRect(0).left, -50);
    EXPECT_EQ(ItemRect(0).right, 300 - 50);
    // Now everything fits. The bar goes, and the scroll position of 50 must go back to 0 with it,
    // or the items would stay shifted with no bar to bring them back.
    Send(LB_SETHORIZONTALEXTENT, 10);
    GetClientRect(list_, &client);
    EXPECT_EQ(client.bottom, 158);
    EXPECT_EQ(ItemRect(0).left, 0);
    DestroyWindow(list_);

    // Kept, but disabled, when the content fits.
    MakeList(kOwnerDrawn | LBS_DISABLENOSCROLL, 2);
    GetClientRect(list_, &client);
    EXPECT_EQ(client.right, 118 - GetSystemMetrics(SM_CXVSCROLL));
}

// Items wider than the list are drawn whole by their owner; nothing of them reaches the form.
TEST_F(ListBoxTest, ItemsAreClippedToTheList) {
    MakeList(kOwnerDrawn & ~WS_BORDER, 3, RectAt(10, 10, 100, 100)); // a frameless DC may reach the parent
    Send(LB_SETHORIZONTALEXTENT, 300);
    desktop::Settle();
    Take();
    // The owner is handed the item's full 300 pixels although the list is 100 wide, so the
    // clipping has to be in the DC it draws on.
    Send(LB_SETCURSEL, 1); // drawn at once, outside a paint
    std::vector<Event> draws = Take(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].action, ODA_SELECT);
    EXPECT_EQ(draws[0].rect.right, 300);
    EXPECT_EQ(Pixel(list_, {50, 20}), kSelectedColor);
    EXPECT_EQ(Pixel(list_, {50, 5}), kItemColor);
    // The list ends at x 110 on the form. These points lie beyond it, level with item 0 and with
    // the newly drawn item 1.
    EXPECT_EQ(Pixel(top_, {150, 15}), kFormColor);
    EXPECT_EQ(Pixel(top_, {150, 35}), kFormColor);
}

// As a picture list does: an item wider than the list widens the list while it is painted.
TEST_F(ListBoxTest, AnOwnerThatWidensTheListWhilePaintingSettles) {
    MakeList(kOwnerDrawn | WS_HSCROLL, 3);
    // Changes the layout in the middle of a paint. The width test ends it: once the items are 310
    // wide the message is not sent again, otherwise each repaint would ask for another.
    form_.onDraw = [](const DRAWITEMSTRUCT& draw) {
        if (draw.itemAction == ODA_DRAWENTIRE && draw.rcItem.right < 300) {
            SendMessage(draw.hwndItem, LB_SETHORIZONTALEXTENT, 310, 0);
        }
    };
    InvalidateRect(list_, nullptr, true);
    desktop::Settle();
    form_.onDraw = nullptr;
    RECT client;
    GetClientRect(list_, &client);
    EXPECT_EQ(client.bottom, 158 - GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(Send(LB_GETHORIZONTALEXTENT), 310);
    // Every item was drawn again at its new width.
    std::vector<Event> draws = Take(WM_DRAWITEM);
    ASSERT_GE(draws.size(), 3u);
    // Earlier draws may still have the old width, so only the last three, one for each item, are
    // checked.
    for (std::size_t i = draws.size() - 3; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].rect.right, 310);
    }
    EXPECT_EQ(Pixel(list_, {100, 5}), kItemColor);
}

TEST_F(ListBoxTest, NothingIsDrawnWhileRedrawingIsOff) {
    MakeList(kOwnerDrawn, 5);
    // Adding and selecting still take effect while this is off; only the drawing waits, and
    // turning it on again must show the result.
    Send(WM_SETREDRAW, false);
    for (int i = 0; i < 20; ++i) {
        Add(Name(i));
    }
    Send(LB_SETCURSEL, 3);
    desktop::Settle();
    EXPECT_EQ(Take(WM_DRAWITEM).size(), 0u);
    Send(WM_SETREDRAW, true);
    desktop::Settle();
    EXPECT_FALSE(Take(WM_DRAWITEM).empty());
    EXPECT_EQ(Pixel(list_, In(3)), kSelectedColor);
}

// Stops in dialog units, a quarter of the average character each.
TEST_F(ListBoxTest, TabStopsPlaceTheTextAfterATab) {
    MakeList(kOwnerDrawn & ~LBS_USETABSTOPS);
    int stops[] = {64};
    EXPECT_EQ(Send(LB_SETTABSTOPS, 1, ToLParam(stops)), 0) << "not without LBS_USETABSTOPS";
    DestroyWindow(list_);

    MakeList(LBS_USETABSTOPS | WS_BORDER, 0, RectAt(10, 10, 300, 100));
    Add("a\tb");
    EXPECT_EQ(Send(LB_SETTABSTOPS, 1, ToLParam(stops)), 1);
    desktop::Settle();
    HDC dc = GetDC(list_);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    ReleaseDC(list_, dc);
    // The text starts 2 pixels in, and the stop is 64 quarters of the average width further. With
    // an average of 6 that is 2 + 96 = 98.
    int stop = 2 + 64 * metrics.tmAveCharWidth / 4;
    // Looks for the text colour in the first item's rows, from the first column up to but not
    // including the last.
    auto inked = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < ItemRect(0).bottom; ++y) {
                if (Pixel(list_, {x, y}) == GetSysColor(COLOR_WINDOWTEXT)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(0, 12)) << "a";
    // The span from the end of the a to the stop must stay blank: the tab is a gap and draws no
    // sign of its own.
    EXPECT_FALSE(inked(14, stop)) << "the tab";
    EXPECT_TRUE(inked(stop, stop + 12)) << "b";
}

// A list box of the platform's own drawing shows its texts and its selection.
TEST_F(ListBoxTest, APlainListDrawsItself) {
    MakeList(LBS_NOTIFY | WS_VSCROLL, 5);
    Send(LB_SETCURSEL, 1);
    desktop::Settle();
    RECT selected = ItemRect(1);
    // Near the right edge and one row down, clear of the short text, so the pixel shows the fill.
    EXPECT_EQ(Pixel(list_, {selected.right - 2, selected.top + 1}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Pixel(list_, {ItemRect(0).right - 2, 1}), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Take(WM_DRAWITEM).size(), 0u);
}

TEST_F(ListBoxTest, AHandlerMayDestroyTheListOrEmptyIt) {
    MakeList(kOwnerDrawn, 10);
    // Empties the list inside its own notification. The index the click found is no longer valid
    // when the handler returns, and the Down after it meets a list without items.
    form_.onCommand = [this](const Event& event) {
        if (event.code == LBN_SELCHANGE) {
            Send(LB_RESETCONTENT);
        }
    };
    Click(list_, In(2));
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
    Press(VK_DOWN);
    // Goes further and destroys the window while its click is being handled, with the mouse button
    // still to come up.
    form_.onCommand = [this](const Event& event) {
        if (event.code == LBN_SELCHANGE) {
            DestroyWindow(list_);
        }
    };
    Add("a");
    Add("b");
    Click(list_, In(1));
    EXPECT_FALSE(IsWindow(list_));
    form_.onCommand = nullptr;
}

// A window procedure in front of the class that keeps one of the destroy messages to itself.
WNDPROC listProcedure = nullptr;
// Read by Swallowing on each message, so it is set before the procedure is put in place.
UINT keptMessage = 0;
// Answers the kept message itself, so the class never sees it; everything else goes on to the
// procedure that was there before.
LRESULT Swallowing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == keptMessage) {
        return 0;
    }
    return CallWindowProc(listProcedure, window, message, wParam, lParam);
}

TEST_F(ListBoxTest, ItsStateGoesEvenIfADestroyMessageIsKept) {
    // Each of the two messages is kept in turn, so the list cannot count on any one of them to
    // release its items.
    for (UINT kept : {WM_DESTROY, WM_NCDESTROY}) {
        keptMessage = kept;
        MakeList(kOwnerDrawn, 100);
        // Put in front only after the list is made and filled, so creation runs through the class
        // undisturbed.
        listProcedure = SetWindowProc(list_, Swallowing);
        DestroyWindow(list_); // the leak checker would report the items
        EXPECT_FALSE(IsWindow(list_));
    }
}

} // namespace
} // namespace classes_test
