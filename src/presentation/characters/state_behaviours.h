#pragma once

#include <functional>
#include <limits>

#include "engine/animation/state_machine.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

namespace sevenfold {

/// The behaviours on the states of a character's machine: they report the moment of impact and numbered cues to
/// the character's control, show and hide its extra objects at set points of an animation, keep the idle timer,
/// pick random variations at loop boundaries, play voices, and wake a sleeping character on a touch. Their
/// settings are public fields set when the machine is made; the rest is reset on every entry of their state.

/// Calls the handler once per entry, when the state's normalised time reaches `timeFire`; shows the attack
/// object from the entry to that moment.
class BehaviorAction : public engine::StateBehaviour {
public:
    float timeFire = 0.5F;

    void Initialize(std::function<void()> handler, engine::Object* object);
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Weak<engine::Object> m_object;
    std::function<void()> m_handler;
    bool m_fired = false;
};

/// Reports `m_notifyId` after `m_delay` seconds in the state, counted outside transitions, and 0 on entry and exit.
class BehaviorNotify : public engine::StateBehaviour {
public:
    int m_notifyId = 1;
    float m_delay = 0;

    void Initialize(std::function<void(int)> handler);
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    void Report(int id) const;
    std::function<void(int)> m_notifyHandler;
    bool m_fired = false;
    float m_time = 0;
};

/// Plays a voice clip once per entry after a delay; a "rarely" clip at most once every 5 seconds.
class BehaviorAudio : public engine::StateBehaviour {
public:
    static constexpr double RARELY_SECONDS = 5;
    engine::AudioClipPtr m_clip;
    float m_delay = 0;
    bool m_single = false;
    bool m_rarely = false;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    bool m_fired = false;
    float m_time = 0;
    double m_last = double(std::numeric_limits<int32_t>::min());
};

/// Hides its object on entry and exit, and shows it once the normalised time reaches `delayShow`.
class BehaviorEffect : public engine::StateBehaviour {
public:
    float delayShow = 0;

    void Initialize(engine::Object* object);
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Weak<engine::Object> m_object;
};

/// Shows or hides its subject on entry and on exit, and may show it once the normalised time passes `delayShow`.
class BehaviorSubject : public engine::StateBehaviour {
public:
    enum class SubjectState : uint8_t { Default = 0, Show = 1, Hide = 2 };
    SubjectState stateOnEnter = SubjectState::Default;
    SubjectState stateOnExit = SubjectState::Default;
    float delayShow = 0;

    void Initialize(engine::Object* object);
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    void Apply(SubjectState state) const;
    engine::Weak<engine::Object> m_subject;
};

/// Shows the attack object (and plays its effect) while the state runs.
class BehaviorSwitch : public engine::StateBehaviour {
public:
    bool switchOnEnter = true;
    bool switchOnExit = true;
    bool manageEffect = false;

    void Initialize(engine::Object* object);
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Weak<engine::Object> m_switch;
    engine::Animation* m_effect = nullptr;
};

/// Draws "Random" at loop boundaries; without `fullRange` only values near either end, and never one close to the
/// previous one, so that a blend driven by it swings between its extremes.
class BehaviorRandom : public engine::StateBehaviour {
public:
    static const int Id_Random;
    int loopCycles = 1;
    bool fullRange = false;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    int m_loopIdx = 0;
    float m_prior = 0.5F;
};

/// Draws "Variation" at loop boundaries, never the same variation twice in a row.
class BehaviorVariation : public engine::StateBehaviour {
public:
    static const int Id_Variation;
    int loopCycles = 1;
    int variations = 1;
    bool intensive = false;
    bool forceEntry = false;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    int GenerateIntensive() const;

private:
    int m_loopIdx = 0;
    int m_prior = -1;
};

/// Counts the seconds spent idle into "TimeIdle", a second at a time, outside transitions.
class BehaviorTimeIdle : public engine::StateBehaviour {
public:
    static const int Id_TimeIdle;
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    float m_timePulse = 0;
};

/// Sets "TimeIdle" back to 0 on entry.
class BehaviorResetIdle : public engine::StateBehaviour {
public:
    static const int Id_TimeIdle;
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

/// Fires "WakeUp" on the first release of a touch after its state is entered.
class BehaviorWakeUp : public engine::StateBehaviour {
public:
    static const int Id_WakeUp;
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    bool m_waked = false;
};

}  // namespace sevenfold
