/*
 * Turns a granted reward into two effects: the shared values of the reward screen are filled, and
 * the balance, inventory or boost timer changes through the given save data. Grants of a single
 * item fill the screen directly and leave the queue alone. The random gadget grant goes through
 * RewardSet instead: it queues its entries, credits them and shows the front one, and a later
 * ApplyRewardNext call only swaps the display. Since the screen values are shared, a new grant
 * overwrites what the one before it showed.
 */
#include "meta/rewards.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "ids/reward_id.h"
#include "meta/avatars.h"
#include "meta/boosts.h"
#include "meta/economy.h"
#include "meta/gadgets.h"
#include "meta/item_status.h"
#include "meta/meta_random.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/table_index.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

// How many different gadgets one random grant is spread over. The share in GadgetRandomDistribute
// is a fixed half, so the two must change together.
constexpr int GADGET_REWARDS = 2;

std::string_view Header(bool purchase) { return purchase ? "PURCHASED" : "CLAIM REWARD"; }

// `unlock` is 1 for grants that open something new, a gadget or an avatars pack, and 0 for amounts
// and timed boosts.
void ShowReward(int id, std::string_view header, std::vector<DataPtr> footer, int unlock) {
    RewardTypeId->SetValue(id);
    RewardHeader->SetValue(header);
    SetElements(*RewardFooter, std::move(footer));
    RewardUnlock->SetValue(unlock);
}

std::string ForHours(int hours) { return fmt::format("for {} hours", hours); }

}  // namespace

void SetClaimCoins(int amount, LocalData& data, bool purchase) {
    ShowReward(RewardId::Coins, Header(purchase), {MakeText("COINS"), MakeNumber(amount)}, 0);
    AddCurrency(CurrencyID::Coins, amount, data);
}

void SetClaimGems(int amount, LocalData& data, bool purchase) {
    ShowReward(RewardId::Gems, Header(purchase), {MakeText("GEMS"), MakeNumber(amount)}, 0);
    AddCurrency(CurrencyID::Gems, amount, data);
}

void SetClaimGadgetUnlock(int gadgetId, LocalData& data, bool purchase) {
    // An id without a title stops here, before the screen or the inventory changes.
    if (!IsValidIndex(gadgetId, static_cast<std::size_t>(GtTitles->Count()))) return;
    ShowReward(RewardId::Gadget, Header(purchase),
               {MakeText("NEW GADGET"), MakeText(GtTitles->GetValueAsString(gadgetId))}, 1);
    RewardGtType->SetValue(gadgetId);
    GadgetUnlock(gadgetId, data);
}

void SetClaimGadgetRandom(int amount, LocalData& data) {
    const std::size_t queued = RewardSet.size();
    GadgetRandomDistribute(amount);
    // Only the rewards queued now are credited: entries left from an earlier grant were credited with it.
    for (std::size_t i = queued; i < RewardSet.size(); ++i)
        AddGadgetCount(RewardSet[i].data, RewardSet[i].amount, data);
    // Shows the front of the queue, which is an older entry if some were still waiting; the new
    // ones follow in turn.
    ApplyRewardNext();
}

void SetClaimFightPasses(int amount, LocalData& data) {
    const int hero = GetGrantPassesHeroRandom();
    // Settled before the screen is filled, so the footer shows the amount really granted: 0
    // becomes the table's first amount, 5 stays 5.
    if (amount <= 0) amount = EconomyElements[EconomyId::FightPass].grantAmount[0];
    ShowReward(RewardId::FightPass, "FIGHT PASSES", {MakeText(HeroNames->GetValueAsString(hero)), MakeNumber(amount)},
               0);
    RewardPassHero->SetValue(hero);
    // The result of AddValue is what gets saved, under the hero's uid rather than its index.
    data.SetHeroPasses(HeroesSetup[static_cast<std::size_t>(hero)].uid, HeroPasses->AddValue(amount, hero));
}

void SetClaimGoldPass(int time, LocalData& data) {
    ShowReward(RewardId::GoldPass, "GOLD PASS", {MakeText("INFINITE PASSES"), MakeText(ForHours(time))}, 0);
    ExtendBoostTimer(*TimeGoldPass, time, data);
}

void SetClaimGoldBag(int time, LocalData& data) {
    ShowReward(RewardId::GoldBag, "GOLD BAG", {MakeText("INFINITE GADGETS"), MakeText(ForHours(time))}, 0);
    ExtendBoostTimer(*TimeGoldBag, time, data);
}

void SetClaimDoubler(int time, LocalData& data) {
    ShowReward(RewardId::Doubler, "CUPS DOUBLER", {MakeText("x2 CUPS"), MakeText(ForHours(time))}, 0);
    ExtendBoostTimer(*TimeDoubleCups, time, data);
}

void SetClaimAvatars(bool isEpic, LocalData& data, bool purchase) {
    ShowReward(RewardId::Avatars, Header(purchase), {MakeText(isEpic ? "EPIC AVATARS" : "RARE AVATARS")}, 1);
    UnlockNextAvatarsPack(isEpic, purchase, data);
}

bool ApplyRewardNext() {
    if (RewardSet.empty()) return false;
    // Copied, because pop_front destroys the entry that a reference would point to.
    const RewardData reward = RewardSet.front();
    RewardSet.pop_front();
    RewardHeader->SetValue(Header(reward.purchase));
    RewardTypeId->SetValue(reward.id);
    RewardUnlock->SetValue(0);
    switch (reward.id) {
        case RewardId::Coins: SetElements(*RewardFooter, {MakeText("COINS"), MakeNumber(reward.amount)}); break;
        case RewardId::Gems: SetElements(*RewardFooter, {MakeText("GEMS"), MakeNumber(reward.amount)}); break;
        case RewardId::Gadget:
            RewardGtType->SetValue(reward.data);
            SetElements(*RewardFooter, {MakeText(GtTitles->GetValueAsString(reward.data)), MakeNumber(reward.amount)});
            break;
        // Other kinds keep the footer already on screen, so queueing a new kind needs its own case
        // here.
        default: break;
    }
    return true;
}

void GadgetRandomDistribute(int count) {
    const std::vector<int> gadgets = GetEnabledGadgetsShuffled();
    for (std::size_t i = 0; i < std::min<std::size_t>(GADGET_REWARDS, gadgets.size()); ++i) {
        // With count 10 and the shuffled gadgets 4, 1, 7, gadgets 4 and 1 get 5 each; with no
        // enabled gadget nothing is queued.
        RewardSet.push_back({.id = RewardId::Gadget, .data = gadgets[i], .amount = count / 2, .purchase = false});
    }
}

int GetGrantPassesHeroRandom() {
    std::vector<int> owned;
    for (int hero = 0; hero < HEROES_COUNT; ++hero) {
        if (HeroStatusFlags->GetLoByte(hero) != ItemStatusFlag::Locked) owned.push_back(hero);
    }
    // Without an unlocked hero the grant falls to hero 0, so callers can use the result as an
    // index either way.
    if (owned.empty()) return 0;
    return owned[static_cast<std::size_t>(RandomRange(0, static_cast<int>(owned.size())))];
}

}  // namespace sevenfold::DataSetup
