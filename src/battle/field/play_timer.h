#pragma once

namespace sevenfold {

/// The clock of the current turn, published in whole seconds to the battle values that the battle screen shows.
/// The field advances it only on frames on which nothing else happens on the board, so animations and abilities
/// eat no turn time; a hold (the extra-time gadget) stops it for a while, and a pause of the application is made
/// up for when it ends.
class PlayTimer {
public:
    static constexpr float TIME_WAIT = 0.33f;

    explicit PlayTimer(int span);

    void Start(int span);
    /// One idle frame of `deltaTime` seconds.
    void Update(float deltaTime);
    void Hold(int span);
    /// The application paused or resumed; `realTime` is seconds of real time.
    void OnPause(bool isPaused, double realTime);
    bool isCounting() const { return m_secs > 0; }
    int secs() const { return m_secs; }

private:
    static constexpr float NOT_SET = 2147483648.0f;

    void Validate();
    void UpdateHold();

    float m_time = NOT_SET;
    int m_span = 0;
    int m_secs = -1;
    double m_hang = NOT_SET;
    float m_wait = 0;
    float m_hold = -1;
    int m_susp = -1;
};

}  // namespace sevenfold
