#pragma once

namespace sevenfold {

/// Where the backend client reports a failed login or a failed read: the controller, which opens the
/// network-error mode. Closing that mode restarts the client's login.
class IServerErrorHandler {
public:
    virtual void OnServerDataError() = 0;

protected:
    IServerErrorHandler() = default;
    IServerErrorHandler(const IServerErrorHandler&) = default;
    IServerErrorHandler& operator=(const IServerErrorHandler&) = default;
    virtual ~IServerErrorHandler() = default;
};

}  // namespace sevenfold
