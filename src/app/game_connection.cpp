/*
 * Open settles the server first: with no address it starts a private one and takes host, port and
 * certificate from it, otherwise it parses the address given. It then loads the device's
 * credentials and builds the backend and analytics clients on the finished endpoint. A failed step
 * returns null with the reason in the error text, and whatever was already made goes with the
 * unique_ptr.
 */
#include "app/game_connection.h"

#include "battle/net/room_connect_factory.h"
#include "data/server/device_credentials.h"
#include "engine/core/host.h"
#include "generated/build_settings.h"
#include "server/embedded_server.h"
#include "services/analytics/remote_analytics.h"
#include "services/backend/remote_backend.h"

namespace sevenfold {

// "2.5.1" gives "2"; without a dot, find returns npos and substr keeps the whole text.
std::string LeastVersionOf(std::string_view version) { return std::string(version.substr(0, version.find('.'))); }

std::unique_ptr<GameConnection> GameConnection::Open(const Settings& settings, std::string& error) {
    std::unique_ptr<GameConnection> connection(new GameConnection());
    if (settings.server.empty()) {
        const std::string version(build_settings::VERSION);
        connection->m_embedded =
            server::EmbeddedServer::StartPrivate(settings.profile, LeastVersionOf(version), version, error);
        if (!connection->m_embedded) return nullptr;
        connection->m_endpoint.host = connection->m_embedded->host();
        connection->m_endpoint.port = connection->m_embedded->port();
        connection->m_endpoint.ca_file = connection->m_embedded->certificate().string();
    } else {
        auto endpoint = services::ParseServerAddress(settings.server);
        if (!endpoint) {
            error = "cannot read the server address " + settings.server;
            return nullptr;
        }
        connection->m_endpoint = *endpoint;
        // Set after the copy, so it replaces the parsed endpoint's own value; with no certificate
        // file named it is empty.
        connection->m_endpoint.ca_file = settings.ca.string();
    }
    auto credentials = LoadDeviceCredentials(engine::Host::current().storage());
    if (!credentials) {
        error = "this system gives no random numbers for the device's secret";
        return nullptr;
    }
    connection->m_credentials = *credentials;
    connection->m_backend = std::make_unique<services::RemoteBackend>(connection->m_endpoint);
    connection->m_analytics =
        std::make_unique<services::RemoteAnalytics>(connection->m_endpoint, connection->m_credentials);
    return connection;
}

// Defined here because the header only forward-declares the classes that the unique_ptr members
// must delete.
GameConnection::~GameConnection() = default;

PlaySession::RoomConnectFactory GameConnection::rooms() const { return RemoteRoomConnects(m_endpoint, m_credentials); }

ConnectivityProbe GameConnection::probe() const {
    return ConnectivityProbe::Default(m_endpoint.host + ":" + std::to_string(m_endpoint.port));
}

}  // namespace sevenfold
