/*
 * Publishes the application version, then runs the start-up step of each meta-game area in a fixed
 * order.
 */
#include "meta/initialize.h"

#include "engine/core/host.h"
#include "meta/avatars.h"
#include "meta/battle_tasks.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/leaderboard.h"
#include "meta/profile.h"
#include "meta/trophy_road.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

void Initialize() {
    // Without a host there is no version to read, so the setting is left alone.
    if (engine::Host::exists()) SettingVersion->SetValue(engine::Host::current().app_version());
    InitializeProfile();
    InitializeHeroes();
    InitializeAvatars();
    InitializeTrophies();
    InitializeBattles();
    InitializeGadgets();
    InitializeLeaders();
}

}  // namespace sevenfold::DataSetup
