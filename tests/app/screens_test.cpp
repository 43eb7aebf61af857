#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprites.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "meta/initialize.h"
#include "meta/setup/avatars_setup.h"
#include "meta/setup/battles_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/shop_setup.h"
#include "meta/setup/tasks_setup.h"
#include "meta/setup/titans_setup.h"
#include "meta/setup/trophies_setup.h"
#include "meta/values.h"
#include "presentation/effects/effect_driver.h"
#include "ui/setup/ui_setup.h"
#include "ui/ui_control.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

namespace sevenfold {
namespace {

constexpr const char* ROOT_SCENE = "UI/Root";

// A fault and the screen being declared when it was logged ("" outside the screens).
struct Fault {
    std::string screen;
    std::string line;
};

// The root scene and the whole declaration of the interface over it, with every warning and error it logs.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) return;
            const UIScreen* screen = UIControl::setupScreen();
            faults.push_back({.screen = screen ? screen->gameObject().name() : "", .line = std::string(line)});
        });
        RegisterComponents();
        // As at start-up: the lists that mirror the tables are filled before the interface is declared.
        static const bool initialized = (DataSetup::Initialize(), true);
        (void)initialized;
    }
    void TearDown() override {
        engine::SetLogSink(previous);
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }

    std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("sevenfold-screens-" + std::to_string(::getpid()));
    engine::Host host{
        {.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")), .profile = profile}};
    /// Loads the root scene and declares the interface over it, as the first frame of the game does.
    UIManager& Declare() {
        EXPECT_NE(engine::SceneFile::Load(scene, ROOT_SCENE), nullptr);
        engine::Object* root = scene.Find("GameMain");
        UIManager* found = root ? root->GetComponent<UIManager>() : nullptr;
        EXPECT_NE(found, nullptr) << "the root object carries the interface manager";
        UIManager& manager = found ? *found : scene.CreateObject("GameMain").AddComponent<UIManager>();
        EXPECT_NE(manager.placeGame(), nullptr) << "the battle screen's board placeholder";
        manager.Initialize(UISetup::Initialize);
        runner.Frame();
        return manager;
    }
    UIScreen& Screen(UIManager& manager, std::string_view name) {
        for (const auto& screen : manager.screens()) {
            if (screen->gameObject().name() == "Screen_" + std::string(name)) return *screen;
        }
        ADD_FAILURE() << "no screen " << name;
        return *manager.screens().front();
    }

    std::vector<Fault> faults;
    engine::LogSink previous;
    engine::Scene scene;
    engine::FrameRunner runner{scene};
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A screen missing from the root scene makes each of its controls fail as well: it is reported once, as the missing
// screen, and the faults that follow from it (its controls, and anchors below it) are left out.
std::vector<std::string> Condensed(const std::vector<Fault>& faults) {
    constexpr std::string_view MISSING_SCREEN = "Missing UI path: Root Canvas/Screen_";
    std::vector<std::string> screens;
    for (const Fault& fault : faults) {
        const std::string_view line = fault.line;
        if (line.starts_with(MISSING_SCREEN) && line.find('/', MISSING_SCREEN.size()) == std::string_view::npos) {
            screens.push_back(std::string(line.substr(MISSING_SCREEN.size() - std::string_view("Screen_").size())));
        }
    }
    std::vector<std::string> condensed;
    for (const std::string& screen : screens) condensed.push_back("the root scene has no " + screen);
    for (const Fault& fault : faults) {
        // The stand-in of a missing screen is named by its whole path.
        bool followsMissing = fault.screen.find('/') != std::string::npos;
        for (const std::string& screen : screens) {
            followsMissing |= fault.line.find("Root Canvas/" + screen) != std::string::npos;
        }
        if (!followsMissing) condensed.push_back((fault.screen.empty() ? "" : fault.screen + ": ") + fault.line);
    }
    return condensed;
}

// Every screen, control, state, mode, tooltip and popup finds its object: a path missing from the scene is logged
// with its screen, and each such line is listed here.
TEST_F(ScreensTest, TheWholeDeclarationFindsEveryObject) {
    UIManager& manager = Declare();

    EXPECT_EQ(manager.screens().size(), 39u);
    for (int mode = 0; mode < int(UISetup::ModeId::MAX_VALUE); ++mode) EXPECT_NE(manager.GetMode(mode), nullptr);
    const std::vector<std::string> condensed = Condensed(faults);
    EXPECT_TRUE(condensed.empty()) << condensed.size() << " faults:\n" << Joined(condensed);
}

// The main screen holds the particle systems that the bet winnings' two embedded effects play.
TEST_F(ScreensTest, TheMainScreenHoldsTheEmbeddedEffects) {
    Declare();
    faults.clear();
    engine::Object* game = scene.Find("GameMain");
    ASSERT_NE(game, nullptr);
    EffectDriver& effects = game->AddComponent<EffectDriver>();
    effects.Initialize(nullptr);
    effects.StartEmbedded(EffectId::EmbededCollectCoins);
    effects.StartEmbedded(EffectId::EmbededCollectGems);
    runner.Frame();
    const std::vector<std::string> condensed = Condensed(faults);
    EXPECT_TRUE(condensed.empty()) << Joined(condensed);
}

// Modes show their screens and set their values each time they are entered, the back stack's included; the power
// boost raises its delayed event 2.1 s after it opens.
TEST_F(ScreensTest, ModesSetTheirValuesOnEntry) {
    UIManager& manager = Declare();
    using Mode = UISetup::ModeId;
    manager.SetMode(int(Mode::Main));
    runner.Frame();
    EXPECT_TRUE(Screen(manager, "Main").visible());
    EXPECT_TRUE(Screen(manager, "Header").Find("holder_Buttons")->active_self());
    EXPECT_FALSE(Screen(manager, "Header").Find("btn_Back")->active_self());

    DataSetup::LeadersType->SetValue(1);
    DataSetup::LeadersStatus->SetValue(1);
    manager.NextMode(int(Mode::Leaders));
    EXPECT_EQ(DataSetup::LeadersType->GetValueAsInteger(), 0);
    EXPECT_EQ(DataSetup::LeadersStatus->GetValueAsInteger(), 0);
    EXPECT_EQ(DataSetup::HeaderTitle->GetValueAsString(), "LEADERBOARD");
    EXPECT_FALSE(Screen(manager, "Main").visible());

    for (const auto& [mode, kind] : {std::pair{Mode::Battles, 0}, {Mode::TutorialEntry, 1}, {Mode::TitanWorlds, 2}}) {
        manager.SetMode(int(mode));
        EXPECT_EQ(DataSetup::TitanPlayActive->GetValueAsInteger(), kind) << int(mode);
    }

    int delayed = -1;
    UISetup::HeroDelayedPower.AddHandler([&delayed](int argument) { delayed = argument; });
    manager.SetMode(int(Mode::HeroAddPower));
    for (int frame = 0; frame < 120; ++frame) runner.Frame();
    EXPECT_EQ(delayed, -1) << "too early";
    for (int frame = 0; frame < 12; ++frame) runner.Frame();
    EXPECT_EQ(delayed, 0);
}

// The controller and the battle subscribe by identifier: each event's is its place in the list.
TEST(UISetupTest, EventsAreNumberedInTheirOrder) {
    EXPECT_EQ(UISetup::PressGoBack.eventId(), 0);
    EXPECT_EQ(UISetup::ShopGoFocus.eventId(), 7);
    EXPECT_EQ(UISetup::HeroDelayedPower.eventId(), 46);
    EXPECT_EQ(UISetup::SkillPressed.eventId(), 49);
    EXPECT_EQ(UISetup::GadgetPressed.eventId(), 50);
    EXPECT_EQ(UISetup::PressBetCollect.eventId(), UISetup::EVENT_COUNT - 1);
    EXPECT_GE(UIEvent::Count(), UISetup::EVENT_COUNT);
}

// Every picture and character that a table names is one of the game's resources.
TEST(UISetupTest, EveryTableResourceResolves) {
    using namespace DataSetup;
    std::vector<std::string> missing;
    const auto image = [&](std::string_view path, std::string_view where) {
        if (path.empty()) return;
        const std::string_view name = path.substr(0, path.find('#'));  // a tint may follow the name
        if (!engine::Sprites::Find(name)) missing.push_back(std::string(where) + ": " + std::string(path));
    };
    const auto character = [&](std::string_view path, std::string_view where) {
        if (!engine::Resources::Contains(path)) missing.push_back(std::string(where) + ": " + std::string(path));
    };
    for (const auto& hero : HeroesSetup) {
        character(hero.assetchr, hero.uid);
        image(hero.assetimg, hero.uid);
    }
    for (const auto& gadget : GadgetsSetup) image(gadget.assetimg, gadget.uid);
    for (const auto& titan : TitansSetup) {
        character(titan.character, titan.uid);
        image(titan.avatar, titan.uid);
    }
    for (const auto& battle : BattlesSetup) {
        image(battle.assetSign, battle.uid);
        image(battle.assetBack, battle.uid);
    }
    for (const auto& variant : ShopVariants) image(variant.assetimg, "shop");
    for (const auto& trophy : TrophiesSetup) image(trophy.assetimg, trophy.title);
    for (const auto& task : TaskDescriptors) {
        image(task.assetimg, task.title);
        for (const auto& target : task.targetInfos) image(target.assetimg, target.uid);
    }
    for (const auto& pack : AvatarPacksSetup) {
        for (int n = pack.beg; n <= pack.end; ++n) image(std::string(pack.pattern) + std::to_string(n), "avatars");
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:\n" << Joined(missing);
}

}  // namespace
}  // namespace sevenfold
