/*
 * Checks what the process-wide meta values hold before they are written, and how derived values
 * follow their sources. The first test has to come before the second in a shared process, since
 * the second leaves titan state 0 at 4.
 */
#include <gtest/gtest.h>

#include "meta/item_status.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {
namespace {

TEST(MetaValues, StartAsBuilt) {
    EXPECT_EQ(TitanPlayStates->Count(), 5);
    EXPECT_EQ(TitanPlayStates->GetValueAsInteger(0), 1);
    EXPECT_EQ(TitanPlayStates->GetValueAsInteger(4), -1);
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(1), -1);
    EXPECT_EQ(CrownsGoal->valueOf(), 50);
    EXPECT_EQ(BTL_StepsDoAll->limit(), 3);
    EXPECT_EQ(PlayTurnSpan->valueOf(), 25);
    EXPECT_EQ(TimeGetPresent->id(), "GiftBox");
    EXPECT_EQ(TimeGetPresent->GetDurationHours(), 24);
    EXPECT_TRUE(TimeNewBattles->id().empty());
}

TEST(MetaValues, LinksAndSumsFollowTheirSources) {
    TitanPlayWins->SetValue(2, 0);
    TitanPlayLost->SetValue(1, 0);
    EXPECT_EQ(TitanPlayDuels->GetValueAsInteger(0), 3);
    TitanLocation->SetValue(0);
    EXPECT_EQ(TitanActiveWins->GetValueAsInteger(), 2);
    TitanActiveState->SetValue(4);
    // The link works both ways: writing the active value changes the entry at the current
    // location.
    EXPECT_EQ(TitanPlayStates->GetValueAsInteger(0), 4);
}

TEST(MetaValues, SelectingKeepsTheNewMark) {
    auto& status = *HeroStatusFlags;
    status.Append(std::make_shared<DataInt>(ItemStatusFlag::OwnedNew));
    // Replaces the low byte alone, so the new mark outside it survives.
    status.SetLoByte(ItemStatusFlag::Selected, status.Count() - 1);
    EXPECT_EQ(status.GetValueAsInteger(status.Count() - 1), ItemStatusFlag::New | ItemStatusFlag::Selected);
}

}  // namespace
}  // namespace sevenfold::DataSetup
