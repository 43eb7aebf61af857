#pragma once

#include <functional>

namespace sevenfold {

/// An integer of the game's state that the audio driver listens to: it reads the value and hears of every write.
class AudioObservedValue {
public:
    virtual ~AudioObservedValue() = default;
    virtual int value() const = 0;
    /// `changed` runs after every write of the value, also when it stays the same.
    virtual void Subscribe(std::function<void()> changed) = 0;
};

/// The values of the game that the audio driver reads: the music and sound settings, read at every play, and the two
/// values whose changes play sounds of their own.
class AudioValues {
public:
    virtual ~AudioValues() = default;
    virtual bool SettingMusicOn() const = 0;
    virtual bool SettingSoundOn() const = 0;
    /// Seconds left in the turn.
    virtual AudioObservedValue& PlayTurnTime() = 0;
    /// The opponent's state; 1 when a fight has been found.
    virtual AudioObservedValue& RivalStatus() = 0;
};

}  // namespace sevenfold
