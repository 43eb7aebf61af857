#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;

/// Where the one layer of a machine is: its state, how far it has played (the whole part counts the completed
/// loops, the fraction is the place in the current one) and its length in seconds.
struct StateInfo {
    int state = -1;
    float normalized_time = 0;
    float length = 1;
};

/// A small behaviour on a state of an animation-state machine: told when its state is entered, at every update
/// while it runs (also while it blends in or out) and when it is left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
};

/// What the machine's states play: motions by number, which the owner samples and blends.
class MotionPlayer {
public:
    virtual ~MotionPlayer() = default;
    virtual float MotionLength(int motion) const = 0;
    /// Shows motion `from` at `from_time` seconds blended with `weight` (0..1) of motion `to` at `to_time`; `to` is
    /// -1 outside a transition.
    virtual void ShowMotions(int from, float from_time, int to, float to_time, float weight) = 0;
};

/// An animation-state machine: named parameters (floats, integers, booleans and triggers), states that play
/// motions and carry behaviours, and transitions between them that test the parameters, may wait for an exit
/// time, and blend over a duration. Triggers stay set until a transition uses them. One layer.
class Animator : public Component {
public:
    enum class ParameterKind : uint8_t { Float, Int, Bool, Trigger };
    enum class Test : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Condition {
        int parameter = 0;  // a hash of the parameter's name
        Test test = Test::If;
        float threshold = 0;
    };
    struct Transition {
        int target = 0;
        /// Blend length in seconds.
        float duration = 0.2F;
        /// When set, the transition waits until the state's normalised time reaches it (within the current loop for
        /// a looping state).
        std::optional<float> exit_time;
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int motion = -1;
        float speed = 1;
        bool loop = true;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;
    };

    Animator() = default;
    // Each copy of a character is made by its template, so that its behaviours are its own.
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator() override = default;

    /// The machine's name hashing, used for every parameter identifier.
    static int StringToHash(std::string_view name);

    void AddParameter(std::string_view name, ParameterKind kind);
    int AddState(State state);
    State& state(int index) { return m_states[size_t(index)]; }
    /// Transitions tested from every state, before the state's own.
    void AddAnyStateTransition(Transition transition) { m_any.push_back(std::move(transition)); }
    void motions(MotionPlayer* player) { m_player = player; }
    /// Keeps the current state and time while the object is inactive, rather than starting over in the first state.
    bool keep_state_on_disable = false;

    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    bool HasParameter(int id) const { return Find(id) != nullptr; }

    bool IsInTransition(int /*layer*/) const { return m_next >= 0; }
    StateInfo current() const;
    /// Whether the current state (or the one being blended to) is the named one.
    bool IsInState(std::string_view name) const;

    /// Every behaviour of type T on every state, in state order.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const State& s : m_states) {
            for (const auto& b : s.behaviours) {
                if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
            }
        }
        return found;
    }

    /// Goes to `state` at once, leaving the current one.
    void Play(int state);
    /// Advances by `seconds`: what `Update` does with the frame time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Parameter {
        int id;
        ParameterKind kind;
        float value = 0;
    };
    Parameter* Find(int id);
    const Parameter* Find(int id) const;
    bool Passes(const Transition& transition, float normalized_time, bool looping, float previous_time);
    void Begin(const Transition& transition);
    void Enter(int state);
    void Show();
    StateInfo Info(int state, float time) const;

    std::vector<Parameter> m_parameters;
    std::vector<State> m_states;
    std::vector<Transition> m_any;
    MotionPlayer* m_player = nullptr;
    int m_current = -1;
    float m_time = 0;  // seconds in the current state
    int m_next = -1;
    float m_next_time = 0;
    float m_blend = 0;
    float m_blend_length = 0;
    bool m_started = false;
};

}  // namespace engine
