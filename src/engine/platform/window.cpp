/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into listener calls and
 * paces frames to the display. Open fills an Impl step by step and wraps it in a Window once both
 * the window and the context exist; on an earlier failure it returns null with the reason in
 * error. FitPicture places the picture for the first window size, the viewport and the pointer
 * mapping alike, so a click lands where the picture was drawn. Sizes are asked of SDL afresh at
 * each use, so a resize needs no handling of its own.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A fitted window takes this much of the usable height of the display.
constexpr float DISPLAY_SHARE = 0.9F;
// Stands in when the display reports no rate, which also keeps the division in Present away from
// zero.
constexpr double DEFAULT_REFRESH = 60;
constexpr float DEFAULT_DPI = 96;
constexpr int MINIMISED_WAIT_MS = 250;
// A swap that returns sooner than this counts as not having waited for the display.
constexpr std::chrono::microseconds SWAP_WAITED{1000};

}  // namespace

// The largest centred rectangle of the shape's ratio inside area, as x, y, width, height. It tries
// the full width first and falls back to the full height: an area of 1000 by 500 with a 4:3 shape
// would need a height of 750, so it becomes 667 by 500 at x 166. Both parts of shape must be above
// zero.
glm::ivec4 FitPicture(glm::ivec2 area, glm::vec2 shape) {
    const float ratio = shape.x / shape.y;
    int width = area.x;
    auto height = static_cast<int>(std::lround(float(width) / ratio));
    if (height > area.y) {
        height = area.y;
        width = static_cast<int>(std::lround(float(height) * ratio));
    }
    return {(area.x - width) / 2, (area.y - height) / 2, width, height};
}

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Used for its ratio alone; the size in pixels comes from the drawable.
    glm::vec2 shape{1};
    double refresh = DEFAULT_REFRESH;
    // When the last frame was shown or due; Present counts the next deadline from here.
    std::chrono::steady_clock::time_point last_present = std::chrono::steady_clock::now();
    bool vsync = false;
    bool pressed = false;
    // Meaningful only while finger_down is true.
    SDL_FingerID finger = 0;
    bool finger_down = false;

    // Either handle may still be null when Open gave up midway. The context goes before the window
    // it was made for.
    ~Impl() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        // The video subsystem stays up until the process ends: shutting it down unloads the GL driver, and another
        // window may follow (the offscreen renderer opens one per picture size).
    }

    // A position in window units as picture pixels from the bottom left.
    glm::vec2 ToPicture(glm::vec2 position) const {
        int window_width = 0;
        int window_height = 0;
        SDL_GetWindowSize(window, &window_width, &window_height);
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        // On a high-density display the drawable has more pixels than the window has units; the
        // max guards against dividing by a zero size.
        const glm::vec2 scale(float(width) / float(std::max(1, window_width)),
                              float(height) / float(std::max(1, window_height)));
        const glm::ivec4 view = FitPicture({width, height}, shape);
        const glm::vec2 pixel = position * scale;
        // SDL counts y from the top, the picture from the bottom. With an 800 by 600 window, a
        // 1600 by 1200 drawable and a square shape, the view is 1200 wide at x 200, so (400, 100)
        // becomes pixel (800, 200) and then (600, 1000). Positions over the bars are not clamped
        // and fall outside the picture, below zero or past its size.
        return {pixel.x - float(view.x), float(height - view.y) - pixel.y};
    }
};

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool has_display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    // A driver named in the environment skips this test, so an offscreen run works without a
    // display.
    if (chosen == nullptr && !has_display) {
        error = "No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers without a screen; a window nobody sees is only wanted when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // With nothing chosen, "dummy" is refused; with SDL_VIDEODRIVER set to "offscreen", the
    // offscreen driver passes.
    if ((driver == "offscreen" || driver == "dummy") && (chosen == nullptr || driver != chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "No display to open a window on";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // These must be set before the window is created, since SDL picks the window's pixel format by
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Fingers are handled by their own events; mouse events made from touches would report each
    // tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    glm::ivec2 size = settings.size.value_or(glm::ivec2(0));
    // An explicit size also sets the picture's ratio, so such a window opens without bars.
    impl->shape = settings.size ? glm::vec2(*settings.size) : glm::vec2(settings.shape);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        impl->refresh = mode.refresh_rate;
    }
    if (!settings.size) {
        // These starting values hold if the display's bounds can't be read.
        SDL_Rect usable{0, 0, settings.shape.x / 2, settings.shape.y / 2};
        SDL_GetDisplayUsableBounds(0, &usable);
        // A usable area of 1920 by 1040 and a 16:9 shape give a height of 936 and so a width of
        // 1664.
        const glm::ivec4 fitted =
            FitPicture({usable.w, static_cast<int>(float(usable.h) * DISPLAY_SHARE)}, glm::vec2(settings.shape));
        size = {fitted.z, fitted.w};
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    impl->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (impl->window == nullptr) {
        error = std::string("No window with OpenGL ES 3: ") + SDL_GetError();
        return nullptr;
    }
    // This also makes the context current, which setting the swap interval below relies on.
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        error = std::string("No OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Adaptive sync first, then plain; without either, Present sleeps to the display's rate.
    impl->vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    return std::unique_ptr<Window>(new Window(std::move(impl)));  // NOLINT: the constructor is private
}

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Window::~Window() = default;

// Hands over queued events in order, on the calling thread, until the queue is empty. While
// minimised, the first fetch blocks for up to MINIMISED_WAIT_MS instead of polling, so an idle
// game doesn't spin; waited limits that to once per call, and a restore event ends the wait early.
void Window::HandleEvents(const Listener& listener) {
    SDL_Event event;
    bool waited = false;
    while (true) {
        if (m_minimised && !waited) {
            waited = true;
            if (SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS) == 0) {
                return;
            }
        } else if (SDL_PollEvent(&event) == 0) {
            return;
        }
        const auto pointer = [&](PointerAction action, glm::vec2 position) {
            if (listener.pointer) {
                listener.pointer(action, m_impl->ToPicture(position));
            }
        };
        // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is
        // 200, the unit ToPicture expects.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_impl->window, &width, &height);
        switch (event.type) {
            case SDL_QUIT:
                if (listener.quit) {
                    listener.quit();
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    // Some window managers hide a minimised window and say only that.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimised and hidden may both arrive for one action; the flag lets the
                        // first through, so pause calls alternate between true and false.
                        if (!m_minimised) {
                            m_minimised = true;
                            if (listener.pause) {
                                listener.pause(true);
                            }
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (m_minimised) {
                            m_minimised = false;
                            if (listener.pause) {
                                listener.pause(false);
                            }
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (listener.focus) {
                            listener.focus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                        }
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    m_impl->pressed = event.type == SDL_MOUSEBUTTONDOWN;
                    pointer(m_impl->pressed ? PointerAction::Press : PointerAction::Release,
                            {float(event.button.x), float(event.button.y)});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats its down event, so the listener may hear true several times
                // before false.
                if (event.key.keysym.sym == SDLK_LALT && listener.key) {
                    listener.key(Key::LeftAlt, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer(PointerAction::Move, {float(event.motion.x), float(event.motion.y)});
                }
                break;
            // Only the first finger counts, as the mouse.
            case SDL_FINGERDOWN:
                // A second finger is ignored, and stays so after the first lifts, until it touches
                // down anew.
                if (!m_impl->finger_down) {
                    m_impl->finger_down = true;
                    m_impl->finger = event.tfinger.fingerId;
                    pointer(PointerAction::Press, {event.tfinger.x * float(width), event.tfinger.y * float(height)});
                }
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (m_impl->finger_down && event.tfinger.fingerId == m_impl->finger) {
                    const bool up = event.type == SDL_FINGERUP;
                    m_impl->finger_down = !up;
                    pointer(up ? PointerAction::Release : PointerAction::Move,
                            {event.tfinger.x * float(width), event.tfinger.y * float(height)});
                }
                break;
            default: break;
        }
    }
}

void Window::icon(const Image& image) {
    if (image.channels != 4 || image.width <= 0 || image.height <= 0) {
        return;
    }
    // SDL wants straight alpha.
    std::vector<uint8_t> straight(image.pixels.begin(),
                                  image.pixels.begin() + static_cast<ptrdiff_t>(image.width) * image.height * 4);
    for (size_t i = 0; i < straight.size(); i += 4) {
        const uint32_t alpha = straight[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, and a channel above its alpha is
            // capped at 255.
            straight[i + c] =
                alpha == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (straight[i + c] * 255U + alpha / 2) / alpha));
        }
    }
    // The surface borrows the vector's memory, so straight must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(m_impl->window, surface);
        SDL_FreeSurface(surface);
    }
}

// GL calls go to the thread's current context, so this must come first when another window's was
// current.
void Window::MakeCurrent() { SDL_GL_MakeCurrent(m_impl->window, m_impl->context); }

void Window::Present() {
    const auto before = std::chrono::steady_clock::now();
    SDL_GL_SwapWindow(m_impl->window);
    const auto after = std::chrono::steady_clock::now();
    // A swap that waited was paced by the display. One that came straight back (no sync, no display at all) is
    // paced here instead, to the display's rate.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / m_impl->refresh));
    const auto next = m_impl->last_present + period;
    // At 60 Hz, a swap returning at once 10 ms after the last frame sleeps for about 6.7 ms more.
    if (after - before < SWAP_WAITED && after < next) {
        std::this_thread::sleep_until(next);
        // Taking the due time, not the waking time, keeps late wake-ups from adding up.
        m_impl->last_present = next;
    } else {
        // A late frame restarts the schedule from now, so no burst of frames follows to catch up.
        m_impl->last_present = std::chrono::steady_clock::now();
    }
}

glm::ivec2 Window::drawable() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_impl->window, &width, &height);
    return {width, height};
}

glm::ivec4 Window::viewport() const { return FitPicture(drawable(), m_impl->shape); }

float Window::dpi() const {
    float dpi = DEFAULT_DPI;
    const int display = SDL_GetWindowDisplayIndex(m_impl->window);
    // A failed query may have touched dpi, so the default is set again.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) {
        dpi = DEFAULT_DPI;
    }
    int window_width = 0;
    int window_height = 0;
    SDL_GetWindowSize(m_impl->window, &window_width, &window_height);
    // Scales to dots per inch of the drawable: 96 with an 800-unit window and 1600 pixels gives
    // 192.
    return dpi * float(drawable().x) / float(std::max(1, window_width));
}

}  // namespace engine
