// Until window management lands in the platform: the system colours the drawing calls ask for.
#include "platform/user.h"

COLORREF GetSysColor(int index) {
    return index == COLOR_BTNFACE ? RGB(192, 192, 192) : RGB(0, 0, 0);
}
