/*
 * Declares the visual effects to the driver from one constant table that gives each its asset
 * path, motion and sound. Initialize walks the table in order and hands three of the effects a
 * target path in the play screen on the way; two more effects, which have no row, are declared
 * afterwards by path alone. EffectName does not use the table: it reads a second array by the
 * numeric value of the id. A new effect with a row therefore also needs a name at the matching
 * index, and both array sizes raised.
 */
#include <array>
#include <string_view>

#include "presentation/effects/effect_driver.h"

namespace sevenfold {

namespace {

// One row of EFFECTS. The braces fill the fields in the order they are declared here, so moving a
// field means changing the rows too. The array size is written out: a row too many does not
// compile, but a row taken away without lowering the 60 leaves a zero-filled record at the end,
// which Initialize would declare like the others.
struct EffectRecord {
    // Ties the row to its effect, so a row's place decides only when it is declared. That order is
    // not the numeric one: FireballLarge is the fortieth row here, yet its name stands at index 9
    // of NAMES.
    EffectId id;
    // Two rows may share a path: TutorialSkill and TutorialPress use the same asset and differ
    // only in behaviour, OneShotTarget for the first and OneShot for the second.
    std::string_view path;
    // AddEffectMotion maps this value to a motion component; MiddlePoint, as used by ScanLine,
    // becomes an EffectShotMiddlePoint.
    EffectBehavior behavior;
    // Chosen row by row, not by family: ItemRemove_1 has NONE, while ItemRemove_2 to ItemRemove_6
    // share PLAY_ITEM_REMOVE.
    AudioID sound;
};

using B = EffectBehavior;
using E = EffectId;
using A = AudioID;

// clang-format off
// In the order of declaration: the removals and specials first, then the pointers, messages and abilities' effects,
// then the pieces' own effects and the gadgets'.
constexpr std::array<EffectRecord, 60> EFFECTS{{
    {E::ItemRemove_1,    "PlayEffect/ItemRemove/ItemRemove_1",               B::OneShot,         A::NONE},
    {E::ItemRemove_2,    "PlayEffect/ItemRemove/ItemRemove_2",               B::OneShot,         A::PLAY_ITEM_REMOVE},
    {E::ItemRemove_3,    "PlayEffect/ItemRemove/ItemRemove_3",               B::OneShot,         A::PLAY_ITEM_REMOVE},
    {E::ItemRemove_4,    "PlayEffect/ItemRemove/ItemRemove_4",               B::OneShot,         A::PLAY_ITEM_REMOVE},
    {E::ItemRemove_5,    "PlayEffect/ItemRemove/ItemRemove_5",               B::OneShot,         A::PLAY_ITEM_REMOVE},
    {E::ItemRemove_6,    "PlayEffect/ItemRemove/ItemRemove_6",               B::OneShot,         A::PLAY_ITEM_REMOVE},
    {E::MineExplode,     "PlayEffect/MineExplode/MineExplode",               B::OneShot,         A::PLAY_SPLASH_WATER},
    {E::ExplodeSide,     "PlayEffect/ExplodeSide/ExplodeSide",               B::OneShotOriented, A::PLAY_ROCKET_FIRE},
    {E::ChargeSkill_1,   "PlayEffect/SkillCharge/SkillCharge_1",             B::RiseToTarget,    A::PLAY_CHARGESKILL1},
    {E::ChargeSkill_2,   "PlayEffect/SkillCharge/SkillCharge_2",             B::RiseToTarget,    A::PLAY_CHARGESKILL2},
    {E::HandPointer,     "PlayEffect/PointerHand/PointerHandMove",           B::SlidingOnce,     A::NONE},
    {E::TutorialSwap,    "PlayEffect/PointerTutorial/PointerTutorialSwap",   B::SlidingCycle,    A::NONE},
    {E::TutorialSkill,   "PlayEffect/PointerTutorial/PointerTutorialPress",  B::OneShotTarget,   A::NONE},
    {E::TutorialPress,   "PlayEffect/PointerTutorial/PointerTutorialPress",  B::OneShot,         A::NONE},
    {E::MsgExtraMove,    "PlayEffect/Messages/msgExtraMove",                 B::OneShotBounded,  A::PLAY_EXTRA_MOVE},
    {E::MsgStartRound,   "PlayEffect/Messages/msgRound",                     B::OneShot,         A::PLAY_NEXTROUND},
    {E::MsgNextTurn,     "PlayEffect/Messages/msgTurn",                      B::OneShot,         A::PLAY_TURNSTART},
    {E::MsgNextTurnLong, "PlayEffect/Messages/msgTurnLong",                  B::OneShot,         A::PLAY_TURNSTART},
    {E::MsgTimeIsUp,     "PlayEffect/Messages/msgTimeUp",                    B::OneShot,         A::PLAY_TIMEISUP},
    {E::MsgReshuffle,    "PlayEffect/Messages/msgReshuffle",                 B::OneShot,         A::NONE},
    {E::MsgComboMove,    "PlayEffect/Messages/msgComboMove",                 B::OneShot,         A::NONE},
    {E::MoveDisabled,    "PlayEffect/MoveDisabled/MoveDisabled",             B::OneShot,         A::PLAY_MOVEDISABLED},
    {E::ThrowBomb,       "PlayEffect/ThrowBomb/ThrowBomb",                   B::ThrowToTarget,   A::NONE},
    {E::ScanLine,        "PlayEffect/ScanLine/ScanLine",                     B::MiddlePoint,     A::NONE},
    {E::ScanField,       "PlayEffect/ScanLine/ScanField",                    B::OneShot,         A::NONE},
    {E::PairLine,        "PlayEffect/PairLine/PairLine",                     B::MiddlePoint,     A::NONE},
    {E::SparkPoint,      "Effects/Spark/Spark",                              B::OneShot,         A::NONE},
    {E::ElectroTrail,    "PlayEffect/ElectroTrail/ElectroTrail",             B::ZigzagToTarget,  A::NONE},
    {E::ElectroSpark,    "Effects/ElectroGlow/ElectroGlowSpark",             B::OneShot,         A::NONE},
    {E::FireTrail,       "PlayEffect/FireTrail/FireTrail",                   B::CurveToTarget,   A::NONE},
    {E::PointGlow,       "PlayEffect/PointGlow/PointGlow",                   B::OneShot,         A::NONE},
    {E::LazerLine,       "PlayEffect/LazerLine/LazerLine",                   B::OneShot,         A::PLAY_LASERSHOOT},
    {E::FallDebris,      "PlayEffect/FallDebris/FallDebris",                 B::OneShot,         A::NONE},
    {E::ElectroLine,     "Effects/ElectroLine/FieldElectroLine",             B::MiddlePoint,     A::NONE},
    {E::WaveSplash,      "Effects/WaveSplash/FieldWaveSplash",               B::OneShot,         A::NONE},
    {E::FlowerOpen,      "PlayEffect/FlowerOpen/FlowerOpen",                 B::OneShot,         A::NONE},
    {E::BulletHit,       "PlayEffect/BulletHit/BulletHit",                   B::OneShot,         A::NONE},
    {E::BombExplode,     "PlayEffect/BombExplode/BombExplode",               B::OneShot,         A::PLAY_BOMB_EXPLODE},
    {E::GlowTrail,       "PlayEffect/GlowTrail/GlowTrail",                   B::CurveToTarget,   A::NONE},
    {E::FireballLarge,   "PlayEffect/FireballLarge/FireballLarge",           B::MoveToTarget,    A::NONE},
    {E::CollectDice,     "PlayEffect/DiceCube/CollectDice",                  B::OneShot,         A::PLAY_COLLECT_DICE},
    {E::GlowBall,        "PlayEffect/GlowBall/GlowBall",                     B::OneShot,         A::PLAY_FIREMAGIC},
    {E::FireMeteor,      "PlayEffect/FireMeteor/FireMeteor",                 B::MoveToTarget,    A::NONE},
    {E::GlowExplode,     "PlayEffect/GlowExplode/GlowExplode",               B::OneShot,         A::PLAY_FLAME_BURST},
    {E::SkullBuff,       "PlayEffect/SkullBuff/SkullBuff",                   B::OneShot,         A::PLAY_DISAP_SKULL},
    {E::NozzleFire,      "PlayEffect/NozzleFire/NozzleFire",                 B::OneShotOriented, A::PLAY_LASERFIRE},
    {E::IceBreak,        "PlayEffect/IceBreak/IceBreak",                     B::OneShot,         A::PLAY_BREAK_GLASS},
    {E::TeslaCell,       "PlayEffect/TeslaCell/TeslaCell",                   B::OneShot,         A::PLAY_ELECTRICITY},
    {E::EnergySplash,    "PlayEffect/EnergySplash/EnergySplash",             B::OneShot,         A::PLAY_ENERGY_FIRE},
    {E::ThunderSpark,    "PlayEffect/ThunderSpark/ThunderSpark",             B::MiddlePoint,     A::BOOST_SWAPANY},
    {E::FlameCircle,     "PlayEffect/FlameCircle/FlameCircle",               B::OneShot,         A::BOOST_FLAME},
    {E::Aiming,          "PlayEffect/Aiming/Aiming",                         B::OneShot,         A::BOOST_EX_ROCKET},
    {E::SlamLinger,      "PlayEffect/SlamLinger/SlamLinger",                 B::OneShot,         A::NONE},
    {E::SpinPortal,      "PlayEffect/SpinPortal/SpinPortal",                 B::OneShot,         A::BOOST_EX_DICE},
    {E::ChargeMove,      "PlayEffect/Messages/msgChargeMove",                B::OneShot,         A::BOOST_EX_MOVE},
    {E::ChargeTime,      "PlayEffect/Messages/msgChargeTime",                B::OneShot,         A::BOOST_EX_TIME},
    {E::HitBoom,         "PlayEffect/HitBoom/HitBoom",                       B::OneShot,         A::BOOST_BREAK},
    {E::Shuffle,         "PlayEffect/ShuffleArrows/ShuffleArrows",           B::OneShot,         A::BOOST_SHUFFLE},
    {E::DropBomb,        "Titans/TitansCharacters/CatGirlFighter/Bomb/BombDrop", B::FallToTarget, A::NONE},
    {E::DebrisSplash,    "Titans/TitansEffects/DebrisSplash/DebrisSplash",   B::OneShot,         A::NONE},
}};
// clang-format on

constexpr std::string_view SCREEN_PLAY =
    "GameMain/UIRoot/Root Canvas/Screen_Play/root/holder_Top/holderScene/holderBottom/";
// This and the next two are relative to SCREEN_PLAY, which ends in a slash, so they begin without
// one. Joined, this one ends in holderBottom/info1/holder_Skill/Skill_1_Progress. The compiler
// cannot check such paths, so they have to be kept in step with the object names by hand.
constexpr std::string_view TARGET_CHARGE_1 = "info1/holder_Skill/Skill_1_Progress";
constexpr std::string_view TARGET_CHARGE_2 = "info2/holder_Skill/Skill_2_Progress";
// In the same holder as TARGET_CHARGE_1, but another object: the pointer aims at Skill_1_Ready,
// the charge at Skill_1_Progress.
constexpr std::string_view TARGET_SKILL = "info1/holder_Skill/Skill_1_Ready";
// A complete path, unlike the targets above. It lies under Screen_Main and is passed on without
// Join, so a change to SCREEN_PLAY does not touch it.
constexpr std::string_view EMBEDDED_COINS =
    "GameMain/UIRoot/Root Canvas/Screen_Main/holder_betWinCoins/effect/CoinsSparkTrail";
constexpr std::string_view EMBEDDED_GEMS =
    "GameMain/UIRoot/Root Canvas/Screen_Main/holder_betWinGems/effect/GemsSparkTrail";

// Indexed by the numeric value of EffectId, so the names must stand in the order of those values
// and without gaps. The 63 entries are None at index 0, the 60 effects of the table, and the two
// embedded ones at 61 and 62. A name put in the middle shifts all later ones, and too few names
// still compile, leaving empty ones at the end.
constexpr std::array<std::string_view, 63> NAMES{
    "None",          "ItemRemove_1",        "ItemRemove_2",       "ItemRemove_3",    "ItemRemove_4",  "ItemRemove_5",
    "ItemRemove_6",  "MineExplode",         "ExplodeSide",        "FireballLarge",   "CollectDice",   "GlowBall",
    "FireMeteor",    "GlowExplode",         "SkullBuff",          "NozzleFire",      "IceBreak",      "TeslaCell",
    "ChargeSkill_1", "ChargeSkill_2",       "HandPointer",        "TutorialSwap",    "TutorialSkill", "TutorialPress",
    "MsgExtraMove",  "MsgStartRound",       "MsgNextTurn",        "MsgNextTurnLong", "MsgTimeIsUp",   "MsgReshuffle",
    "MsgComboMove",  "MoveDisabled",        "ThrowBomb",          "ScanLine",        "ScanField",     "PairLine",
    "SparkPoint",    "ElectroTrail",        "ElectroSpark",       "FireTrail",       "PointGlow",     "LazerLine",
    "FallDebris",    "ElectroLine",         "WaveSplash",         "FlowerOpen",      "BulletHit",     "BombExplode",
    "GlowTrail",     "EnergySplash",        "ThunderSpark",       "FlameCircle",     "Aiming",        "SlamLinger",
    "SpinPortal",    "ChargeMove",          "ChargeTime",         "HitBoom",         "Shuffle",       "DropBomb",
    "DebrisSplash",  "EmbededCollectCoins", "EmbededCollectGems",
};

// Two string views cannot be added to each other, so both are copied into strings. No separator is
// put between the parts; the first has to bring its own slash.
std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

}  // namespace

// The view returned points at a string literal, so it stays valid for the whole run and the caller
// has nothing to copy or free.
std::string_view EffectName(EffectId id) {
    const auto index = static_cast<size_t>(id);
    // The index is unsigned, so one upper bound is enough. Value 62 gives the last name; 63 and
    // above give "MaxValue" instead of reading past the array.
    return index < NAMES.size() ? NAMES[index] : "MaxValue";
}

// Targets are set inside the loop because the producer to configure is at hand there, as the
// result of its own declaration. They are matched by id, not by position, so rows can be moved
// without touching this code.
void EffectSetup::Initialize(EffectDriver& driver) {
    for (const EffectRecord& record : EFFECTS) {
        // The path is turned into a string explicitly, since a view does not convert to one by
        // itself. The reference is used only within this pass of the loop.
        EffectProducer& producer =
            driver.DeclareEffect(record.id, std::string(record.path), record.behavior, record.sound);
        // The charges fly to the skill meters, and their first flight must not stall on loading.
        if (record.id == E::ChargeSkill_1) producer.SetTarget(Join(SCREEN_PLAY, TARGET_CHARGE_1)).WarmUp();
        if (record.id == E::ChargeSkill_2) producer.SetTarget(Join(SCREEN_PLAY, TARGET_CHARGE_2)).WarmUp();
        // The one row with OneShotTarget, so it gets a target; TutorialPress shows the same asset
        // without one. Unlike the charges, it is not warmed up.
        if (record.id == E::TutorialSkill) producer.SetTarget(Join(SCREEN_PLAY, TARGET_SKILL));
    }
    // These two have no row in EFFECTS, so the loop has not declared them, and they are given
    // neither a behaviour nor a sound.
    driver.DeclareEmbedded(E::EmbededCollectCoins, EMBEDDED_COINS);
    driver.DeclareEmbedded(E::EmbededCollectGems, EMBEDDED_GEMS);
}

}  // namespace sevenfold
