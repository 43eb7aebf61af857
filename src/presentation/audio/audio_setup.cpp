/*
 * Two constant tables go into the audio driver row by row, followed by two sounds that are bound
 * to an observed integer and a condition. Rows with one clip carry a priority and rows with a
 * numbered family carry a range, so the arguments alone pick the right Setup of the driver.
 * CharacterVoice stands apart from the tables: it keeps no state and only turns a character's path
 * into the path of its attack clip.
 */
#include "presentation/audio/audio_setup.h"

#include <array>
#include <memory>

#include "ids/audio_id.h"
#include "meta/values.h"
#include "presentation/audio/audio_driver.h"

namespace sevenfold::AudioSetup {
namespace {

// The path is a view into a string literal, which lives as long as the program, so a row owns
// nothing and the table can be constexpr. A path built at run time would leave the view dangling.
struct Single {
    AudioID id;
    std::string_view path;
    // Zero for the sounds outside the announcements' contest; the announcements take 1 to 3, and
    // the larger number ranks higher.
    int priority;
};

// Nothing here joins a number to the prefix: prefix, start and count are handed on separately, so
// the prefix has to keep its trailing underscore.
struct Family {
    AudioID id;
    std::string_view prefix;
    int start;
    int count;
};

// The announcements that compete for one slot a frame: the round gong over the turn start over the extra move.
constexpr int PRIORITY_EXTRA_MOVE = 1;
// The three priorities have to stay distinct and in this order, or the ranking described above no
// longer holds.
constexpr int PRIORITY_TURN_START = 2;
constexpr int PRIORITY_NEXT_ROUND = 3;

// clang-format off
constexpr std::array SINGLES{
    Single{.id = AudioID::MUSIC_THEME_MAIN,    .path = "Audio/Music/MainTheme",                       .priority = 0},
    Single{.id = AudioID::MUSIC_THEME_LEVEL,   .path = "Audio/Music/BattleTheme",                     .priority = 0},
    Single{.id = AudioID::MUSIC_THEME_WIN,     .path = "Audio/Music/VictoryLoop",                     .priority = 0},
    Single{.id = AudioID::MUSIC_THEME_LOST,    .path = "Audio/Music/DefeatLoop",                      .priority = 0},
    Single{.id = AudioID::PLAY_SWAP_MOVE,      .path = "Audio/Play/Swap_Move",                        .priority = 0},
    Single{.id = AudioID::PLAY_SWAP_ERROR,     .path = "Audio/Play/Swap_Error",                       .priority = 0},
    Single{.id = AudioID::PLAY_SKILLFULL1,     .path = "Audio/Play/horn",                             .priority = 0},
    Single{.id = AudioID::PLAY_SKILLFULL2,     .path = "Audio/Play/Game_over_1",                      .priority = 0},
    Single{.id = AudioID::PLAY_CHARGESKILL1,   .path = "Audio/Play/Get_star_ingredient",              .priority = 0},
    Single{.id = AudioID::PLAY_CHARGESKILL2,   .path = "Audio/Play/Lollipop",                         .priority = 0},
    Single{.id = AudioID::PLAY_EXTRA_MOVE,     .path = "Audio/Play/Win sound 14",                     .priority = PRIORITY_EXTRA_MOVE},
    Single{.id = AudioID::PLAY_TURNSTART,      .path = "Audio/Play/NotifyTurnStart",                  .priority = PRIORITY_TURN_START},
    Single{.id = AudioID::PLAY_NEXTROUND,      .path = "Audio/Play/NextRoundGong",                    .priority = PRIORITY_NEXT_ROUND},
    Single{.id = AudioID::PLAY_TIMEISUP,       .path = "Audio/Play/TimeIsUp2",                        .priority = 0},
    Single{.id = AudioID::PLAY_MOVEDISABLED,   .path = "Audio/Play/Notification sound 17",            .priority = 0},
    Single{.id = AudioID::PLAY_BOMB_EXPLODE,   .path = "Audio/Play/MechWeapons_Deep_Impact_02",       .priority = 0},
    Single{.id = AudioID::PLAY_ROCKET_FIRE,    .path = "Audio/Play/Launch_HeavyLaunch_10",            .priority = 0},
    Single{.id = AudioID::PLAY_ENERGY_FIRE,    .path = "Audio/Play/Energy_Blast",                     .priority = 0},
    Single{.id = AudioID::PLAY_COLLECT_DICE,   .path = "Audio/Play/Retro_HealBeam_Dice",              .priority = 0},
    Single{.id = AudioID::PLAY_FIREMAGIC,      .path = "Audio/Play/SFX_FireMagic_02",                 .priority = 0},
    Single{.id = AudioID::PLAY_SPLASH_WATER,   .path = "Audio/Play/Splash",                           .priority = 0},
    Single{.id = AudioID::PLAY_FLAME_BURST,    .path = "Audio/Play/Flame_Burst_01",                   .priority = 0},
    Single{.id = AudioID::PLAY_BREAK_GLASS,    .path = "Audio/Play/Glass",                            .priority = 0},
    Single{.id = AudioID::PLAY_DISAP_SKULL,    .path = "Audio/Play/wind_gust",                        .priority = 0},
    Single{.id = AudioID::PLAY_LASERFIRE,      .path = "Audio/Play/Creature_Laser",                   .priority = 0},
    Single{.id = AudioID::PLAY_ELECTRICITY,    .path = "Audio/Play/electricity_01",                   .priority = 0},
    Single{.id = AudioID::PLAY_LASERSHOOT,     .path = "Audio/Play/Laser_Shot",                       .priority = 0},
    Single{.id = AudioID::BOOST_SHUFFLE,       .path = "Audio/Boosters/Glockenspiel_down_1",          .priority = 0},
    Single{.id = AudioID::BOOST_EX_TIME,       .path = "Audio/Boosters/activate_areablaster",         .priority = 0},
    Single{.id = AudioID::BOOST_EX_MOVE,       .path = "Audio/Boosters/star_02",                      .priority = 0},
    Single{.id = AudioID::BOOST_SWAPANY,       .path = "Audio/Boosters/Pulses_Electric_Shock_01",     .priority = 0},
    Single{.id = AudioID::BOOST_BREAK,         .path = "Audio/Boosters/ball",                         .priority = 0},
    Single{.id = AudioID::BOOST_EX_DICE,       .path = "Audio/Boosters/Glockenspiel_fall_1",          .priority = 0},
    Single{.id = AudioID::BOOST_FLAME,         .path = "Audio/Boosters/SFX_FireMagic_01",             .priority = 0},
    Single{.id = AudioID::BOOST_EX_ROCKET,     .path = "Audio/Boosters/Abstract_Laser_01",            .priority = 0},
    Single{.id = AudioID::BOOST_EX_APPEAR,     .path = "Audio/Boosters/Star_Box_Appear",              .priority = 0},
};

// Every family here starts at 1, so its count is also its last number: six clips end at 6, the
// eleven messages at 11. The array's length is deduced from the rows, so a new row needs no change
// elsewhere, but it has to spell out its type for the deduction to work.
constexpr std::array FAMILIES{
    Family{.id = AudioID::PLAY_ITEM_FALL,   .prefix = "Audio/Play/marble_tic_",             .start = 1, .count = 6},
    Family{.id = AudioID::PLAY_ITEM_REMOVE, .prefix = "Audio/Play/ItemPop_",                .start = 1, .count = 6},
    Family{.id = AudioID::ANNOUNCE_ROUND,   .prefix = "Audio/Announce/Round_",              .start = 1, .count = 6},
    Family{.id = AudioID::SENSEI_MESSAGE,   .prefix = "Audio/Characters/Sensei/Message_",   .start = 1, .count = 11},
};
// clang-format on

// The turn clock ticks through its last four seconds.
constexpr int TICKING_FROM = 1;
// With both ends counted, 1 to 4 makes the four seconds. Zero lies outside, so a turn whose time
// has run out has no tick.
constexpr int TICKING_TO = 4;
// The opponent's state once a fight has been found.
constexpr int RIVAL_FOUND = 1;

}  // namespace

// The two DataSetup values are dereferenced here, so they must exist before this is called.
void Initialize(AudioDriver& driver) {
    // For example, PLAY_TURNSTART goes in with its full path and priority 2.
    for (const Single& single : SINGLES) driver.Setup(single.id, single.path, single.priority);
    for (const Family& family : FAMILIES) driver.Setup(family.id, family.prefix, family.start, family.count);
    // The driver receives the value to watch together with the condition and takes ownership of
    // the condition object. The tick therefore follows the countdown itself.
    driver.Setup(AudioID::PLAY_CLOCKTICKING, "Audio/Play/ClockTicking", *DataSetup::PlayTurnTime,
                 std::make_unique<DataCondition::RangeInt>(TICKING_FROM, TICKING_TO));
    driver.Setup(AudioID::UI_FIGHT_START, "Audio/Interface/fanfare-short", *DataSetup::RivalStatus,
                 std::make_unique<DataCondition::EqualInt>(RIVAL_FOUND, true));
}

// Only the part after the last slash counts. In "Characters/Hitton" the slash is at index 10, the
// name is "Hitton" and the result is "Audio/Characters/Hitton/Attack". A path without a slash is
// used whole; an empty one, or one that ends in a slash, leaves the name empty. Whether such a
// clip exists is not checked.
std::string CharacterVoice(std::string_view character) {
    const auto slash = character.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? character : character.substr(slash + 1);
    // The name is still a view into the caller's characters, so it is copied into a string here;
    // the result owns its text and may outlive the argument.
    return "Audio/Characters/" + std::string(name) + "/Attack";
}

}  // namespace sevenfold::AudioSetup
