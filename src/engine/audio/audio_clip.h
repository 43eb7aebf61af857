#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound of the game's baked assets (Ogg Vorbis), loaded once and shared by every source that plays it. Its length
/// is known without a sound device, so a silent game keeps the same positions as a playing one.
class AudioClip {
public:
    /// The clip of a resource path; none, with an error line, when the resource is missing or is no sound.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return m_path; }
    /// Seconds; 0 for an empty clip.
    double length() const { return m_length; }

    /// The encoded file, which the platform decodes when a device plays the clip.
    const std::string& data() const { return m_data; }

    /// What the platform made of the clip for its device, kept as long as the clip.
    struct Decoded;
    Decoded& decoded() const { return *m_decoded; }

private:
    AudioClip(std::string path, std::string data, double length);

    std::string m_path;
    std::string m_data;
    double m_length = 0;
    std::unique_ptr<Decoded> m_decoded;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
