#pragma once

#include <map>
#include <optional>
#include <stack>
#include <string>
#include <string_view>

namespace engine {
class Object;
}  // namespace engine

namespace sevenfold {

class ActorControl;

/// A character made from a resource path, as the cache hands it out.
struct CachedCharacter {
    std::string name;
    ActorControl* actor = nullptr;
};

/// Pools characters by resource path, so that screens show and hide them without building them again. A pooled
/// character keeps the animation state it had when it was put back.
class CharacterCache {
public:
    /// A pooled character of that path moved under `parent` (keeping its local placement, inactive: the caller
    /// shows it), or a new one. None when the path names no character.
    static std::optional<CachedCharacter> GetAsset(std::string_view assetName, engine::Object& parent);
    /// A new character under `parent`, active as made.
    static std::optional<CachedCharacter> LoadAsset(std::string_view assetname, engine::Object& parent);
    /// Hides the character and puts it back on its path's pool.
    static void Recycle(const std::optional<CachedCharacter>& character);
    /// Forgets every pooled character (their scene is going).
    static void Clear() { m_cache.clear(); }

private:
    static std::map<std::string, std::stack<CachedCharacter>, std::less<>> m_cache;
};

}  // namespace sevenfold
