/*
 * Builds scenes from XML text and checks both the resulting objects and the messages for faulty
 * input. SetUp registers Badge with its properties and references, replaces file reading with a
 * lookup in the files map, and collects error lines in errors. A test therefore fills files first,
 * then loads a text, and can compare the whole error list. Styles and templates are found by path
 * through the reader, while the text given to LoadText brings its own name for messages.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/scene_file.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Badge : public Component {
public:
    float size = 0;
    Color tint;
    std::string label;
    Object* target = nullptr;
    Badge* peer = nullptr;
    bool woke_with_child = false;

    void Awake() override { woke_with_child = object().child_count() > 0; }
    // Templates are copied when instantiated, and a copied pointer would still lead into the
    // template; both references are moved over to the copy here.
    void Remap(const CopyMap& map) override {
        map.Remap(target);
        map.Remap(peer);
    }
};

class SceneFileTest : public SceneTest {
protected:
    std::map<std::string, std::string> files;
    std::vector<std::string> errors;
    LogSink previous;

    void SetUp() override {
        ComponentTypes::Register<Badge>("Badge")
            .Property("size", &Badge::size)
            .Property("tint", &Badge::tint)
            .Property("label", &Badge::label)
            .Reference("target", &Badge::target)
            .Reference("peer", &Badge::peer);
        SceneFile::reader([this](std::string_view path) -> std::optional<SceneFile::Source> {
            auto found = files.find(std::string(path));
            if (found == files.end()) return std::nullopt;
            return SceneFile::Source{found->second, std::string(path) + ".xml"};
        });
        previous = SetLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { SetLogSink(previous); }
};

TEST_F(SceneFileTest, BuildsObjectsWithStylesTemplatesAndReferences) {
    files["UI/Styles"] = R"(<styles>
        <style name="Small" for="Badge" size="12" tint="#ff0000"/>
        <style name="Big" base="Small" size="48"/>
    </styles>)";
    files["UI/Button"] = R"(<template>
        <include styles="UI/Styles"/>
        <object name="Button">
            <Badge style="Small" label="button" target="Label" peer="Label"/>
            <object name="Label"><Badge label="label"/></object>
        </object>
    </template>)";
    Object* top = SceneFile::LoadText(scene, R"(<scene>
        <include styles="UI/Styles"/>
        <object name="Root Canvas" position="1 2 0">
            <Badge style="Big" label="root" target="Root Canvas/Play/Label"/>
            <object name="Play" template="UI/Button" position="0 -300 0">
                <set path="Label" component="Badge" label="PLAY"/>
            </object>
            <object name="Quit" template="UI/Button" active="false"/>
        </object>
    </scene>)",
                                      "Main.xml");
    EXPECT_THAT(errors, ElementsAre());
    ASSERT_NE(top, nullptr);
    auto* root = top->GetComponent<Badge>();
    // Big takes its tint from its base Small and replaces the size, 48 in place of 12.
    EXPECT_EQ(root->size, 48);
    EXPECT_EQ(root->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(root->target, scene.Find("Root Canvas/Play/Label"));
    // Children exist before Awake runs, so a component may look for them there.
    EXPECT_TRUE(root->woke_with_child);
    EXPECT_EQ(top->transform().local_position(), glm::vec3(1, 2, 0));

    Object* play = scene.Find("Root Canvas/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->transform().local_position(), glm::vec3(0, -300, 0));
    auto* button = play->GetComponent<Badge>();
    // The set element reaches the Label child alone: the button keeps the template's own text, and
    // Quit's label below is untouched by it.
    EXPECT_EQ(button->label, "button");
    EXPECT_EQ(button->size, 12);
    EXPECT_EQ(button->target, play->Find("Label"));
    // The same path gives an Object for target and a Badge for peer, according to the type of the
    // registered member.
    EXPECT_EQ(button->peer, play->Find("Label")->GetComponent<Badge>());
    EXPECT_EQ(play->Find("Label")->GetComponent<Badge>()->label, "PLAY");
    EXPECT_EQ(scene.Find("Root Canvas/Quit/Label")->GetComponent<Badge>()->label, "label");
    EXPECT_FALSE(scene.Find("Root Canvas/Quit")->active_self());

    // The template was read once and is copied again.
    files.erase("UI/Button");
    // With the entry erased a second read would fail, so success proves that the stored template
    // is used.
    Object* again = SceneFile::Instantiate(scene, "UI/Button", top);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->active_in_hierarchy());
}

TEST_F(SceneFileTest, FaultsNameTheFileAndLine) {
    const int before = SceneFile::fault_count();
    SceneFile::LoadText(scene, R"(<scene>
        <object name="A">
            <Badge size="big"/>
            <Unknown/>
            <Badge colour="#fff"/>
            <Badge style="Missing"/>
            <Badge target="Nowhere"/>
        </object>
        <object name="B" template="Missing/Template"/>
        <object name="C" positon="1 2 3"/>
    </scene>)",
                        "Broken.xml");
    EXPECT_THAT(
        errors,
        ElementsAre("Broken.xml:3: bad value \"big\" for size of Badge",
                    "Broken.xml:4: unknown component type \"Unknown\"",
                    "Broken.xml:5: Badge has no property \"colour\"", "Broken.xml:6: no style \"Missing\"",
                    HasSubstr("No template at"), "Broken.xml:9: no template at \"Missing/Template\"",
                    "Broken.xml:10: <object> has no attribute \"positon\"", "Broken.xml:7: no object at \"Nowhere\""));
    // Eight lines are logged for seven faults: the missing template gives two lines and counts
    // once.
    EXPECT_EQ(SceneFile::fault_count() - before, 7);
    // What could be built was built.
    EXPECT_NE(scene.Find("A"), nullptr);

    errors.clear();
    EXPECT_EQ(SceneFile::LoadText(scene, "<scene>\n<object name='A'>\n</scene>", "Torn.xml"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Torn.xml:3: "));
}

}  // namespace
}  // namespace engine::testing
