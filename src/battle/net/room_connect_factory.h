#pragma once

#include "battle/session/play_session.h"
#include "services/net/credentials.h"
#include "services/net/endpoint.h"

namespace sevenfold {

/// The battle session's room connections to the room service at `endpoint`, as the device with `credentials`.
PlaySession::RoomConnectFactory RemoteRoomConnects(services::Endpoint endpoint, services::Credentials credentials);

}  // namespace sevenfold
