#include "presentation/characters/character_cache.h"

#include "engine/scene/object.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_template.h"

namespace sevenfold {

std::map<std::string, std::stack<CharacterAsset>, std::less<>> CharacterCache::m_cache;

std::optional<CharacterAsset> CharacterCache::GetAsset(std::string_view assetName, engine::Object& parent) {
    if (auto found = m_cache.find(assetName); found != m_cache.end() && !found->second.empty()) {
        CharacterAsset asset = found->second.top();
        found->second.pop();
        asset.actor->object().SetParent(&parent, false);
        return asset;
    }
    return LoadAsset(assetName, parent);
}

std::optional<CharacterAsset> CharacterCache::LoadAsset(std::string_view assetname, engine::Object& parent) {
    engine::Object* made = MakeCharacter(parent.scene(), assetname, &parent);
    if (made == nullptr) return std::nullopt;
    return CharacterAsset{.name = std::string(assetname), .actor = made->GetComponent<ActorControl>()};
}

void CharacterCache::Recycle(const std::optional<CharacterAsset>& character) {
    if (!character || character->actor == nullptr) return;
    m_cache[character->name].push(*character);
    character->actor->object().SetActive(false);
}

}  // namespace sevenfold
