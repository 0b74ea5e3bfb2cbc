/*
 * Turns a message box's type bits into its buttons and the id of its default one. DefaultButton
 * takes its row from MessageButtons, so a default is always one of the buttons offered for the
 * same type.
 */
#include "app/message_box.h"

#include "platform/user.h"

#include <algorithm>

namespace app {
namespace {

constexpr UINT kButtonsMask = 0x000F;
constexpr UINT kDefaultMask = 0x0F00;
constexpr UINT kDefaultSecond = 0x0100;
constexpr UINT kDefaultThird = 0x0200;
constexpr int kAbort = 3;
constexpr int kRetry = 4;
constexpr int kIgnore = 5;

constexpr MessageButton kOk[] = {{IDOK, "OK"}};
constexpr MessageButton kOkCancel[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
constexpr MessageButton kAbortRetryIgnore[] = {{kAbort, "Abort"}, {kRetry, "Retry"}, {kIgnore, "Ignore"}};
constexpr MessageButton kYesNoCancel[] = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
constexpr MessageButton kYesNo[] = {{IDYES, "Yes"}, {IDNO, "No"}};
constexpr MessageButton kRetryCancel[] = {{kRetry, "Retry"}, {IDCANCEL, "Cancel"}};
// By the MB_ choice, from MB_OK to MB_RETRYCANCEL.
constexpr std::span<const MessageButton> kChoices[] = {kOk,          kOkCancel, kAbortRetryIgnore,
                                                       kYesNoCancel, kYesNo,    kRetryCancel};

} // namespace

std::span<const MessageButton> MessageButtons(UINT type) {
    const UINT choice = type & kButtonsMask;
    // Values 6 to 15 have no row here and get the single OK button.
    return kChoices[choice < std::size(kChoices) ? choice : 0];
}

int DefaultButton(UINT type) {
    const std::span<const MessageButton> buttons = MessageButtons(type);
    const UINT which = type & kDefaultMask;
    // Any other value under the mask, 0x0300 included, means the first button. Type 0x0204 asks
    // for the third of Yes and No: 2 is cut to 1, which answers No.
    const std::size_t at = which == kDefaultThird ? 2 : which == kDefaultSecond ? 1 : 0;
    // A default past the last button is the last.
    return buttons[std::min(at, buttons.size() - 1)].id;
}

} // namespace app
