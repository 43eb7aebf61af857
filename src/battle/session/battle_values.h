#pragma once

namespace sevenfold {

/// The play kinds of a battle (`TitanPlayActive`).
inline constexpr int PLAY_KIND_ONLINE = 0;
inline constexpr int PLAY_KIND_TUTORIAL = 1;
inline constexpr int PLAY_KIND_TITAN = 2;

/// The colour whose pieces score extra in a titan round, or -1.
int GetPlayModeExtraColor();
/// The skill of the titan being fought.
int GetTitanSkillType(int titanIdx);
bool IsTutorialBattle();
int PlayKind();

}  // namespace sevenfold
