#pragma once

#include <functional>
#include <string>

namespace sevenfold {

class DataInt;
class IUserDataBackend;

/// What the save store needs of the game above it: the meta-game's generated nickname for a new progress
/// document, the setting values that the stored settings are pushed into, and the backend client that receives a
/// copy of every saved progress document. The root component fills it in when it makes the store; the backend
/// client is made after the store and joins it later (`LocalData::backend`).
struct LocalDataLinks {
    /// "Hero " and digits: the nickname of a new player.
    std::function<std::string()> generateBaseUserNick;
    /// The switches of the settings screen and the help flag, set (with notification) from the settings document.
    DataInt* settingMusicOn = nullptr;
    DataInt* settingSoundOn = nullptr;
    DataInt* settingNotifyOn = nullptr;
    DataInt* howPlayOpened = nullptr;
    IUserDataBackend* backend = nullptr;
};

}  // namespace sevenfold
