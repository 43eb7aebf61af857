#pragma once

#include <string_view>

namespace sevenfold {

/// The save store's view of the backend client: where a copy of the progress document goes after every save of
/// it. The backend client implements it.
class IUserDataBackend {
public:
    /// Queues `strdata` as the player's stored progress ("DataMain") once the client is ready; before that the
    /// copy is dropped, as the next save sends the whole document again.
    virtual void SubmitUserMainData(std::string_view strdata) = 0;
    /// True once the login, and the fetch of the stored progress when one was needed, are done. Until then the
    /// save store leaves a damaged progress file alone, since the stored copy may yet replace it.
    virtual bool IsReady() const = 0;

protected:
    IUserDataBackend() = default;
    IUserDataBackend(const IUserDataBackend&) = default;
    IUserDataBackend& operator=(const IUserDataBackend&) = default;
    virtual ~IUserDataBackend() = default;
};

}  // namespace sevenfold
