/*
 * Forwards a battle's requests to the layout place, the interface manager and the server data,
 * converting types on the way: 2D points to 3D, popup ids to int, optional strings to plain ones.
 */
#include "app/battle_links.h"

#include "data/server/server_data.h"
#include "engine/maths/color.h"
#include "ui/layout/layout_place.h"
#include "ui/ui_manager.h"

namespace sevenfold {

namespace {

// The score flyers: the own side's points in its blue, the rival's in its red.
constexpr engine::Color OWN_POINTS = engine::Color::FromArgb(0xFF5CC8FF);
constexpr engine::Color RIVAL_POINTS = engine::Color::FromArgb(0xFFFF6B7A);

}  // namespace

glm::vec3 BoardPlaceLink::GetWorldCenterPos() const {
    const glm::vec2 centre = m_place.GetWorldCenterPos();
    return {centre.x, centre.y, 0};
}

void BoardPlaceLink::handlerChange(std::function<void(BoardPlace*)> handler) {
    // An empty function must be passed on as null: wrapped in the lambda below it would look set,
    // and the place's first call would throw std::bad_function_call.
    if (!handler) {
        m_place.handlerChange = nullptr;
        return;
    }
    m_place.handlerChange = [this, handler = std::move(handler)](LayoutPlace&) { handler(this); };
}

void BattleUiLink::ShowPopup(PopupID popup) { m_manager.ShowPopup(int(popup)); }

void BattleUiLink::HideActivePopup() { m_manager.HideActivePopup(); }

void BattleUiLink::EmitTextFlyer(std::string_view text, glm::vec3 position, bool blue) {
    m_manager.EmitTextFlyer(text, position, blue ? OWN_POINTS : RIVAL_POINTS);
}

void BattleUiLink::ClearTextFlyer() { m_manager.ClearTextFlyer(); }

void BackendOpponents::FindOpponent(std::function<void(const StoredOpponent&)> reply) {
    m_server.FindOpponent([reply = std::move(reply)](std::optional<std::string> id, std::optional<std::string> name,
                                                     std::optional<std::string> avatar) {
        // A field that the server leaves out becomes an empty string, so whoever asked has to test
        // for emptiness.
        reply({.id = id.value_or(""), .name = name.value_or(""), .avatar = avatar.value_or("")});
    });
}

}  // namespace sevenfold
