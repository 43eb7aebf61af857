/*
 * Publishes itself as the current character pool while it lives and answers requests from
 * CharacterCache, translating between its entries and CharacterAsset.
 */
#include "app/character_pool.h"

#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_cache.h"

namespace sevenfold {

CharacterPool::CharacterPool() { ICharacterPool::current(this); }

CharacterPool::~CharacterPool() {
    // A later pool may have taken the place already, and that one must stay current.
    if (ICharacterPool::current() == this) ICharacterPool::current(nullptr);
    // The pooled characters belong to the scene that goes with the game.
    CharacterCache::Clear();
}

CharacterAsset CharacterPool::GetAsset(std::string_view assetName, engine::Object& parent) {
    const std::optional<CachedCharacter> cached = CharacterCache::GetAsset(assetName, parent);
    if (!cached || !cached->actor) return {};
    return {.name = cached->name, .object = &cached->actor->object(), .actor = cached->actor};
}

void CharacterPool::Recycle(const CharacterAsset& character) {
    // The cast also gives null for a null actor, so an empty asset is ignored.
    auto* actor = dynamic_cast<ActorControl*>(character.actor);
    if (actor) CharacterCache::Recycle(CachedCharacter{.name = character.name, .actor = actor});
}

}  // namespace sevenfold
