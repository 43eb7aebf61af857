#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace sevenfold {

/// What the interface asks of a character's animation driver: to be wired up once and to play a scenario (an
/// `ActorControl::ScenarioType`). The driver implements it; the interface finds it among a character's components.
class IActor {
public:
    virtual void Initialize() = 0;
    virtual void SetScenario(int scenario) = 0;

protected:
    ~IActor() = default;
};

/// A character instance taken from the pool: the resource it was made from, its object and its driver.
struct CharacterAsset {
    std::string name;
    engine::Object* object = nullptr;
    IActor* actor = nullptr;
};

/// The pool of character instances by resource name, so that screens can show and hide characters without loading
/// them again. The characters' layer provides it and makes it current; without one, no character shows.
class ICharacterPool {
public:
    /// A character of that resource under `parent`, inactive (the caller shows it); none when it cannot be made.
    virtual CharacterAsset GetAsset(std::string_view assetName, engine::Object& parent) = 0;
    /// Takes a character back: it is hidden and waits for the next `GetAsset` of its name.
    virtual void Recycle(const CharacterAsset& character) = 0;

    static ICharacterPool* current() { return s_current; }
    static void current(ICharacterPool* pool) { s_current = pool; }

protected:
    ~ICharacterPool() = default;

private:
    static inline ICharacterPool* s_current = nullptr;
};

}  // namespace sevenfold
