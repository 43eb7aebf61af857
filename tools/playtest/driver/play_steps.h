#pragma once

// Pieces of play that several commands and tests go through, each by pointer alone.

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

#include "tools/playtest/driver/game_driver.h"

namespace sevenfold {
class PlayField;
}  // namespace sevenfold

namespace playtest {

/// From the splash of a new player through the tutorial battle, following its hints, to the result. The battle's
/// final scores (own, rival); none when it did not come so far.
std::optional<glm::ivec2> PlayFirstStart(GameDriver& game);

/// Plays the battle under way to its end: the tutorial by its hints, any other battle by what the local side's bot
/// would do (a swap, the skill when charged, a gadget when it pays), each by pointer; `smart` (0..100) is how well
/// that bot plays. False when it did not end in `seconds`.
bool PlayBattle(GameDriver& game, float seconds = 900, int smart = 100);

/// Lets the battle under way run to its end without a move, as a player who put the game down: the turns time out
/// and the rival wins. False when it did not end in `seconds`.
bool SitOut(GameDriver& game, float seconds = 900);

/// How many gadgets the plays of this process have pressed.
int& GadgetsUsed();

/// Whether the mode is one of the four result screens of a battle.
bool IsResult(int mode);

/// The battle's field, while one is played.
sevenfold::PlayField* Field(GameDriver& game);

/// Taps the control whose path holds `pathPart`, waiting up to `seconds` for it to become pressable.
bool TapWhenShown(GameDriver& game, std::string_view pathPart, float seconds = 10);

/// Prints the one closing line, after any error line that the game logged; an error line makes the program's status
/// 1.
void FinishCommand(GameDriver& game, std::string_view line);
/// Says what went wrong, with the mode the game was in, and makes the program's status 1.
void Fail(GameDriver& game, std::string_view what);
/// The status that the program ends with.
int& ExitStatus();

}  // namespace playtest
