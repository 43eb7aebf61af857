#pragma once

#include <array>
#include <string_view>

#include "ids/ability_type.h"

namespace sevenfold::DataSetup {

inline constexpr int HEROES_COUNT = 12;
inline constexpr int HERO_MAXLEVEL = 9;
inline constexpr int HERO_LEVELS = HERO_MAXLEVEL + 1;

/// A value for each hero level 0..9; level 0 reads like level 1.
using LevelPoints = std::array<int, HERO_LEVELS>;

/// Spreads the values of levels 1..9 over a level table whose level 0 repeats level 1.
constexpr LevelPoints ByLevel(const std::array<int, HERO_MAXLEVEL>& levels1to9) {
    LevelPoints points{};
    for (int level = 1; level <= HERO_MAXLEVEL; ++level) points[level] = levels1to9[level - 1];
    points[0] = points[1];
    return points;
}

/// One playable hero: what is saved and sent (`uid`), how it looks, what its fight passes cost and how its affinity
/// and skill grow with its level.
struct HeroSetup {
    std::string_view uid;
    std::string_view forename;
    std::string_view descript;
    std::string_view assetchr;  ///< character template
    std::string_view assetimg;  ///< illustration
    int costPass = 0;           ///< gems, times the fight-pass price factors
    bool epic = false;
    int affinity = 0;  ///< colour offset; the battle colour is affinity + 2
    AbilityType skill = AbilityType::RemoveItems;
    LevelPoints pointsAffty{};
    LevelPoints pointsSkill{};
};

// The four growth curves of affinity points and the skill curves, levels 1..9.
inline constexpr LevelPoints AFFINITY_BASIC = ByLevel({2, 3, 4, 5, 6, 6, 6, 6, 6});
inline constexpr LevelPoints AFFINITY_STRONG = ByLevel({3, 4, 5, 6, 7, 7, 7, 7, 7});
inline constexpr LevelPoints AFFINITY_VETERAN = ByLevel({4, 5, 6, 7, 8, 8, 8, 8, 8});
inline constexpr LevelPoints AFFINITY_EPIC = ByLevel({5, 6, 7, 8, 9, 9, 9, 9, 9});

// clang-format off
inline constexpr std::array<HeroSetup, HEROES_COUNT> HeroesSetup = {{
    {.uid = "H01", .forename = "Hitton",   .descript = "He learned to shoot when he was a blind kittypet. At six moons old he was honored with a mythic Best-Shooter-Ever title.",
     .assetchr = "Characters/Hitton",    .assetimg = "Illustrations/Units/unit_1",  .costPass = 20, .epic = false, .affinity = 1, .skill = AbilityType::RemoveItems,
     .pointsAffty = AFFINITY_BASIC,   .pointsSkill = ByLevel({5, 5, 5, 5, 5, 10, 15, 20, 25})},
    {.uid = "H02", .forename = "Bombico",  .descript = "Though small in stature, he can throw a bomb extremely far. He lobs a bomb that explodes all the items in its area.",
     .assetchr = "Characters/Detonato",  .assetimg = "Illustrations/Units/unit_2",  .costPass = 20, .epic = false, .affinity = 2, .skill = AbilityType::ThrowBomb,
     .pointsAffty = AFFINITY_BASIC,   .pointsSkill = ByLevel({5, 5, 5, 5, 5, 10, 15, 20, 25})},
    {.uid = "H03", .forename = "Bigbang",  .descript = "Don't be fooled by his gruff manner - he's very kind. From his incredible power everything shakes and falls down.",
     .assetchr = "Characters/Bigbang",   .assetimg = "Illustrations/Units/unit_3",  .costPass = 20, .epic = false, .affinity = 3, .skill = AbilityType::Falling,
     .pointsAffty = AFFINITY_BASIC,   .pointsSkill = ByLevel({5, 5, 5, 5, 5, 10, 15, 20, 25})},
    {.uid = "H04", .forename = "Rowrian",  .descript = "No one knows the color of his eyes, because he even sleeps in a helmet. He owns the secret of the ancient martial art called Sword Blast.",
     .assetchr = "Characters/Rowrian",   .assetimg = "Illustrations/Units/unit_4",  .costPass = 25, .epic = false, .affinity = 0, .skill = AbilityType::RemoveRow,
     .pointsAffty = AFFINITY_STRONG,  .pointsSkill = ByLevel({12, 12, 12, 12, 12, 17, 22, 27, 32})},
    {.uid = "H05", .forename = "Painton",  .descript = "A spellcaster who harnesses the force of nature. Knowing the secret Language of Flowers, he can repaint items.",
     .assetchr = "Characters/Painton",   .assetimg = "Illustrations/Units/unit_5",  .costPass = 25, .epic = false, .affinity = 1, .skill = AbilityType::Repaint,
     .pointsAffty = AFFINITY_STRONG,  .pointsSkill = ByLevel({11, 11, 11, 11, 11, 16, 21, 26, 31})},
    {.uid = "H06", .forename = "Detonata", .descript = "The young princess, she abdicated the throne to follow the path of the warrior. She wields the Eve Echoes, an ancient warrior's skill.",
     .assetchr = "Characters/Bombica",   .assetimg = "Illustrations/Units/unit_6",  .costPass = 25, .epic = false, .affinity = 2, .skill = AbilityType::ConvertRandom,
     .pointsAffty = AFFINITY_STRONG,  .pointsSkill = ByLevel({10, 10, 10, 10, 10, 15, 20, 25, 30})},
    {.uid = "H07", .forename = "Replicon", .descript = "The sound of his Magic Drum makes everything jump. Also he has a rather impressive talent for song writing.",
     .assetchr = "Characters/Replicon",  .assetimg = "Illustrations/Units/unit_7",  .costPass = 30, .epic = false, .affinity = 3, .skill = AbilityType::Replicate,
     .pointsAffty = AFFINITY_VETERAN, .pointsSkill = ByLevel({14, 14, 14, 14, 14, 19, 24, 29, 34})},
    {.uid = "H08", .forename = "Twinster", .descript = "Essentially romantic in spirit, he is a fighting machine. He possesses the ability to remove all pairs of the same color.",
     .assetchr = "Characters/Twinster",  .assetimg = "Illustrations/Units/unit_8",  .costPass = 30, .epic = false, .affinity = 0, .skill = AbilityType::RemovePairs,
     .pointsAffty = AFFINITY_VETERAN, .pointsSkill = ByLevel({16, 16, 16, 16, 16, 21, 26, 31, 36})},
    {.uid = "H09", .forename = "Turnoid",  .descript = "A 1000-year-old robot, who knows how to make moves with items. His skill obtained through some sort of scientific means.",
     .assetchr = "Characters/Turnoid",   .assetimg = "Illustrations/Units/unit_9",  .costPass = 30, .epic = false, .affinity = 1, .skill = AbilityType::AutoMoves,
     .pointsAffty = AFFINITY_VETERAN, .pointsSkill = ByLevel({18, 18, 18, 18, 18, 23, 28, 33, 38})},
    {.uid = "H10", .forename = "Colorem",  .descript = "He is clever and quick even by orc standards. His magic staff shoots a burst of Blaster Beams that removes items of the same color.",
     .assetchr = "Characters/Colorem",   .assetimg = "Illustrations/Units/unit_10", .costPass = 35, .epic = true,  .affinity = 2, .skill = AbilityType::RemoveColor,
     .pointsAffty = AFFINITY_EPIC,    .pointsSkill = ByLevel({20, 20, 20, 20, 20, 25, 30, 35, 40})},
    {.uid = "H11", .forename = "Duenus",   .descript = "A divine son of Zeus, he possesses a unique ability allowing him to call the Power of Light. His lightning strikes an entire row and column.",
     .assetchr = "Characters/Pullos",    .assetimg = "Illustrations/Units/unit_11", .costPass = 35, .epic = true,  .affinity = 3, .skill = AbilityType::ColorLines,
     .pointsAffty = AFFINITY_EPIC,    .pointsSkill = ByLevel({20, 20, 20, 20, 20, 25, 30, 35, 40})},
    {.uid = "H12", .forename = "Linkong",  .descript = "He is the last of the Red Dragon. With the Power of Fire, he spawns fiery lines between items of the same color.",
     .assetchr = "Characters/Linkong",   .assetimg = "Illustrations/Units/unit_12", .costPass = 35, .epic = true,  .affinity = 0, .skill = AbilityType::LinkColor,
     .pointsAffty = AFFINITY_EPIC,    .pointsSkill = ByLevel({20, 20, 20, 20, 20, 25, 30, 35, 40})},
}};
// clang-format on

/// What completes a hero level and what raising the hero from it costs.
struct HeroLevelSetup {
    int points = 0;  ///< cumulative hero points that complete the level
    int cost = 0;    ///< coins to raise the hero to the next level
};

// Row 0 is the floor of level 1's progress; the top level is all zero.
// clang-format off
inline constexpr std::array<HeroLevelSetup, HERO_LEVELS> HeroesLevelSetup = {{
    /* 0 */ {.points = 0,    .cost = 0},
    /* 1 */ {.points = 25,   .cost = 100},
    /* 2 */ {.points = 65,   .cost = 165},
    /* 3 */ {.points = 130,  .cost = 275},
    /* 4 */ {.points = 230,  .cost = 415},
    /* 5 */ {.points = 380,  .cost = 625},
    /* 6 */ {.points = 580,  .cost = 825},
    /* 7 */ {.points = 830,  .cost = 925},
    /* 8 */ {.points = 1130, .cost = 985},
    /* 9 */ {.points = 0,    .cost = 0},
}};
// clang-format on

/// A hero's affinity and skill values at one level.
struct HeroLevelPoints {
    int pointsAffty = 0;
    int pointsSkill = 0;
};

/// The row of a hero; an index outside the roster reads as the first hero, so that a damaged save or a peer's
/// property can never read past the table.
const HeroSetup& GetHero(int heroIdx);
/// The hero's skill as an ability type id.
int GetHeroSkillType(int heroIdx);
/// The hero's affinity and skill points at `level`, clamped to 0..9.
HeroLevelPoints GetHeroPoints(int heroIdx, int level);
/// The roster index of a hero uid, or -1.
int FindHeroIndex(std::string_view uid);

}  // namespace sevenfold::DataSetup
