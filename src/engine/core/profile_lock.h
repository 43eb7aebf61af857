#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps a second game off a profile that one is already using: an advisory lock on the file "lock" in the profile
/// folder, held for as long as the object lives. The kernel lets go of it when the process ends however it ends, so
/// a crash never leaves a profile locked. Programs that the game starts do not inherit it.
class ProfileLock {
public:
    static constexpr std::string_view FILE_NAME = "lock";

    /// Takes the lock of `folder`, creating the folder when it is missing. None, with the line to show the player
    /// in `error`, when another process holds it or the folder cannot be used.
    static std::optional<ProfileLock> Acquire(const std::filesystem::path& folder, std::string* error);

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&& other) noexcept;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    explicit ProfileLock(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

}  // namespace engine
