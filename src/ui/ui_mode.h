#pragma once

#include <vector>

#include "data/pair.h"
#include "data/values/data_value.h"
#include "ids/audio_id.h"

namespace sevenfold {

class UIScreen;

/// A mode or a popup: its screens, each in one of its states and shown in this order; values assigned on entry; an
/// entry event with its delay; music; and whether the background shows. Set up with chained calls by the
/// declaration, entered by the manager.
class UIMode {
public:
    struct ScreenState {
        UIScreen* screen;
        int state;
    };

    UIMode& AddScreen(UIScreen& screen, int state) {
        m_ScreenStates.push_back({&screen, state});
        return *this;
    }
    UIMode& ApplyDataValue(DataPtr data, DataPtr value) {
        m_applyDataValue.push_back({std::move(data), std::move(value)});
        return *this;
    }
    UIMode& SetEntryEvent(int eventId, float delay) {
        m_entryEventId = eventId;
        m_entryEventTime = delay;
        return *this;
    }
    UIMode& HideBackground() {
        m_hideBackground = true;
        return *this;
    }
    UIMode& SetMusic(AudioID audioID) {
        m_musicId = audioID;
        return *this;
    }

    int entryEventId() const { return m_entryEventId; }
    float entryEventTime() const { return m_entryEventTime; }
    bool hideBackground() const { return m_hideBackground; }
    const std::vector<ScreenState>& screenStates() const { return m_ScreenStates; }

    /// Assigns the values, then sets each screen's state and shows it, then starts the music.
    void Activate();
    void Deactivate();
    UIScreen* GetFirstScreen() const { return m_ScreenStates.empty() ? nullptr : m_ScreenStates.front().screen; }

private:
    std::vector<ScreenState> m_ScreenStates;
    std::vector<Utils::Pair<DataPtr>> m_applyDataValue;
    AudioID m_musicId = AudioID::NONE;
    int m_entryEventId = -1;
    float m_entryEventTime = -1;
    bool m_hideBackground = false;
};

}  // namespace sevenfold
