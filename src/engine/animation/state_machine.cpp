/*
 * Runs a state machine whose parameters are floats found by hashed name. Advance is the step: it
 * moves the clocks, finishes a blend or looks for a transition, updates the behaviours and hands
 * the motions to the player through Show. m_current is -1 until the first Advance, and m_next is
 * -1 unless a blend is running, so both are tested before they index m_states. A state blended to
 * is entered when the blend begins, and is not entered again when it becomes current.
 */
#include "engine/animation/state_machine.h"

#include <cmath>

#include "engine/core/host.h"

namespace engine {

namespace {
constexpr uint32_t FNV_OFFSET = 2166136261U;
constexpr uint32_t FNV_PRIME = 16777619U;
}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = FNV_OFFSET;
    for (const char c : name) {
        // This is 32-bit FNV-1a: xor first, then multiply, with unsigned wraparound. The cast
        // keeps bytes above 127 from being sign-extended where char is signed.
        hash = (hash ^ uint8_t(c)) * FNV_PRIME;
    }
    return int(hash);
}

void Animator::AddParameter(std::string_view name, ParameterKind kind) {
    const int id = StringToHash(name);
    // Adding a name again changes nothing: the first kind and the present value stay.
    if (Find(id) == nullptr) m_parameters.push_back({id, kind, 0});
}

// The index returned is what transitions and Play take as a target, and state 0 is where the
// machine starts. Adding a state may move the others, so a reference from state() should not be
// held across this call.
int Animator::AddState(State state) {
    m_states.push_back(std::move(state));
    return int(m_states.size()) - 1;
}

Animator::Parameter* Animator::Find(int id) {
    for (Parameter& p : m_parameters) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const { return const_cast<Animator*>(this)->Find(id); }

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id)) p->value = value;
}
void Animator::SetInteger(int id, int value) {
    // Values are stored as floats, so integers are exact only up to 16777216 in size.
    if (Parameter* p = Find(id)) p->value = float(value);
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id)) p->value = value ? 1 : 0;
}
void Animator::SetTrigger(int id) { SetBool(id, true); }
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr ? p->value : 0;
}
// Rounds to the nearest integer, so a float parameter at 2.6 reads as 3.
int Animator::GetInteger(int id) const { return int(std::lround(GetFloat(id))); }
bool Animator::GetBool(int id) const { return GetFloat(id) != 0; }

StateInfo Animator::Info(int state, float time) const {
    StateInfo info{.state = state};
    if (state < 0) return info;
    const State& s = m_states[size_t(state)];
    // A state without a motion, or a machine without a player, counts as one second long, so its
    // normalised time is simply its seconds. The next line does the same for an empty motion and
    // avoids a division by zero.
    info.length = m_player != nullptr && s.motion >= 0 ? m_player->MotionLength(s.motion) : 1;
    if (info.length <= 0) info.length = 1;
    info.normalized_time = time / info.length;
    return info;
}

StateInfo Animator::current() const { return Info(m_current, m_time); }

bool Animator::IsInState(std::string_view name) const {
    const auto is = [&](int s) { return s >= 0 && m_states[size_t(s)].name == name; };
    return is(m_current) || is(m_next);
}

// An exit time, if set, must be reached and every condition must hold; with neither, the
// transition passes at once.
bool Animator::Passes(const Transition& transition, float normalized_time, bool looping, float previous_time) {
    if (transition.exit_time) {
        const float e = *transition.exit_time;
        if (normalized_time < e) return false;
        // In a looping state an exit time below 1 passes only on the step that crosses it, once
        // per loop. With 0.75, a step from 1.7 to 1.8 passes, as the floors go from 0 to 1, but
        // one from 1.8 to 1.9 does not, as both are 1. An exit time of 1 or more passes on any
        // step once it is reached.
        if (looping && e < 1 && std::floor(normalized_time - e) == std::floor(previous_time - e) &&
            previous_time >= e) {
            return false;
        }
    }
    for (const Condition& c : transition.conditions) {
        const Parameter* p = Find(c.parameter);
        // An unknown parameter fails the transition whatever the test, IfNot included.
        if (p == nullptr) return false;
        bool ok = false;
        switch (c.test) {
            case Test::If: ok = p->value != 0; break;
            case Test::IfNot: ok = p->value == 0; break;
            case Test::Greater: ok = p->value > c.threshold; break;
            case Test::Less: ok = p->value < c.threshold; break;
            // Both sides are rounded first, so 1.6 equals a threshold of 2.
            case Test::Equals: ok = std::lround(p->value) == std::lround(c.threshold); break;
            case Test::NotEqual: ok = std::lround(p->value) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    for (auto& b : m_states[size_t(state)].behaviours) b->OnStateEnter(*this, Info(state, 0), 0);
}

void Animator::Begin(const Transition& transition) {
    for (const Condition& c : transition.conditions) {
        // Only the triggers this transition tests are used up; others stay set for later
        // transitions.
        if (Parameter* p = Find(c.parameter); p != nullptr && p->kind == ParameterKind::Trigger) p->value = 0;
    }
    // Without a duration there is nothing to blend, so Play cuts over and tells the old state of
    // its exit. With one, the old state keeps running and gets its exit call when Advance ends the
    // blend.
    if (transition.duration <= 0) {
        Play(transition.target);
        return;
    }
    m_next = transition.target;
    m_next_time = 0;
    m_blend = 0;
    m_blend_length = transition.duration;
    Enter(m_next);
}

void Animator::Play(int state) {
    if (state < 0 || size_t(state) >= m_states.size()) return;
    if (m_current >= 0) {
        for (auto& b : m_states[size_t(m_current)].behaviours) b->OnStateExit(*this, current(), 0);
    }
    // A state that was only blending in has had its enter call, so it needs an exit call too,
    // unless it is the one being played.
    if (m_next >= 0 && m_next != state) {
        for (auto& b : m_states[size_t(m_next)].behaviours) b->OnStateExit(*this, Info(m_next, m_next_time), 0);
    }
    const bool entered = m_next == state;
    m_next = -1;
    m_current = state;
    // Playing the state already being blended to just ends the blend: it keeps its time and is not
    // entered twice. Playing the current state restarts it, with both exit and enter calls.
    m_time = entered ? m_next_time : 0;
    if (!entered) Enter(state);
}

void Animator::Advance(float seconds) {
    if (m_states.empty()) return;
    if (m_current < 0) {
        m_current = 0;
        m_time = 0;
        Enter(0);
    }
    // Taken before the clock moves, since Passes needs both ends of the step to see an exit time
    // being crossed.
    const float previous = current().normalized_time;
    m_time += seconds * m_states[size_t(m_current)].speed;
    if (m_next >= 0) {
        m_next_time += seconds * m_states[size_t(m_next)].speed;
        // The blend runs in plain seconds, while each state's own time is scaled by its speed.
        m_blend += seconds;
        if (m_blend >= m_blend_length) {
            const int done = m_current;
            // Captured before m_current changes, so the exit call describes the state being left,
            // while a behaviour asking the animator already sees the new one.
            const StateInfo left = current();
            m_current = m_next;
            m_time = m_next_time;
            m_next = -1;
            for (auto& b : m_states[size_t(done)].behaviours) b->OnStateExit(*this, left, 0);
        }
    } else {
        // Transitions are tested only outside a blend, so one blend cannot interrupt another. The
        // first that passes wins, with the any-state list ahead of the state's own.
        const State& s = m_states[size_t(m_current)];
        const float now = current().normalized_time;
        const Transition* chosen = nullptr;
        for (const Transition& t : m_any) {
            // Skipping the current state as a target keeps a lasting condition from restarting it
            // at every step.
            if (t.target != m_current && Passes(t, now, s.loop, previous)) {
                chosen = &t;
                break;
            }
        }
        for (size_t i = 0; chosen == nullptr && i < s.transitions.size(); ++i) {
            if (Passes(s.transitions[i], now, s.loop, previous)) chosen = &s.transitions[i];
        }
        if (chosen != nullptr) Begin(*chosen);
    }
    // Behaviours may change parameters or states, so each list is walked by index on a copy of the state number.
    const int running = m_current;
    for (size_t i = 0; i < m_states[size_t(running)].behaviours.size(); ++i) {
        m_states[size_t(running)].behaviours[i]->OnStateUpdate(*this, Info(running, m_time), 0);
    }
    // Read after the current state's updates: a Play from one of those behaviours clears m_next,
    // and this pass is then skipped.
    if (const int next = m_next; next >= 0) {
        for (size_t i = 0; i < m_states[size_t(next)].behaviours.size(); ++i) {
            m_states[size_t(next)].behaviours[i]->OnStateUpdate(*this, Info(next, m_next_time), 0);
        }
    }
    Show();
}

void Animator::Show() {
    if (m_player == nullptr || m_current < 0) return;
    const State& s = m_states[size_t(m_current)];
    const auto local = [&](const State& state, float time) {
        const float length = m_player->MotionLength(state.motion);
        if (length <= 0) return 0.0F;
        // With a length of 2, a time of 5 shows second 1 of a looping motion and holds second 2 of
        // one that does not loop.
        return state.loop ? std::fmod(time, length) : std::min(time, length);
    };
    if (m_next >= 0) {
        const State& n = m_states[size_t(m_next)];
        m_player->ShowMotions(s.motion, local(s, m_time), n.motion, local(n, m_next_time),
                              m_blend_length > 0 ? std::min(1.0F, m_blend / m_blend_length) : 1);
    } else {
        m_player->ShowMotions(s.motion, local(s, m_time), -1, 0, 0);
    }
}

void Animator::OnEnable() {
    if (!m_started) {
        m_started = true;
        // A step of zero seconds enters the first state and shows its pose before the first
        // Update.
        Advance(0);
    }
}

void Animator::OnDisable() {
    // Without its state kept, the machine starts over in its first state when it is enabled again. Nothing is told
    // on the way out: the object may be going, and its behaviours' targets with it.
    if (keep_state_on_disable) return;
    // Parameters are not reset, so a trigger still set can start a transition after the machine is
    // enabled again.
    m_current = -1;
    m_next = -1;
    m_time = 0;
    // Lets OnEnable enter the first state again; with the state kept, the flag stays set and
    // OnEnable does nothing.
    m_started = false;
}

void Animator::Update() { Advance(Host::current().clock().delta_time()); }

}  // namespace engine
