/*
 * Turns an flock on a file in the profile folder into an object that owns the descriptor. Acquire
 * opens and locks the file, and moving the object hands the descriptor on, so one object at a time
 * is responsible for closing it.
 */
#include "engine/core/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

std::optional<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // A folder that already exists is no error here.
    if (made) {
        SetError(error, fmt::format("Cannot use the profile folder {}: {}", folder.string(), made.message()));
        return std::nullopt;
    }
    // The file stays behind after release; its mere existence means nothing, only the lock on it
    // counts.
    const std::filesystem::path file = folder / FILE_NAME;
    // Close-on-exec, so that a browser opened from the game does not hold the profile after the game has gone.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, fmt::format("Cannot use the profile folder {}: {}", folder.string(), std::strerror(errno)));
        return std::nullopt;
    }
    int locked = 0;
    do {
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
        // process to end.
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, since close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        SetError(error,
                 reason == EWOULDBLOCK
                     ? fmt::format("Sevenfold is already running with this profile. ({})", folder.string())
                     : fmt::format("Cannot lock the profile folder {}: {}", folder.string(), std::strerror(reason)));
        return std::nullopt;
    }
    return ProfileLock(fd);
}

// -1 marks an object that owns nothing, so its destructor closes nothing.
ProfileLock::ProfileLock(ProfileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

ProfileLock::~ProfileLock() {
    // Closing the only descriptor of the open file releases the lock.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine
