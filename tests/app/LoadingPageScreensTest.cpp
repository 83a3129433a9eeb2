// The loading page in the scene, in both phases and both languages; with
// CROSSWORD_TEST_SCREENSHOTS set, scripts/screens keeps the frames as
// loading-download-ja.png, loading-progress-ja.png and their English twins.

#include "app/BuiltAppFixture.hpp"
#include "platform/services/RemoteAssets.hpp"
#include "shell/Loading_MainMenu.hpp"

namespace builtapp {
namespace {

// Progress is a plain public field, so the test moves the download by assignment instead of
// waiting for data. The starting 0.42 is what the page must show as "42%".
class HalfDownload : public platform::AssetDownload {
public:
    float fraction = 0.42f;
    float percentComplete() const override { return fraction; }
};

// Every call returns the same shared object, whatever is asked for, so a fraction set later
// through assets.download also reaches a download the page has already obtained.
class HalfAssets : public platform::RemoteAssets {
public:
    std::shared_ptr<HalfDownload> download = std::make_shared<HalfDownload>();
    std::shared_ptr<platform::AssetDownload> downloadDependencies(const std::string&) override {
        return download;
    }
};

class LoadingPageInLanguageTest : public BuiltAppFixture, public ::testing::WithParamInterface<bool> {
public:
    LoadingPageInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
        scene.setService<platform::RemoteAssets>(&assets);
        // The server answers the network check: no dialog over the page.
        http.answers["get_server_day_of_the_week"] = "1";
        // A static, so a value left by an earlier test would carry over into this one; it is
        // cleared both before and after the test.
        shell::Loading_MainMenu::former = 0;
    }
    ~LoadingPageInLanguageTest() override {
        shell::Loading_MainMenu::former = 0;
        // The test lowers this static to 4; without the reset here the small maximum would stay in
        // force for the tests that follow.
        framework::QodSystem::MENUDATA_LOAD_PROGRESS_MAX = 9999;
    }
    HalfAssets assets;
};

TEST_P(LoadingPageInLanguageTest, ShowsTheDownloadThenTheLoadingWithATip) {
    const bool english = GetParam();
    auto& page = component<shell::Loading_MainMenu>(vm->loading_mainmenu);
    showPage(&shell::VPT::LOADING_TITLE);
    driver.run(30);
    ASSERT_EQ(framework::Const::locale(), english ? &framework::Locale::EN : &framework::Locale::JA);
    EXPECT_EQ(page.nowLoadingText->text(), "Data Downloading...");
    EXPECT_EQ(page.progressValueText->text(), "42%");
    EXPECT_EQ(page.tipsTitle->text(),
              english ? "[Tips01] Press and hold the icon" : "[Tips01] アイコンの長押し");
    EXPECT_FALSE(pv->networkNgDialog->activeSelf());
    screenshotIfAsked(english ? "loading-download-en" : "loading-download-ja");

    page.goNextTips();
    // A fraction of 1 ends the download phase. From then on the percentage comes from the process
    // tree: 3 loaded of a maximum of 4 gives 75%.
    assets.download->fraction = 1;
    framework::QodSystem::MENUDATA_LOAD_PROGRESS_MAX = 4;
    qod->loadingProcessTree->currentLoadedProcessInner = 3;
    driver.run(30);
    EXPECT_EQ(page.nowLoadingText->text(), "Now Loading...");
    EXPECT_EQ(page.progressValueText->text(), "75%");
    EXPECT_EQ(page.tipsTitle->text(), english ? "[Tips02] Star rank" : "[Tips02] スターランク");
    screenshotIfAsked(english ? "loading-progress-en" : "loading-progress-ja");
}

// The parameter is true for English, so the Japanese run comes first.
INSTANTIATE_TEST_SUITE_P(Languages, LoadingPageInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
