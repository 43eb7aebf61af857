#pragma once

#include "presentation/characters/actor_interface.h"

namespace sevenfold {

/// The interface's pool of characters, kept by the character cache; current while it lives.
class CharacterPool final : public ICharacterPool {
public:
    CharacterPool();
    ~CharacterPool();
    CharacterPool(const CharacterPool&) = delete;
    CharacterPool& operator=(const CharacterPool&) = delete;

    CharacterAsset GetAsset(std::string_view assetName, engine::Object& parent) override;
    void Recycle(const CharacterAsset& character) override;
};

}  // namespace sevenfold
