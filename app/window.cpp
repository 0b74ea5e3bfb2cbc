#include "app/window.h"

#include "app/destroyed.h"
#include "app/drop_point.h"
#include "app/message_box.h"
#include "app/output.h"
#include "app/screen.h"
#include "host/snapshot.h"
#include "host/text.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/user.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {
namespace {

// The key as the form knows it: a printable key by the character it types unshifted, as `type` presses
// the key of a character; 0 for a key that the form has no code for, whose text comes alone.
WORD VirtualKeyOf(SDL_Keycode key) {
    if (key > SDLK_SPACE && key < 0x7F) {
        const SHORT scan = VkKeyScan(static_cast<char>(key));
        return scan == -1 ? 0 : static_cast<WORD>(scan & 0xFF);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<WORD>(VK_F1 + (key - SDLK_F1));
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<WORD>(VK_NUMPAD0 + 1 + (key - SDLK_KP_1));
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_KP_0:
        return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDLK_KP_PLUS:
        return VK_ADD;
    case SDLK_KP_MINUS:
        return VK_SUBTRACT;
    case SDLK_KP_PERIOD:
        return VK_DECIMAL;
    case SDLK_KP_DIVIDE:
        return VK_DIVIDE;
    default:
        return 0;
    }
}

// A key whose characters the layout chooses: without Ctrl or Alt it types the text that SDL sends for
// its press, so that every layout types what its keys say.
bool MakesText(SDL_Keycode key) {
    const bool keypad = key >= SDLK_KP_DIVIDE && key <= SDLK_KP_PERIOD && key != SDLK_KP_ENTER;
    return (key > SDLK_SPACE && key < 0x7F) || keypad;
}

// Input from a person, but for a key's release.
bool PressOrPointer(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

// Same wave each time: a short, quiet square at 880 Hz.
class Bell {
public:
    ~Bell() {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
        }
    }

    void Ring() {
        if (device_ == 0 && !Open()) {
            return;
        }
        constexpr int kRate = 22050;
        constexpr int kSamples = kRate / 8;
        std::vector<Sint16> wave(kSamples);
        for (int i = 0; i < kSamples; ++i) {
            wave[i] = static_cast<Sint16>((i * 880 * 2 / kRate) % 2 == 0 ? 3000 : -3000);
        }
        SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
        SDL_PauseAudioDevice(device_, 0);
    }

private:
    bool Open() {
        if (tried_) {
            return false;
        }
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = 22050;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        return device_ != 0;
    }

    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
};

class Window {
public:
    Window(HWND form, const desktop::Shell& quiet) : form_(form), quiet_(quiet) {}

    ~Window() {
        if (cursor_ != nullptr) {
            SDL_FreeCursor(cursor_);
        }
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        desktop::SetShell({});
    }

    bool Open() {
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_);
        scale_ = ScaleOfDisplay();
        window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.width * scale_,
                                   frame.height * scale_, SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            PrintError(std::string("quillory: cannot open a window: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr) {
            PrintError(std::string("quillory: cannot draw in a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        SDL_StartTextInput();
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // where a drag is, and whether the window is gone
        WatchForDestroy(window_);
        desktop::SetShell(MakeShell());
        return true;
    }

    // Until the window is closed or the script fails.
    bool Live(Steps* steps) {
        Uint64 last = SDL_GetTicks64();
        Uint64 resumeAt = 0;
        bool scripted = steps != nullptr;
        for (;;) {
            const Uint64 now = SDL_GetTicks64();
            if (now > last) {
                desktop::AdvanceClock(static_cast<DWORD>(std::min<Uint64>(now - last, 0xFFFFFFFF)));
                last = now;
            }
            if (scripted && now >= resumeAt) {
                switch (steps->Next()) {
                case Steps::Step::Wait:
                    resumeAt = now + steps->Waiting();
                    break;
                case Steps::Step::Done:
                    scripted = false;
                    break;
                case Steps::Step::Failed: // reported below
                case Steps::Step::Ran:
                    break;
                }
            }
            if (steps != nullptr && steps->Failed()) {
                PrintError(steps->Failure().Message());
                return false;
            }
            Present();

            // Asleep until something happens, a timer falls due or the script goes on.
            long timeout = desktop::NextTimerDue();
            if (scripted) {
                const long untilResume = resumeAt > now ? static_cast<long>(resumeAt - now) : 0;
                timeout = timeout < 0 ? untilResume : std::min(timeout, untilResume);
            }
            if (timeout != 0) { // 0 only looks for events: the script goes on at once
                FlushOutput();
            }
            SDL_Event event;
            const bool woken =
                timeout < 0 ? SDL_WaitEvent(&event) != 0
                            : SDL_WaitEventTimeout(&event, static_cast<int>(std::min(timeout, 1000L))) != 0;
            if (woken) {
                do {
                    // What earlier input posted goes before the next input, as it would on the original
                    // machine; a release still follows its press first, as a key typed by script does.
                    if (PressOrPointer(event)) {
                        desktop::Settle();
                    }
                    if (!Handle(event)) {
                        return true;
                    }
                } while (SDL_PollEvent(&event) != 0);
                desktop::Settle();
            }
        }
    }

private:
    // Whole pixels per pixel of the form: 2 on a screen of 192 dots an inch, and so on.
    static int ScaleOfDisplay() {
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) {
            return 1;
        }
        return std::max(1, static_cast<int>(std::floor(dpi / 96.0f + 0.25f)));
    }

    desktop::Shell MakeShell() {
        desktop::Shell shell;
        shell.beep = [this] {
            quiet_.beep();
            bell_.Ring();
        };
        shell.messageBox = [this](const char* caption, const char* text, UINT type) {
            return ShowMessage(caption, text, type, quiet_.messageBox(caption, text, type));
        };
        shell.setCursor = [this](const desktop::CursorImage& image) { SetCursor(image); };
        shell.setClipboardText = [](const std::string& text) {
            SDL_SetClipboardText(host::Windows1252ToUtf8(text).c_str());
        };
        shell.getClipboardText = [](std::string* text) {
            char* utf8 = SDL_GetClipboardText();
            const bool got = utf8 != nullptr && *utf8 != 0;
            if (got) {
                *text = host::Utf8ToWindows1252Replacing(utf8, '?');
            }
            SDL_free(utf8);
            return got;
        };
        shell.framebufferChanged = [this](HWND) { dirty_ = true; };
        return shell;
    }

    // `chosen` is the button that Enter takes, and the answer when the box cannot be shown.
    int ShowMessage(const char* caption, const char* text, UINT type, int chosen) {
        const std::span<const MessageButton> choices = MessageButtons(type);
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (const MessageButton& choice : choices) {
            Uint32 flags = choice.id == chosen ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
            if (choice.id == IDCANCEL || (choices.size() == 1)) {
                flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            }
            buttons.push_back({flags, choice.id, choice.label});
        }
        const UINT icon = type & 0xF0;
        const std::string title = host::Windows1252ToUtf8(caption != nullptr ? caption : "");
        const std::string message = host::Windows1252ToUtf8(text != nullptr ? text : "");
        SDL_MessageBoxData box{};
        box.flags = icon == MB_ICONHAND          ? SDL_MESSAGEBOX_ERROR
                    : icon == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                                 : SDL_MESSAGEBOX_INFORMATION;
        box.window = window_;
        box.title = title.c_str();
        box.message = message.c_str();
        box.numbuttons = static_cast<int>(buttons.size());
        box.buttons = buttons.data();
        int answer = chosen;
        FlushOutput(); // the box waits for a person
        if (SDL_ShowMessageBox(&box, &answer) != 0 || answer < 0) {
            answer = chosen;
        }
        return answer;
    }

    void SetCursor(const desktop::CursorImage& image) {
        std::vector<std::uint32_t> pixels(image.argb.begin(), image.argb.end());
        if (cursor_ != nullptr && pixels == cursorPixels_ && image.hotSpot == cursorHotSpot_) {
            return;
        }
        // At the form's scale, so that it is as large beside the controls as it was meant to be.
        const int s = scale_;
        std::vector<std::uint32_t> scaled(std::size_t(image.width * s) * (image.height * s));
        for (int y = 0; y < image.height * s; ++y) {
            for (int x = 0; x < image.width * s; ++x) {
                scaled[std::size_t(y) * image.width * s + x] =
                    pixels[std::size_t(y / s) * image.width + x / s];
            }
        }
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), image.width * s, image.height * s, 32,
                                               image.width * s * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            return;
        }
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotSpot.x * s, image.hotSpot.y * s);
        SDL_FreeSurface(surface);
        if (cursor == nullptr) {
            return;
        }
        SDL_SetCursor(cursor);
        if (cursor_ != nullptr) {
            SDL_FreeCursor(cursor_);
        }
        cursor_ = cursor;
        cursorPixels_ = std::move(pixels);
        cursorHotSpot_ = image.hotSpot;
    }

    // ---- Drawing ----

    void Present() {
        RECT caret{};
        const bool showsCaret = desktop::GetCaret(form_, &caret);
        if (!dirty_ && showsCaret == caretShown_ && (!showsCaret || caret == caret_)) {
            return;
        }
        dirty_ = false;
        caretShown_ = showsCaret;
        caret_ = caret;

        host::Picture picture = host::Compose(form_);
        if (picture.width <= 0 || picture.height <= 0) {
            return;
        }
        if (showsCaret) {
            const RECT shown = Intersection(caret, RECT{0, 0, picture.width, picture.height});
            for (int y = shown.top; y < shown.bottom; ++y) {
                for (int x = shown.left; x < shown.right; ++x) {
                    picture.pixels[std::size_t(y) * picture.width + x] ^= 0x00FFFFFF;
                }
            }
        }
        if (texture_ == nullptr || picture.width != size_.cx || picture.height != size_.cy) {
            if (texture_ != nullptr) {
                SDL_DestroyTexture(texture_);
            }
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         picture.width, picture.height);
            if (size_.cx != 0) {
                SDL_SetWindowSize(window_, picture.width * scale_, picture.height * scale_);
            }
            size_ = {picture.width, picture.height};
            SDL_RenderSetLogicalSize(renderer_, picture.width, picture.height);
        }
        SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);

        char caption[256] = {};
        GetWindowText(form_, caption, sizeof caption);
        if (caption != title_) {
            title_ = caption;
            SDL_SetWindowTitle(window_, host::Windows1252ToUtf8(title_).c_str());
        }
    }

    // ---- Input ----

    POINT OnScreen(int x, int y) const {
        POINT point{x, y};
        ClientToScreen(form_, &point);
        return point;
    }

    void Key(WORD key, bool down) { down ? desktop::KeyDown(key) : desktop::KeyUp(key); }

    // SDL queues the text that a press types right behind the press: taken with it, it reaches the form
    // between the key's WM_KEYDOWN and WM_KEYUP, as the headless keyboard types.
    static std::string TextOfThePress() {
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
            next.type != SDL_TEXTINPUT) {
            return {};
        }
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        return host::Utf8ToWindows1252Replacing(next.text.text, '?');
    }

    // Held keys are let go when the window loses the keyboard, so that none sticks.
    void LetGo() {
        for (const WORD key : std::exchange(pressed_, {})) {
            Key(key, false);
        }
    }

    // False when the window is closed.
    bool Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return false;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                LetGo();
            }
            dirty_ = dirty_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            const WORD code = VirtualKeyOf(key);
            if (code == 0) {
                break;
            }
            if (event.type == SDL_KEYUP) {
                // A key goes up as it went down, whatever was let go first: Ctrl+C ends with the C's
                // release even when Ctrl was released before it.
                if (pressed_.erase(code) != 0) {
                    Key(code, false);
                }
                break;
            }
            pressed_.insert(code);
            const std::string typed = TextOfThePress();
            const bool chord = (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
            if (chord || !MakesText(key)) {
                Key(code, true);
            } else {
                desktop::KeyDown(code, typed);
            }
            break;
        }
        case SDL_TEXTINPUT: {
            // Text of no press of ours, as an input method sends it. Space came as its key already.
            std::string text = host::Utf8ToWindows1252Replacing(event.text.text, '?');
            std::erase(text, ' ');
            // With Ctrl or Alt down the key went as a chord.
            if (!text.empty() && !pressed_.contains(VK_CONTROL) && !pressed_.contains(VK_MENU)) {
                desktop::Type(text);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            pointer_ = {event.motion.x, event.motion.y};
            PointAt(form_, OnScreen(pointer_.x, pointer_.y), desktop::MouseAction::Move);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
                break;
            }
            pointer_ = {event.button.x, event.button.y};
            const auto button =
                event.button.button == SDL_BUTTON_LEFT ? desktop::Button::Left : desktop::Button::Right;
            const POINT screen = OnScreen(pointer_.x, pointer_.y);
            const auto action = event.type == SDL_MOUSEBUTTONUP
                                    ? desktop::MouseAction::Up
                                    : Press(screen, button, event.button.timestamp);
            PointAt(form_, screen, action, button);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.y != 0) {
                POINT client;
                const HWND target = TopLevelAt(form_, OnScreen(pointer_.x, pointer_.y), &client);
                desktop::Wheel(target, client, event.wheel.y);
            }
            break;
        case SDL_DROPBEGIN:
            dropped_.clear();
            break;
        case SDL_DROPFILE: {
            std::string dos;
            if (event.drop.file != nullptr && DosPathFromHost(event.drop.file, &dos)) {
                dropped_.push_back(std::move(dos)); // a file on no drive cannot be named inside
            }
            SDL_free(event.drop.file);
            break;
        }
        case SDL_DROPCOMPLETE:
            Drop();
            break;
        case SDL_SYSWMEVENT: {
            // Destroyed from outside, the window is closed as if a person had closed it.
            if (event.syswm.msg != nullptr && DestroyedBy(*event.syswm.msg)) {
                return false;
            }
            POINT at;
            if (event.syswm.msg != nullptr && DragPointOf(*event.syswm.msg, &at.x, &at.y)) {
                dragPoint_ = at;
            }
            break;
        }
        default:
            break;
        }
        return true;
    }

    // A press is the second of a double click when it follows a first press of the same button on the
    // same window within the platform's own time and distance; SDL's click count knows neither.
    desktop::MouseAction Press(POINT screen, desktop::Button button, Uint32 time) {
        const HWND capture = GetCapture();
        const HWND target = capture ? capture : WindowFromPoint(screen);
        const bool second = firstPress_ && firstPress_->button == button && firstPress_->window == target &&
                            time - firstPress_->time <= GetDoubleClickTime() &&
                            std::abs(screen.x - firstPress_->at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                            std::abs(screen.y - firstPress_->at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // After a double click the next press starts again.
        firstPress_ = second ? std::nullopt : std::optional<FirstPress>({target, screen, button, time});
        return second ? desktop::MouseAction::DoubleDown : desktop::MouseAction::Down;
    }

    // The files land where the drag last was: the pointer that SDL saw last is often the last click's.
    void Drop() {
        const std::optional<POINT> dragged = std::exchange(dragPoint_, std::nullopt);
        if (dropped_.empty()) {
            return;
        }
        int x = 0, y = 0;
        if (dragged) {
            x = dragged->x;
            y = dragged->y;
        } else {
            int left = 0, top = 0;
            SDL_GetGlobalMouseState(&x, &y);
            SDL_GetWindowPosition(window_, &left, &top);
            x -= left;
            y -= top;
        }
        float logicalX = 0, logicalY = 0;
        SDL_RenderWindowToLogical(renderer_, x, y, &logicalX, &logicalY);
        POINT client;
        const HWND target =
            TopLevelAt(form_, OnScreen(static_cast<int>(logicalX), static_cast<int>(logicalY)), &client);
        desktop::DropFiles(target, client, dropped_);
        dropped_.clear();
    }

    HWND form_;
    const desktop::Shell& quiet_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::vector<std::uint32_t> cursorPixels_;
    POINT cursorHotSpot_;
    SIZE size_;
    int scale_ = 1;
    bool dirty_ = true;
    bool caretShown_ = false;
    RECT caret_;
    std::string title_ = "\x01";
    POINT pointer_;
    std::set<WORD> pressed_; // keys whose press went to the form
    std::vector<std::string> dropped_;
    std::optional<POINT> dragPoint_; // in the window's pixels
    struct FirstPress {
        HWND window;
        POINT at; // on the screen
        desktop::Button button;
        Uint32 time;
    };
    std::optional<FirstPress> firstPress_;
    Bell bell_;
};

bool OpenDisplay(std::string* error) {
    CatchErrorsOfTheWindow();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        StopCatching();
        *error = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing, and nobody could ever close the
    // window: refuse them unless they were asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_Quit();
        StopCatching();
        *error = "no display to show a window on";
        return false;
    }
    return true;
}

bool RunInWindow(HWND form, Steps* steps, const desktop::Shell& quiet) {
    bool ran = false;
    {
        Window window(form, quiet);
        ran = window.Open() && window.Live(steps);
    }
    SDL_Quit();
    StopCatching();
    return ran;
}

constexpr WindowModule kModule = {OpenDisplay, RunInWindow};

} // namespace
} // namespace app

extern "C" __attribute__((visibility("default"))) const app::WindowModule* QuilloryWindowModule() {
    return &app::kModule;
}
