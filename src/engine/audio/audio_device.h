#pragma once

namespace engine {

/// The sound device. The game opens it once at start; while it is closed (no device, or a test) every source is
/// silent and the game runs on unchanged.
class AudioDevice {
public:
    /// Opens the default output. False, with a warning line, when there is none; the game then stays silent.
    static bool Open();
    /// Stops every sound and closes the device.
    static void Close();
    static bool is_open();
};

}  // namespace engine
