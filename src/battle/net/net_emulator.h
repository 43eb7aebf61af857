#pragma once

#include <memory>
#include <string>

#include "battle/net/net_connect.h"
#include "battle/net/opponent_source.h"
#include "battle/net/ping_monitor.h"

namespace sevenfold {

/// The connection of a battle against a bot: it names the opponent (a stored player, a made-up one or a titan),
/// tosses for the first move and hands the bot's operations to the session as received commands, just as a remote
/// player's arrive. A battle needs the internet, so it checks connectivity every 2 s and reports a loss and a
/// return like a room connection.
class NetEmulator final : public INetConnect {
public:
    static constexpr float SERVICE_INTERVAL = 2.0f;

    NetEmulator(INetConnectHandler& handler, OpponentSource* server, ConnectivityProbe probe);
    ~NetEmulator() override;

    NetConnectStatus status() const override { return m_status; }
    void Connect() override;
    void Update() override;
    void SendCommand(const NetContent& content) override;
    void Close() override;
    void OnPause(bool isPaused) override;

    /// One of the bot's operations, delivered to the session unless the device is offline.
    void EmulateReceive(const NetContent& content);

private:
    bool CheckConnectivity();
    void SetOpponent(const std::string& id, const std::string& name, const std::string& avatar, int level);
    void SetStatus(NetConnectStatus status);

    INetConnectHandler* m_handler;
    OpponentSource* m_server;
    ConnectivityProbe m_probe;
    NetConnectStatus m_status = NetConnectStatus::Pending;
    float m_timeService = 0;
    bool m_duplex = false;
    bool m_disconnect = false;
    PingMonitor m_pinger;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace sevenfold
