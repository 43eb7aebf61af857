#pragma once

#include <deque>
#include <vector>

#include "data/save/local_data.h"

namespace sevenfold::DataSetup {

/// One reward waiting to be shown: its kind (`RewardId`), the gadget for a gadget reward, the amount, and whether
/// it was bought.
struct RewardData {
    int id = 0;
    int data = 0;
    int amount = 0;
    bool purchase = false;
};

/// Rewards of a grant of several items, shown one after the other. They are applied when queued, so only their
/// display is lost when the game ends.
inline std::deque<RewardData> RewardSet;

/// Each grant changes and saves the balance or inventory at once and fills the reward screen.
void SetClaimCoins(int amount, LocalData& data, bool purchase);
void SetClaimGems(int amount, LocalData& data, bool purchase);
void SetClaimGadgetUnlock(int gadgetId, LocalData& data, bool purchase);
/// Half of `amount` to each of two different owned gadgets, shown one after the other.
void SetClaimGadgetRandom(int amount, LocalData& data);
/// Fight passes for a random owned hero; 0 or less grants the standard two.
void SetClaimFightPasses(int amount, LocalData& data);
void SetClaimGoldPass(int time, LocalData& data);
void SetClaimGoldBag(int time, LocalData& data);
void SetClaimDoubler(int time, LocalData& data);
void SetClaimAvatars(bool isEpic, LocalData& data, bool purchase);

/// Shows the next queued reward; false when none is left.
bool ApplyRewardNext();
/// Queues two gadget rewards for the first two owned gadgets in random order.
void GadgetRandomDistribute(int count);
/// A random owned hero.
int GetGrantPassesHeroRandom();

}  // namespace sevenfold::DataSetup
