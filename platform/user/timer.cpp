// Timers and the desktop's clock.
#include "platform/kernel.h"
#include "platform/user/state.h"

#include <algorithm>
#include <limits>

namespace user {

namespace {

// Milliseconds. SetTimer raises shorter periods to this, 0 included, so a timer that has just
// fired always lies in the future again.
constexpr UINT kShortestPeriod = 10;
constexpr UINT kFirstFreeId = 1; // identifiers of timers without a window

// A timer is known by its window and id together; `due` is on the clock kept in Timers, not the
// machine's.
struct Timer {
    HWND window;
    UINT id = 0;
    UINT period = 0;
    DWORD due = 0;
    TIMERPROC procedure = nullptr;
};

// `alive` counts what `timers` holds: whatever adds or erases an entry must tell the tally as
// well.
struct Timers {
    std::vector<Timer> timers;
    Tally alive{"timer"};
    DWORD now = 0;
};

Timers& State() {
    static Timers state;
    return state;
}

auto Position(HWND window, UINT id) {
    auto& timers = State().timers;
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& timer) { return timer.window == window && timer.id == id; });
}

// The lowest number free among timers without a window: with 1 and 3 taken it gives 2.
UINT FreeId() {
    UINT id = kFirstFreeId;
    while (Position({}, id) != State().timers.end()) {
        ++id;
    }
    return id;
}

} // namespace

void KillTimersOf(HWND window) {
    auto& state = State();
    std::erase_if(state.timers, [&](const Timer& timer) {
        if (timer.window != window) {
            return false;
        }
        state.alive.Remove();
        return true;
    });
}

void ResetTimers() {
    auto& state = State();
    for (std::size_t i = 0; i < state.timers.size(); ++i) {
        state.alive.Remove();
    }
    state.timers.clear();
    state.now = 0;
}

DWORD Now() {
    return State().now;
}

// The clock moves only when told to, and moving it posts nothing: PostDueTimers does that.
void SetNow(DWORD now) {
    State().now = now;
}

// Posts WM_TIMER for every timer due by then, as one delivery does: a timer whose message still waits
// is not posted twice.
bool PostDueTimers() {
    bool posted = false;
    for (Timer& timer : State().timers) {
        // The signed difference survives the clock's wrap: due at 0xFFFFFFFB and now 5 gives 10,
        // so it is due.
        if (static_cast<LONG>(State().now - timer.due) < 0) {
            continue;
        }
        // Counted from now, so missed periods are dropped: period 100, due at 1000, seen at 1350,
        // next at 1450.
        timer.due = State().now + timer.period;
        if (!TimerPending(timer.window, timer.id)) {
            PostTimer(timer.window, timer.id, timer.procedure);
            posted = true;
        }
    }
    return posted;
}

// An overdue timer answers 0, which keeps -1 free to mean that there are none.
long TimeToNextTimer() {
    long next = -1;
    for (const Timer& timer : State().timers) {
        const long wait = std::max(0L, static_cast<long>(static_cast<LONG>(timer.due - State().now)));
        if (next < 0 || wait < next) {
            next = wait;
        }
    }
    return next;
}

} // namespace user

using namespace user;

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC procedure) {
    if (window && Find(window) == nullptr) {
        return 0;
    }
    // The caller's id is ignored here, so each such call makes a new timer; with a window, a known
    // id restarts its timer.
    if (!window) {
        id = FreeId();
    }
    const UINT period = std::max(milliseconds, kShortestPeriod);
    auto& state = State();
    const auto found = Position(window, id);
    if (found != state.timers.end()) {
        found->period = period;
        found->due = state.now + period;
        found->procedure = procedure;
    } else {
        state.timers.push_back({window, id, period, state.now + period, procedure});
        state.alive.Add();
    }
    // 0 means failure, so a window's timer kept under id 0 is answered as 1.
    return window ? std::max<UINT>(id, 1) : id;
}

bool KillTimer(HWND window, UINT id) {
    const auto found = Position(window, id);
    if (found == State().timers.end()) {
        return false;
    }
    State().timers.erase(found);
    State().alive.Remove();
    // A WM_TIMER already waiting must not arrive after the timer is gone.
    DropPostedTimer(window, id);
    return true;
}

DWORD GetTickCount() {
    return Now();
}
