#pragma once

namespace engine {

/// The size and density of the picture the game draws into, in pixels. The platform sets it when the window opens
/// or changes size; the headless runner sets a size of its own. Everything that fits the picture to the screen reads
/// it here.
struct Screen {
    static constexpr float DEFAULT_DPI = 160.0f;

    int width = 540;
    int height = 1080;
    float dpi = DEFAULT_DPI;

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace engine
