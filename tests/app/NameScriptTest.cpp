// The name field's かな/ABC switch: it starts from the locale's script each
// time the dialog opens, and a press flips what typing gives without taking
// the keyboard from the field.

#include "app/GamePageFixture.hpp"

#include "shell/ScriptToggle.hpp"
#include "shell/UserInitDialog.hpp"

namespace gametest {
namespace {

using NameScriptTest = GamePageFixture;

TEST_F(NameScriptTest, TheSwitchStartsFromTheLocaleAndFlipsWhatTypingGives) {
    struct Case {
        const framework::Locale* locale;
        const char *caption, *typed, *flipped, *typedAfter;
    };
    const Case cases[] = {
        {&framework::Locale::JA, "かな", "はな", "ABC", "はなko"},
        {&framework::Locale::EN, "ABC", "hana", "かな", "hanaこ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        framework::Const::setLocale(c.locale);
        vm->userinit_dialog->setActive(false);
        driver.step();
        vm->userinit_dialog->setActive(true);
        driver.step();
        auto* dialog = vm->userinit_dialog->getComponent<shell::UserInitDialog>();
        auto* toggle = vm->userinit_dialog->getComponentInChildren<shell::ScriptToggle>();
        ASSERT_TRUE(dialog && toggle);
        InputField& name = *dialog->userNameInputText;
        name.setText("");
        EXPECT_EQ(toggle->caption->text(), c.caption);

        clickObject(name.gameObject());
        events.push(InputEvent::typed("hana"));
        driver.step();
        EXPECT_EQ(name.text(), c.typed);
        clickObject(toggle->gameObject());
        EXPECT_EQ(toggle->caption->text(), c.flipped);
        EXPECT_TRUE(name.focused()) << "typing goes on in the field";
        events.push(InputEvent::typed("ko"));
        driver.step();
        EXPECT_EQ(name.text(), c.typedAfter);
    }
}

}  // namespace
}  // namespace gametest
