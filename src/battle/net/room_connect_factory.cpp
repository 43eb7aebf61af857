/*
 * Builds the session's room connections in two layers: the inner function makes a remote room
 * client from the endpoint and credentials, and the outer one hands it to each new NetConnect.
 */
#include "battle/net/room_connect_factory.h"

#include "battle/net/room_connect.h"
#include "services/room/remote_room_client.h"

namespace sevenfold {

PlaySession::RoomConnectFactory RemoteRoomConnects(services::Endpoint endpoint, services::Credentials credentials) {
    // Both values are captured by copy, so the maker stays usable after this function has
    // returned.
    RoomClientMaker makeClient = [endpoint, credentials](std::string_view appId, std::string_view appVersion,
                                                         const std::string& nickName, const nlohmann::json& props) {
        return std::make_unique<services::RemoteRoomClient>(
            endpoint, std::string(appId), std::string(appVersion),
            services::RoomClient::Player{.user_id = credentials.device_id(),
                                         .secret = credentials.secret,
                                         .nick_name = nickName,
                                         .props = props});
    };
    // Holds its own copy of makeClient, and each call gives the caller a new connection to own.
    return [makeClient](INetConnectHandler& handler, BattleMode matchId, const std::string& nickName,
                        const NetProps& props) -> std::unique_ptr<INetConnect> {
        return std::make_unique<NetConnect>(handler, static_cast<int>(matchId), nickName, props, makeClient);
    };
}

}  // namespace sevenfold
