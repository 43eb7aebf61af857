#pragma once

#include <functional>
#include <string>

namespace sevenfold {

class DataStr;
class IServerErrorHandler;
class LocalData;

/// What the backend client needs of the game above it. The root component fills it in when it makes the client.
struct ServerDataLinks {
    /// The save store: whether its progress file loaded, the restore of the stored copy, the local nickname and
    /// avatar index.
    LocalData* localData = nullptr;
    /// The controller, which opens the network-error mode.
    IServerErrorHandler* errorHandler = nullptr;
    /// The meta-game's value that holds the player's backend identifier, which the analytics reports carry.
    DataStr* settingUserId = nullptr;
    /// The avatar resource name of an avatar index.
    std::function<std::string(int index)> avatarResource;
};

}  // namespace sevenfold
