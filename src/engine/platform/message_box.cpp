#include "engine/platform/message_box.h"

#include <SDL.h>

namespace engine {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // An offscreen game has nobody to show it to, and a dialog there would only wait for ever.
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"); driver != nullptr && SDL_strcmp(driver, "offscreen") == 0) {
        return false;
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
