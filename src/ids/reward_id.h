#pragma once

namespace sevenfold {

/// The kinds of reward, as the plain integers that `RewardTypeId` holds and the prize switcher shows.
namespace RewardId {
inline constexpr int Coins = 0;
inline constexpr int Gems = 1;
inline constexpr int Gadget = 2;
inline constexpr int FightPass = 3;
inline constexpr int GoldPass = 4;
inline constexpr int GoldBag = 5;
inline constexpr int Avatars = 6;
inline constexpr int Doubler = 7;
}  // namespace RewardId

}  // namespace sevenfold
