#pragma once

#include <functional>
#include <string>

#include "battle/net/opponent_source.h"
#include "battle/session/battle_outlets.h"
#include "presentation/board/field_view.h"

namespace sevenfold {

class LayoutPlace;
class ServerData;
class UIManager;

/// The battle screen's board placeholder, as the board view wants it.
class BoardPlaceLink final : public BoardPlace {
public:
    explicit BoardPlaceLink(LayoutPlace& place) : m_place(place) {}
    glm::vec3 GetWorldCenterPos() const override;
    void handlerChange(std::function<void(BoardPlace*)> handler) override;

private:
    LayoutPlace& m_place;
};

/// The interface manager's popups and score flyers, as the battle uses them.
class BattleUiLink final : public BattleUi {
public:
    explicit BattleUiLink(UIManager& manager) : m_manager(manager) {}
    void ShowPopup(PopupID popup) override;
    void HideActivePopup() override;
    void EmitTextFlyer(std::string_view text, glm::vec3 position, bool blue) override;
    void ClearTextFlyer() override;

private:
    UIManager& m_manager;
};

/// The backend's stored players, which a bot may stand in for.
class BackendOpponents final : public OpponentSource {
public:
    explicit BackendOpponents(ServerData& server) : m_server(server) {}
    void FindOpponent(std::function<void(const StoredOpponent&)> reply) override;

private:
    ServerData& m_server;
};

}  // namespace sevenfold
