/*
 * Reads and replaces whole files in one folder, checking each name before it becomes part of a
 * path. Write goes through a temporary file, so a reader never meets a half-written target.
 */
#include "engine/core/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

namespace engine {
namespace {

// One write may take only part of the bytes: if 4 of 10 go out, the loop goes on with the
// remaining 6. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : m_directory(std::move(directory)) {
    std::error_code error;
    std::filesystem::create_directories(m_directory, error);
    if (error) LogError("Cannot create the profile folder {}: {}", m_directory.string(), error.message());
}

bool Storage::IsValidName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..". The limit leaves room for the suffix
    // that Write adds: 128 + 4 is 132 bytes, within Linux's 255 for a name.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool Storage::Exists(std::string_view name) const {
    std::error_code error;
    return IsValidName(name) && std::filesystem::is_regular_file(m_directory / name, error);
}

std::optional<std::string> Storage::Read(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    return ReadWholeFile(m_directory / name);
}

bool Storage::Write(std::string_view name, std::string_view bytes) const {
    if (!IsValidName(name)) {
        LogError("Invalid file name: {}", name);
        return false;
    }
    const std::filesystem::path target = m_directory / name;
    // In the same folder as the target, because rename replaces a file atomically only within one
    // file system.
    const std::filesystem::path temporary = m_directory / (std::string(name) + ".new");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogError("Cannot write {}: {}", target.string(), std::strerror(errno));
        return false;
    }
    // Synced before the rename, so that the final name does not come to stand for data that has
    // not reached the disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept for the message below, since close may change errno.
    const int saved_errno = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        LogError("Cannot write {}: {}", target.string(), std::strerror(written ? errno : saved_errno));
        ::unlink(temporary.c_str());
        return false;
    }
    const int folder = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace engine
