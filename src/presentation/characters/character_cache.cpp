/*
 * Keeps one stack of put-back characters for each resource path. Recycle hides a character and
 * pushes it, and GetAsset pops the latest one or has LoadAsset build another, so a pooled
 * character leaves the stack when it is handed out. The stacks hold plain pointers, so Clear has
 * to drop them before their scene does.
 */
#include "presentation/characters/character_cache.h"

#include "engine/scene/object.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_template.h"

namespace sevenfold {

std::map<std::string, std::stack<CachedCharacter>, std::less<>> CharacterCache::m_cache;

std::optional<CachedCharacter> CharacterCache::GetAsset(std::string_view assetName, engine::Object& parent) {
    // A path keeps its entry after its last character is taken, so finding it is not enough: top()
    // needs a stack that is not empty.
    if (auto found = m_cache.find(assetName); found != m_cache.end() && !found->second.empty()) {
        CachedCharacter asset = found->second.top();
        found->second.pop();
        asset.actor->object().SetParent(&parent, false);
        return asset;
    }
    return LoadAsset(assetName, parent);
}

std::optional<CachedCharacter> CharacterCache::LoadAsset(std::string_view assetname, engine::Object& parent) {
    engine::Object* made = MakeCharacter(parent.scene(), assetname, &parent);
    if (made == nullptr) return std::nullopt;
    return CachedCharacter{.name = std::string(assetname), .actor = made->GetComponent<ActorControl>()};
}

void CharacterCache::Recycle(const std::optional<CachedCharacter>& character) {
    if (!character || character->actor == nullptr) return;
    m_cache[character->name].push(*character);
    character->actor->object().SetActive(false);
}

}  // namespace sevenfold
