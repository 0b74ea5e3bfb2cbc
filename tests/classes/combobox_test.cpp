/*
 * Checks an owner-drawn, sorted drop-down combo box: its sizes, its drawing, where its list lies,
 * and the exact order of its notifications. The combo sits on a panel while its dropped list is a
 * child of the top-level form, so the tests find the list there by class name. Both panel and form
 * run the same window procedure, and so all events land in one log. Most tests open the list,
 * empty the log, act once and compare codes.
 */
#include "classes_fixture.h"

#include "platform/kernel.h"

namespace classes_test {
namespace {

using desktop::MouseAction;

// With strings stored, the combo can sort by itself; variable height makes it ask for the size of
// each item as it is added.
constexpr DWORD kPictureCombo =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL;
// The two heights differ so that a mix-up of field and item shows in the results.
constexpr int kField = 22;
constexpr int kItem = 18;

class ComboBoxTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // Installed before the combo exists, since creation already asks for the field's height.
        // That request has -1 as its item, which is 65535 or more once unsigned, hence the cast.
        form_.measure = [](const MEASUREITEMSTRUCT& measure) {
            return measure.itemID == static_cast<UINT>(-1) ? kField : kItem;
        };
        // On a panel of the form, with a sibling that the dropped list must cover.
        panel_ = Child("ClassesTestForm", 0, RectAt(20, 20, 200, 100), 50);
        // On the form the combo starts at (30, 30). Closed it is 26 high and ends at 56; the list
        // gets the remaining 146 of 172 and reaches 202, past the panel's end at 120 and over the
        // sibling, which starts at 140.
        combo_ = Child("ComboBox", kPictureCombo, RectAt(10, 10, 150, 172), 5, panel_);
        sibling_ = Child("ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, RectAt(20, 140, 150, 60), 6);
        // Added out of order and sorted by the combo: alpha is 0, bravo 1, charlie 2, and so on to
        // lima at 11. The indexes in the tests rest on this.
        for (const char* text : {"delta", "alpha", "charlie", "bravo", "echo", "foxtrot", "golf", "hotel",
                                 "india", "juliet", "kilo", "lima"}) {
            SendMessage(combo_, CB_ADDSTRING, 0, ToLParam(text));
        }
        desktop::Settle();
        Take();
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(combo_, message, wParam, lParam);
    }

    HWND DroppedList() {
        // Returns the first match, visible or not, or null. With several combos on the form it
        // could not tell their lists apart.
        for (HWND child = GetWindow(top_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[32];
            GetClassName(child, name, sizeof name);
            if (lstrcmpi(name, "ComboLBox") == 0) {
                return child;
            }
        }
        return HWND{};
    }

    // A point on the dropped list's item, in the list's client coordinates.
    POINT OnItem(int index) {
        RECT rect;
        SendMessage(DroppedList(), LB_GETITEMRECT, static_cast<WPARAM>(index), ToLParam(&rect));
        // With items 18 high and no scrolling, item 2 starts at 36 and the point is (5, 40).
        return {rect.left + 5, rect.top + 4};
    }

    HWND panel_;
    HWND combo_;
    HWND sibling_;
};

TEST_F(ComboBoxTest, ClosedItIsOnlyAsHighAsItsField) {
    RECT rect;
    GetWindowRect(combo_, &rect);
    int field = Height(rect);
    // A field of 22 and 4 more around it make 26.
    EXPECT_EQ(field, kField + 4);
    // The closed height ignores the 300, but the combo remembers it for the list, which then gets
    // 300 - 26 = 274.
    SetWindowPos(combo_, HWND{}, 0, 0, 150, 300, SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(combo_, &rect);
    EXPECT_EQ(Height(rect), field);
    Send(CB_SHOWDROPDOWN, true);
    desktop::Settle();
    RECT list;
    GetWindowRect(DroppedList(), &list);
    EXPECT_EQ(Height(list), 300 - field);
    EXPECT_EQ(list.top, rect.bottom);
    EXPECT_EQ(list.left, rect.left);
}

TEST_F(ComboBoxTest, TheFieldAndTheItemsAreMeasuredAndDrawnForTheCombo) {
    HWND combo = Child("ComboBox", kPictureCombo, RectAt(10, 10, 150, 172), 9, panel_);
    // SetUp emptied the log, so this holds just what creating the second combo asked: the field
    // and no item.
    std::vector<Event> measures = Take(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0].itemID, static_cast<UINT>(-1));
    EXPECT_EQ(measures[0].type, ODT_COMBOBOX);
    SendMessage(combo, CB_ADDSTRING, 0, ToLParam("one"));
    measures = Take(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0].itemID, 0u);
    EXPECT_EQ(measures[0].type, ODT_COMBOBOX);

    // Nothing selected: the field asks for item -1.
    Take();
    // The list is closed, so a repaint can only ask for the field.
    InvalidateRect(combo, nullptr, false);
    desktop::Settle();
    std::vector<Event> draws = Take(WM_DRAWITEM);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemID, static_cast<UINT>(-1));
    EXPECT_EQ(draws[0].from, combo);
    EXPECT_EQ(draws[0].type, ODT_COMBOBOX);
    EXPECT_EQ(Height(draws[0].rect), kField);

    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(combo);
    desktop::Settle();
    draws = Take(WM_DRAWITEM);
    // Selecting and focusing may each cause a draw; the last one has to show both.
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().itemID, 0u);
    EXPECT_EQ(draws.back().state, ODS_SELECTED | ODS_FOCUS);
}

TEST_F(ComboBoxTest, TheListLiesAboveEverythingOnTheForm) {
    Click(combo_, {10, 10});
    HWND list = DroppedList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(IsWindowVisible(list));
    // As a child of the form rather than of the panel, the list is not clipped at the panel's
    // edge.
    EXPECT_EQ(GetParent(list), top_);
    EXPECT_EQ(GetWindow(top_, GW_CHILD), list) << "the top of the Z order";
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1);
    // Its items show over the sibling below the panel, in the form's snapshot.
    std::vector<Event> draws = Take(WM_DRAWITEM);
    ASSERT_FALSE(draws.empty());
    for (const Event& draw : draws) {
        // The list is a window of its own, yet its draw requests name the combo as their source.
        EXPECT_EQ(draw.from, combo_);
        EXPECT_EQ(draw.type, ODT_COMBOBOX);
    }
    // This is (40, 150) on the form, inside the list's span of 56 to 202, and it belongs to the
    // sibling when the list is closed.
    POINT onForm{20, 10};
    MapWindowPoints(sibling_, top_, &onForm, 1);
    EXPECT_EQ(ChildWindowFromPoint(top_, onForm), list);
    POINT onList{20, 10};
    MapWindowPoints(sibling_, list, &onList, 1);
    // Nothing is selected, so the item there has the plain color and not the selected one.
    EXPECT_EQ(Pixel(list, onList), kItemColor);
}

TEST_F(ComboBoxTest, ChoosingWithTheMouseNotifiesInOrder) {
    Click(combo_, {10, 10});
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN}));
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1) << "the release of the opening click keeps it open";
    HWND list = DroppedList();
    Mouse(list, OnItem(2), MouseAction::Move);
    Click(list, OnItem(2));
    // The selection change is reported only after the list has closed.
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(Send(CB_GETCURSEL), 2);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), HWND{});

    // Pressed on the field, dragged onto an item and released there: chosen in one go.
    Mouse(combo_, {10, 10}, MouseAction::Down);
    // The button stays down from the field to the item. The combo already had the focus, so no
    // CBN_SETFOCUS appears this time.
    Mouse(list, OnItem(4), MouseAction::Move);
    Mouse(list, OnItem(4), MouseAction::Up);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(Send(CB_GETCURSEL), 4);
}

TEST_F(ComboBoxTest, AClickElsewhereCancels) {
    Send(CB_SETCURSEL, 1);
    Click(combo_, {10, 10});
    Take();
    Mouse(DroppedList(), OnItem(3), MouseAction::Move); // the highlight follows, the choice waits
    // Near the form's far corner, away from both the field and the list.
    Click(top_, {390, 290});
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 0);
    // The highlight had moved to 3, but cancelling leaves the choice made before opening.
    EXPECT_EQ(Send(CB_GETCURSEL), 1);
}

TEST_F(ComboBoxTest, EnterAndEscapeAreLeftToTheOwner) {
    SetFocus(combo_);
    Send(CB_SHOWDROPDOWN, true);
    desktop::Settle();
    Take();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    // Neither key closes the list or sends a code; an owner that wants that has to do it itself.
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
    Send(CB_SHOWDROPDOWN, false);
    // Closing by message counts as accepting, and with the selection unchanged there is no
    // CBN_SELCHANGE.
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, KeysSelectAndTheExtendedInterfaceOpens) {
    SetFocus(combo_);
    desktop::Settle();
    Take();
    // With nothing selected yet, the first step down lands on item 0.
    Press(VK_DOWN);
    EXPECT_EQ(Send(CB_GETCURSEL), 0);
    Press(VK_END);
    EXPECT_EQ(Send(CB_GETCURSEL), 11);
    desktop::Type("c");
    desktop::Settle();
    // Typing a letter jumps to the item that begins with it, here charlie.
    EXPECT_EQ(Send(CB_GETCURSEL), 2);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
    Press(VK_F4);
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1);
    Press(VK_DOWN); // open: moves the selection
    EXPECT_EQ(Send(CB_GETCURSEL), 3);
    Press(VK_F4);
    // With the keyboard the selection changes while the list is still open, so CBN_SELCHANGE
    // precedes the closing codes, unlike with the mouse.
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    Send(CB_SETEXTENDEDUI, true);
    EXPECT_EQ(Send(CB_GETEXTENDEDUI), 1);
    // Now the first press only opens the list and leaves 3 selected; the second moves on to 4.
    Press(VK_DOWN);
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1);
    EXPECT_EQ(Send(CB_GETCURSEL), 3);
    Press(VK_DOWN);
    EXPECT_EQ(Send(CB_GETCURSEL), 4);
    Press(VK_F4);
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 1) << "F4 is not the extended interface's";
}

TEST_F(ComboBoxTest, LosingTheFocusCloses) {
    SetFocus(combo_);
    Click(combo_, {10, 10});
    Take();
    SetFocus(sibling_);
    desktop::Settle();
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 0);
    // The list is cancelled and closed before the loss of the focus itself is reported.
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, LosingTheMouseCloses) {
    Click(combo_, {10, 10});
    Take();
    // Sent straight to the list, so the closing must be complete when the call returns, without
    // settling.
    SendMessage(DroppedList(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(Send(CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, ItemsAnswerThroughTheCombo) {
    EXPECT_EQ(Send(CB_GETCOUNT), 12);
    char text[32] = {};
    // Returns the length without the terminating null.
    EXPECT_EQ(Send(CB_GETLBTEXT, 0, ToLParam(text)), 5);
    EXPECT_STREQ(text, "alpha");
    // The valid indexes end at 11, so 12 is an error.
    EXPECT_EQ(Send(CB_GETLBTEXT, 12, ToLParam(text)), CB_ERR);
    // Inserting at a given index bypasses the sorting: zulu lands before alpha.
    EXPECT_EQ(Send(CB_INSERTSTRING, 0, ToLParam("zulu")), 0);
    // A start of -1 searches from the top, and case does not matter.
    EXPECT_EQ(Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), ToLParam("ZULU")), 0);
    EXPECT_EQ(Send(CB_SETCURSEL, 3), 3);
    // Removing item 0 leaves 12 of 13, and the selected charlie moves from 3 to 2 with its
    // selection kept.
    EXPECT_EQ(Send(CB_DELETESTRING, 0), 12);
    EXPECT_EQ(Send(CB_GETCURSEL), 2);
    Send(CB_RESETCONTENT);
    EXPECT_EQ(Send(CB_GETCOUNT), 0);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{}) << "the program's own changes are not notified";
}

TEST_F(ComboBoxTest, AHandlerMayDestroyTheCombo) {
    form_.onCommand = [this](const Event& event) {
        // CBN_SELENDOK is the first code of the closing sequence, so the combo vanishes while two
        // more would normally follow.
        if (event.code == CBN_SELENDOK) {
            DestroyWindow(combo_);
        }
    };
    Click(combo_, {10, 10});
    // Looked up beforehand, because the list goes with the combo and the old handle is needed for
    // the check.
    HWND list = DroppedList();
    Click(list, OnItem(1));
    EXPECT_FALSE(IsWindow(combo_));
    EXPECT_FALSE(IsWindow(list));
    form_.onCommand = nullptr;
}

} // namespace
} // namespace classes_test
