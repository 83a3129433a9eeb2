// Bilingual texts, the locale of the system language, and labels that follow
// the language as it changes.

#include <gtest/gtest.h>

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "framework/LocalizedText.hpp"
#include "framework/Lstring.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"

using namespace framework;
using namespace platform;

namespace {

// The locale, the forceJPN switch and the system language are static state shared by all tests.
// Holding a guard puts them back on leaving the test, also when an ASSERT or an exception ends it
// early.
struct LocaleGuard {
    ~LocaleGuard() {
        Const::setLocale(nullptr);
        framework::Locales::forceJPN = true;
        Const::setSystemLanguage(SystemLanguage::Japanese);
    }
};

TEST(Lstring, PicksTheTextOfTheLocale) {
    LocaleGuard guard;
    Lstring yes = Lstrings::en("はい", "Yes");
    Const::setLocale(&Locale::JA);
    EXPECT_EQ(yes.loc(), "はい");
    Const::setLocale(&Locale::EN);
    EXPECT_EQ(yes.loc(), "Yes");
    EXPECT_EQ(yes.localized(&Locale::JA), "はい");
    EXPECT_EQ(Lstrings::en("あ", std::nullopt).loc(), std::nullopt) << "an absent text stays absent";
}

TEST(Lstring, FormatFillsBothTextsAndAnLstringArgumentIsItsCurrentText) {
    LocaleGuard guard;
    Const::setLocale(&Locale::EN);
    Lstring pattern = Lstrings::en("{0}位: {1}", "No. {0}: {1}");
    Lstring filled = pattern.format(3, Lstrings::en("世界", "World"));
    // The Lstring argument is turned into text once, by the locale in force when format is called.
    // Under EN it is "World", and that goes into the Japanese text too.
    EXPECT_EQ(filled.ja(), "3位: World");
    EXPECT_EQ(filled.en(), "No. 3: World");
    EXPECT_EQ(pattern.ja(), "{0}位: {1}") << "the pattern itself is unchanged";
    // The only argument has index 0, so a pattern that asks for index 1 throws.
    EXPECT_THROW(Lstrings::en("{1}", "{1}").format(1), FormatException);
}

TEST(Lstring, ConcatenationCountsAnAbsentPartAsEmpty) {
    Lstring z = Lstrings::en("は", std::nullopt);
    Lstring w = Lstrings::en("い", "Yes");
    // The absent English part adds nothing, so the sum's English text is just "Yes" and not
    // absent.
    Lstring sum = z + w;
    EXPECT_EQ(sum.ja(), "はい");
    EXPECT_EQ(sum.en(), "Yes");
}

TEST(Locales, FromTheSystemLanguage) {
    LocaleGuard guard;
    struct Case {
        SystemLanguage language;
        bool forceJPN;
        const Locale* expected;
    };
    // Japanese and English map to their own locale; in these cases forceJPN only decides Other,
    // which gives JA when it is set and EN when it is not.
    std::vector<Case> cases = {
        {SystemLanguage::Japanese, true, &Locale::JA}, {SystemLanguage::English, true, &Locale::EN},
        {SystemLanguage::Other, true, &Locale::JA},    {SystemLanguage::Other, false, &Locale::EN},
        {SystemLanguage::English, false, &Locale::EN},
    };
    for (auto& c : cases) {
        framework::Locales::forceJPN = c.forceJPN;
        EXPECT_EQ(Locales::locale(c.language), c.expected);
    }
}

// What labels find on the object tagged "ViewManager" (in the app the page
// shell's view manager), switching to the system language when it is made as
// the view manager does.
struct HolderOfTheManager : Component, LocalizationHolder {
    Ref<LocalizationManager> localizationManager;
    LocalizationManager* localizationManagerOf() const override { return localizationManager.get(); }
    void awake() override {
        Const::setLocale(Locales::locale(Const::systemLanguage()));
        // The reference may be unset, in which case only the global locale is switched and no
        // label is told.
        if (localizationManager) localizationManager->localeChange(Const::locale());
    }
};

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This object is made before the labels so that its awake has already switched the locale
        // when they are localized.
        auto& vmObj = scene.createObject("ViewManager");
        vmObj.setTag("ViewManager");
        auto& vm = vmObj.addComponent<HolderOfTheManager>();
        manager = &scene.createObject("LocalizationManager").addComponent<LocalizationManager>();
        vm.localizationManager = manager;
    }
    Label& label(const std::string& name, const std::string& key, const std::string& sceneText) {
        auto& g = scene.createObject(name);
        auto& l = g.addComponent<Label>();
        // The scene text and the key are both in place before finishBuild, where the label is
        // localized.
        l.setText(sceneText);
        g.addComponent<LocalizedText>().key = key;
        return l;
    }
    // Declared first and so destroyed last: the locale is reset only after the scene and its
    // labels are gone.
    LocaleGuard guard;
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizedTextTest, LabelsShowTheSystemLanguageAtStartAndFollowEveryChange) {
    Const::setSystemLanguage(SystemLanguage::English);
    // Starts from the opposite locale, so finding EN after finishBuild shows that the switch
    // really took place.
    Const::setLocale(&Locale::JA);
    Label& yes = label("yes", "YES", "scene text");
    Label& unknown = label("unknown", "NO_SUCH_ROW", "kept");
    scene.finishBuild();
    // The view manager, made first, set the system language; the label took it at creation.
    EXPECT_EQ(Const::locale(), &Locale::EN);
    EXPECT_EQ(yes.text(), "Yes") << "localized at creation with the language of that moment";
    EXPECT_EQ(yes.gameObject().getComponent<LocalizedText>()->baseText(), "scene text");
    // Setting the locale directly does not go through the manager, so no label is updated by this
    // line.
    Const::setLocale(&Locale::JA);
    driver.step();  // the manager's start switches to the system language again
    EXPECT_EQ(yes.text(), "Yes");
    // Going through the manager changes both the global locale and the texts of the registered
    // labels.
    manager->localeChange(&Locale::JA);
    EXPECT_EQ(Const::locale(), &Locale::JA);
    EXPECT_EQ(yes.text(), "はい");
    EXPECT_EQ(unknown.text(), "kept") << "a key without a row keeps its scene text";
    // The look-up itself reports "missing" for the unknown key, while the label goes on showing
    // its scene text.
    EXPECT_EQ(unknown.gameObject().getComponent<LocalizedText>()->localized(), "missing");
}

TEST_F(LocalizedTextTest, DestroyedLabelsAreSkippedAndTheOthersStillChange) {
    Label& gone = label("gone", "YES", "");
    Label& kept = label("kept", "NO", "");
    scene.finishBuild();
    driver.step();
    scene.destroy(gone.gameObject());
    driver.step();
    // The entry of the destroyed label stays in the list, so localeChange has to step over it to
    // reach the label that is left.
    EXPECT_EQ(manager->localizeTargets.size(), 2u) << "the list keeps every label that registered";
    manager->localeChange(&Locale::EN);
    EXPECT_EQ(kept.text(), "No");
    manager->localeChange(&Locale::JA);
    EXPECT_EQ(kept.text(), "いいえ");
}

TEST_F(LocalizedTextTest, ALabelMadeLaterIsLocalizedAtCreationAndAtLaterChanges) {
    Label& row = label("row template", "CLOSE", "");
    // The template is made inactive before the build, and its copy is switched on by hand below.
    row.gameObject().setActive(false);
    scene.finishBuild();
    driver.step();
    manager->localeChange(&Locale::EN);
    // Rows made at run time are copies of a template whose key is already set.
    GameObject& copy = scene.instantiate(row.gameObject());
    copy.setActive(true);
    Label& late = *copy.getComponent<Label>();
    // The template's scene text is empty, so any text here must come from the string table.
    EXPECT_FALSE(late.text().empty());
    std::string english = late.text();
    manager->localeChange(&Locale::JA);
    // Comparing with the earlier text avoids fixing the wording of the row in this test.
    EXPECT_NE(late.text(), english);
}

}  // namespace
