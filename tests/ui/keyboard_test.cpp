/*
 * Types on an on-screen keyboard by tapping its keys and checks the text it builds, the result it
 * stores and how it closes. The scene text is generated row by row, and the fixture binds letter
 * rows, control keys, display and caps markers before it opens the keyboard through its bound
 * value. Type then turns a string into taps, where small letters are letter keys and the capitals
 * C, S, D, R and X are caps lock, space, delete, return and close. The typed text stays in the
 * keyboard until return or close copies it to the result.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "tests/ui/ui_fixture.h"
#include "ui/keyboard/ui_keyboard.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

using ::testing::ElementsAre;

// Keys of 60 x 60 in rows from the keyboard's top; the display is 200 wide.
std::string KeyboardScreen() {
    // Builds a row with one object per character, named after it, so a key's path is its row and
    // its letter. The keys have no size of their own; the row's layout shares out its width.
    auto row = [](std::string_view name, float y, std::string_view letters) {
        std::string keys;
        for (const char c : letters) keys += fmt::format(R"(<object name="{}"><Rect/></object>)", c);
        return fmt::format(
            R"(<object name="{}"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" position="0 {}" size="700 60"/>
            <Row spacing="6" control-width="true" expand-width="true" control-height="true" expand-height="true"/>{}</object>)",
            name, y, keys);
    };
    // The rows start 70 apart, their 60 of height plus a gap of 10. Content starts with no width
    // at the left of the display and has to grow with the text.
    return R"(<object name="Screen_Keyboard"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Keyboard"><Rect anchors="0.5 0 0.5 0" pivot="0.5 0" size="720 400"/>
        <object name="Display"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" position="0 -10" size="200 60"/>
          <object name="Content"><Rect anchors="0 0 0 1" pivot="0 0.5" size="0 0"/>
            <object name="Text"><Rect stretch="0 0 0 0"/><Text size="30"/></object></object></object>)" +
           row("Row1", -80, "qwertyuiop") + row("Row2", -150, "asdfghjkl") + row("Row3", -220, "zxcvbnm") +
           row("Row4", -290, "CSDRX") + R"(
        <object name="CapsOff"><Rect/></object><object name="CapsOn"><Rect/></object>
      </object></object>)";
}

class KeyboardTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(KeyboardScreen());
        static UIEvent done;
        static std::vector<std::string>* sink = nullptr;
        // The event and its handler last for the whole process, so the handler writes through a
        // pointer that is aimed at each new fixture's list. Adding it again for every test would
        // record a return several times.
        sink = &returned;
        static bool subscribed = false;
        if (!subscribed) {
            subscribed = true;
            done.AddHandler([](int p) { sink->push_back("return " + std::to_string(p)); });
        }
        Declare([&](UIManager& ui) {
            UIScreen& screen = ui.CreateScreen("Screen_Keyboard");
            UIControl::BeginSetupScreen(screen);
            keyboard = &UIControl::Create<UIKeyboard>("Keyboard", open);
            // The two letters are the first and last key of a row as laid out, not an alphabetical
            // range: q to p covers all of qwertyuiop.
            keyboard->SetupLetters("Row1", 'q', 'p').SetupLetters("Row2", 'a', 'l').SetupLetters("Row3", 'z', 'm');
            keyboard->SetupControl("Row4/C", UIKeyboard::KEY_CAPS_LOCK).SetupControl("Row4/S", UIKeyboard::KEY_SPACE);
            keyboard->SetupControl("Row4/D", UIKeyboard::KEY_DELETE).SetupControl("Row4/R", UIKeyboard::KEY_RETURN);
            keyboard->SetupControl("Row4/X", UIKeyboard::KEY_CLOSE).SetupDisplay("Display");
            keyboard->SetupCapsLock("CapsOff", "CapsOn").SetDataResult(result);
            keyboard->SetId(done);
            keyboard->InitDataIndex(3);
            UIControl::EndSetupScreen();
            ui.AddMode(0).AddScreen(screen, -1);
        });
        manager->SetMode(0);
        // The bound value opens the keyboard. The half second after it lets the keys come to rest
        // before a tap looks up where they are.
        open->SetValue(1);
        runner.RunFor(0.5f);
    }

    // Sends one tap per character. The assertion for an unknown key leaves this helper but not the
    // test that called it.
    void Type(std::string_view keys) {
        for (const char key : keys) {
            const std::string path = key >= 'a' && key <= 'z' ? std::string(1, key) : std::string(1, key);
            engine::Object* found = nullptr;
            for (const char* row : {"Row1/", "Row2/", "Row3/", "Row4/"}) {
                // Stops looking after the first match. No key name occurs in two rows, as the
                // control keys use capitals.
                if (!found) found = scene.Find("Root Canvas/Screen_Keyboard/Keyboard/" + std::string(row) + path);
            }
            ASSERT_NE(found, nullptr) << key;
            Tap(ScreenRect(*found).center());
        }
    }

    UIKeyboard* keyboard = nullptr;
    std::shared_ptr<DataInt> open = std::make_shared<DataInt>(0);
    std::shared_ptr<DataStr> result = std::make_shared<DataStr>("");
    std::vector<std::string> returned;
};

TEST_F(KeyboardTest, LettersTakeACapitalFirstAndCapsLockShiftsOneLetter) {
    ASSERT_TRUE(keyboard->opened());
    Type("ab");
    EXPECT_EQ(keyboard->value(), "Ab");
    // Caps lock raises the next letter and then switches itself off, so c gives C and the marker
    // is hidden again.
    Type("Cc");
    EXPECT_EQ(keyboard->value(), "AbC");
    EXPECT_FALSE(keyboard->caps());
    EXPECT_FALSE(scene.Find("Root Canvas/Screen_Keyboard/Keyboard/CapsOn")->active_self());
    // No blank first and never two in a row; delete takes the last character.
    Type("SSdD");
    EXPECT_EQ(keyboard->value(), "AbC ");
    // Return trims what it stores but not what is being typed. Delete therefore takes the blank,
    // and the C stays.
    Type("RD");
    EXPECT_EQ(keyboard->value(), "AbC");
}

TEST_F(KeyboardTest, ReturnStoresTheTrimmedNameAndCloseStoresItAsItIs) {
    // The leading space is dropped, so the first e is still the first letter and becomes a
    // capital. The n after a blank stays small.
    Type("SeveSnS");
    EXPECT_EQ(keyboard->value(), "Eve n ");
    Type("R");
    EXPECT_EQ(result->valueOf(), "Eve n");
    EXPECT_THAT(returned, ElementsAre("return 3"));
    // Return stores and reports but leaves the keyboard open with its text, so closing can store
    // that text again below, blank included.
    EXPECT_TRUE(keyboard->opened());
    Type("X");
    EXPECT_FALSE(keyboard->opened());
    // Closing writes 0 back to the value that opened it, so the owner of the value sees the
    // change.
    EXPECT_EQ(open->valueOf(), 0);
    EXPECT_EQ(result->valueOf(), "Eve n ");
    // The object stays active for a while after closing and is switched off within this second.
    runner.RunFor(1);
    EXPECT_FALSE(scene.Find("Root Canvas/Screen_Keyboard/Keyboard")->active_self());
}

TEST_F(KeyboardTest, AKeyActsWhereThePressIsReleasedAndAFullDisplayTakesNothingMore) {
    const glm::vec2 q = ScreenRect("Root Canvas/Screen_Keyboard/Keyboard/Row1/q").center();
    const glm::vec2 w = ScreenRect("Root Canvas/Screen_Keyboard/Keyboard/Row1/w").center();
    Press(q);
    Move(w);
    Release(w);
    // The key under the release counts, not the one pressed, and the first-letter capital applies
    // to it.
    EXPECT_EQ(keyboard->value(), "W");
    // Far more letters than the display has room for. The limit comes from the width of the text,
    // so the test compares lengths instead of naming a number.
    for (int i = 0; i < 30; ++i) Type("m");
    const std::string full = keyboard->value();
    EXPECT_LT(full.size(), 30u);
    // Once full, both a letter and a space are refused, and the text stays exactly as it was.
    Type("mS");
    EXPECT_EQ(keyboard->value(), full);
    // The letter that filled the display wraps inside it rather than hanging out of both edges.
    runner.RunFor(0.1f);
    EXPECT_LE(ScreenRect("Root Canvas/Screen_Keyboard/Keyboard/Display/Content").size.x,
              ScreenRect("Root Canvas/Screen_Keyboard/Keyboard/Display").size.x + 0.5f);
    // Exactly one letter goes, which shows that the refused keys were not kept somewhere behind
    // the display.
    Type("D");
    EXPECT_EQ(keyboard->value(), full.substr(0, full.size() - 1));
}

}  // namespace
}  // namespace sevenfold::testing
