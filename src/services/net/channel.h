#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/net/endpoint.h"

namespace services {

/// The outcome of one request: the server's reply map, or why there is none.
struct Reply {
    bool ok = false;
    /// A report of the failure for the log: the server's own text, or what went wrong on the way.
    std::string error;
    /// The server's refusal code; empty when the request never got an answer.
    std::string code;
    nlohmann::json body;
};

/// Requests and replies over a TLS connection to one server, carried out on a thread of the channel's own.
///
/// Requests go out one at a time in the order sent. The connection is made when needed and always verifies the
/// server's certificate and host name; after a connection is lost the next request makes a new one, which first
/// repeats the greeting (the quiet login) when one is set. A request that gets no whole reply within the time-out
/// fails and closes the connection. Handlers run only inside Pump, on the thread that calls it; those still waiting
/// when the channel goes away are dropped.
class Channel {
public:
    using Handler = std::function<void(Reply)>;

    /// Where handlers run: inside Pump, or at once on the channel's thread for a client whose handlers are its own
    /// and touch nothing of the caller's.
    enum class Delivery { Pump, ChannelThread };

    explicit Channel(Endpoint endpoint, Delivery delivery = Delivery::Pump);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Send(nlohmann::json request, Handler handler);
    /// Sends a login; once the server accepts it, `greeting` opens every later connection.
    void SendLogin(nlohmann::json request, nlohmann::json greeting, Handler handler);
    /// Drops the greeting and the connection; requests already sent still go out, on a connection without one.
    void Forget();

    /// Runs `work` on the channel's thread after `delay`, unless the channel has gone by then.
    void After(std::chrono::milliseconds delay, std::function<void()> work);

    /// Runs the handlers of the replies that have arrived.
    void Pump();

    const Endpoint& endpoint() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace services
