/*
 * Holds the fixed boss roster as a compile-time table, so reading it needs no loading or set-up.
 * Each row joins an opponent's names and asset paths to its affinity, skill and point values.
 * Nothing here can change at run time, so progress against a titan has to be kept elsewhere and
 * refer to a row by position or uid.
 */
#pragma once

#include <array>
#include <string_view>

#include "ids/ability_type.h"

namespace sevenfold::DataSetup {

// Sizes the table below. An eleventh row without raising this fails to compile, while a count
// above the number of rows compiles and fills the rest with default rows.
inline constexpr int TITANS_COUNT = 10;

/// One boss opponent. Titans have no levels: their affinity and skill values are fixed.
struct TitanSetup {
    // Runs one ahead of the array position: index 0 holds T01 and index 9 holds T10.
    std::string_view uid;
    std::string_view forename;
    // Can't be built from the folder name alone: T07 uses FightBear/FighterBear.
    std::string_view character;
    std::string_view avatar;
    // Cycles through 0 to 3 down the table, so index 6 has 6 % 4 = 2.
    int affinity = 0;
    // No two rows share a skill. A row that left this out would silently get RemoveItems, which
    // T02 already uses.
    AbilityType skill = AbilityType::RemoveItems;
    // 1 in the first nine rows and 2 in the last, where pointsSkill also goes from 5 to 7.
    int power = 1;
    int pointsAffty = 0;
    int pointsSkill = 0;
};

// clang-format off
inline constexpr std::array<TitanSetup, TITANS_COUNT> TitansSetup = {{
    {.uid = "T01", .forename = "Niroka",  .character = "Titans/TitansCharacters/CatGirlFighter/CatGirl",        .avatar = "Illustrations/Avatars/Avatar_Epic_10", .affinity = 0, .skill = AbilityType::DropBomb,      .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T02", .forename = "Yamark",  .character = "Titans/TitansCharacters/GoblinSlingshot/GoblinSlingshot", .avatar = "Illustrations/Avatars/Avatar_Epic_57", .affinity = 1, .skill = AbilityType::RemoveItems,   .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T03", .forename = "Armado",  .character = "Titans/TitansCharacters/LittleGiant/LittleGiant",       .avatar = "Illustrations/Avatars/Avatar_Epic_34", .affinity = 2, .skill = AbilityType::Falling,       .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T04", .forename = "Zatana",  .character = "Titans/TitansCharacters/AssassinRat/AssassinRat",       .avatar = "Illustrations/Avatars/Avatar_97",      .affinity = 3, .skill = AbilityType::RemoveRow,     .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T05", .forename = "Mangus",  .character = "Titans/TitansCharacters/MushroomMinion/MushroomMinion", .avatar = "Illustrations/Avatars/Avatar_Epic_61", .affinity = 0, .skill = AbilityType::Repaint,       .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T06", .forename = "Slugor",  .character = "Titans/TitansCharacters/OrkGunner/OrkGunner",           .avatar = "Illustrations/Avatars/Avatar_Epic_42", .affinity = 1, .skill = AbilityType::ConvertRandom, .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T07", .forename = "Wardus",  .character = "Titans/TitansCharacters/FightBear/FighterBear",         .avatar = "Illustrations/Avatars/Avatar_Epic_32", .affinity = 2, .skill = AbilityType::ReplicateKick, .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T08", .forename = "Mefisto", .character = "Titans/TitansCharacters/ImpBaby/ImpBaby",               .avatar = "Illustrations/Avatars/Avatar_65",      .affinity = 3, .skill = AbilityType::RemovePairs,   .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T09", .forename = "Mauraby", .character = "Titans/TitansCharacters/TrollShaman/TrollShaman",       .avatar = "Illustrations/Avatars/Avatar_119",     .affinity = 0, .skill = AbilityType::RemoveColor,   .power = 1, .pointsAffty = 2, .pointsSkill = 5},
    {.uid = "T10", .forename = "Sakiro",  .character = "Titans/TitansCharacters/KungFuMaster/KungFuMaster",     .avatar = "Illustrations/Avatars/Avatar_60",      .affinity = 1, .skill = AbilityType::ColorLines,    .power = 2, .pointsAffty = 2, .pointsSkill = 7},
}};
// clang-format on

}  // namespace sevenfold::DataSetup
