#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Where sound comes out, like a speaker in the scene. A looping source plays its clip over and over (the music); a
/// one-shot source plays its clip once, and any number of one-shot clips over it (effects, voices). Without a sound
/// device a source is silent but keeps its clip, its playing state and a position that runs with game time, so that
/// the game and its tests behave the same with and without sound.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// The source's own clip, which `Play` starts. Setting a clip stops the one that was playing.
    virtual void clip(AudioClipPtr clip) = 0;
    virtual const AudioClipPtr& clip() const = 0;

    /// Starts the source's clip at its position (0 after a new clip or `Stop`).
    virtual void Play() = 0;
    /// Plays `clip` once from its start, over whatever this source plays, at the source's volume.
    virtual void PlayOneShot(const AudioClipPtr& clip) = 0;
    /// Stops the source's clip and its one-shots, and rewinds.
    virtual void Stop() = 0;

    virtual bool playing() const = 0;
    /// The position of the source's clip in seconds. A looping source counts on across its turns, so the position
    /// may exceed the clip's length.
    virtual double time() const = 0;
    /// Seeks the source's clip.
    virtual void time(double seconds) = 0;

    virtual float volume() const = 0;
    virtual void volume(float volume) = 0;
};

/// A source on the sound device (silent while none is open), looping or one-shot, at `volume` 0..1; on the open
/// capture instead, while there is one.
std::unique_ptr<AudioSource> CreateAudioSource(bool loop, float volume);

}  // namespace engine
