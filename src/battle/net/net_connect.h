#pragma once

#include <cstdint>

#include "battle/net/net_tables.h"

namespace sevenfold {

/// The state of a battle connection as the session sees it. Commands travel only while it is `PlayReadyFirst`,
/// `PlayReadySecond` or `PlayContinue`.
enum class NetConnectStatus : int32_t {
    Pending = 0,
    PlayReadyFirst = 1,
    PlayReadySecond = 2,
    ConnectLost = 3,
    ConnectRestore = 4,
    OpponentLost = 5,
    OpponentRestore = 6,
    PlayContinue = 7,
    Abandoned = 8,
    Failed = 9,
    Termination = 10,
    Closed = 11,
};

/// Whether commands may travel in this state.
constexpr bool IsPlayStatus(NetConnectStatus status) {
    return status == NetConnectStatus::PlayReadyFirst || status == NetConnectStatus::PlayReadySecond ||
           status == NetConnectStatus::PlayContinue;
}

class INetConnect;

/// The owner of a battle connection (the battle session): told of the opponent, of status changes and of the
/// opponent's commands, always on the game's thread from inside the connection's `Update`.
class INetConnectHandler {
public:
    virtual ~INetConnectHandler() = default;
    virtual void SetNetOpponentInfo(const NetProps& props) = 0;
    virtual void OnNetStatusChanged(NetConnectStatus status, INetConnect& connect) = 0;
    virtual void OnNetCommand(const NetContent& content) = 0;
};

/// A battle connection: to another player through the room service, or to a bot on this device.
class INetConnect {
public:
    virtual ~INetConnect() = default;
    virtual NetConnectStatus status() const = 0;
    virtual void Connect() = 0;
    /// The per-frame pump; callbacks to the handler come from here.
    virtual void Update() = 0;
    virtual void SendCommand(const NetContent& content) = 0;
    virtual void Close() = 0;
    virtual void OnPause(bool isPaused) = 0;
};

}  // namespace sevenfold
