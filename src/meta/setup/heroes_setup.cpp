/*
 * Reads hero data by index through GetHero, where a bad index logs a warning and yields row 0, and
 * finds an index by uid.
 */
#include "meta/setup/heroes_setup.h"

#include <algorithm>

#include "meta/setup/table_index.h"

namespace sevenfold::DataSetup {

const HeroSetup& GetHero(int heroIdx) {
    return HeroesSetup[IsValidIndex(heroIdx, HeroesSetup.size()) ? static_cast<std::size_t>(heroIdx) : 0];
}

int GetHeroSkillType(int heroIdx) { return static_cast<int>(GetHero(heroIdx).skill); }

HeroLevelPoints GetHeroPoints(int heroIdx, int level) {
    const HeroSetup& hero = GetHero(heroIdx);
    // Level 12 reads row 9 and level -3 reads row 0, so the cast never sees a negative number.
    const auto row = static_cast<std::size_t>(std::clamp(level, 0, HERO_MAXLEVEL));
    return {.pointsAffty = hero.pointsAffty[row], .pointsSkill = hero.pointsSkill[row]};
}

int FindHeroIndex(std::string_view uid) {
    for (int i = 0; i < HEROES_COUNT; ++i) {
        if (HeroesSetup[static_cast<std::size_t>(i)].uid == uid) return i;
    }
    return -1;
}

}  // namespace sevenfold::DataSetup
