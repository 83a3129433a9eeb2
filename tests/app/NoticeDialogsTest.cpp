// The notice dialogs and the news ticker in the built page shell: the news
// pages with their counter, the no-news text, the terms of use in both
// languages, the ticker's passes and the maintenance check that ends on a
// reply beginning with "0".

#include <gtest/gtest.h>

#include "app/BuiltAppFixture.hpp"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/HttpClient.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/WebView.hpp"
#include "shell/PersistentView.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "social/AgeConfirmDialog.hpp"
#include "social/AgreementDialog.hpp"
#include "social/FooterWithNews.hpp"
#include "social/MaintenanceDialog.hpp"
#include "social/NetworkNgDialog.hpp"
#include "social/NewsDialog.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/User.hpp"

using namespace platform;
using framework::Lstrings;

namespace {

// Fixture for the notice dialogs. It looks up the components once from the built scene and keeps
// plain pointers to them; the scene owns the objects, and a dialog that closes is switched off
// rather than destroyed, so the pointers stay usable through a test.
class NoticeDialogsTest : public builtapp::BuiltAppFixture {
protected:
    NoticeDialogsTest() {
        news = scene.findComponentWithTag<userdata::NewsManager>("NewsManager");
        newsDialog = vm->news_dialog->getComponent<social::NewsDialog>();
        agreement = vm->agreement_dialog->getComponent<social::AgreementDialog>();
        maintenance = pv->maintenanceDialog->getComponent<social::MaintenanceDialog>();
        footer = vm->footer_withNews->getComponent<social::FooterWithNews>();
        networkNg = pv->networkNgDialog->getComponent<social::NetworkNgDialog>();
        // Nothing in the shell opens the age question; the test gives it a frame.
        GameObject& layer = UiBuilder::node(scene, nullptr, "NoticeLayer", {0, 0}, {960, 540});
        layer.addComponent<Canvas>().sortingOrder = 50;
        shell::DialogFrame g = shell::dialogFrame(scene, &layer, "ageConfirmDialog",
                                                  Lstrings::en("年齢確認", "Age"), {640, 400});
        age = &social::AgeConfirmDialog::install(scene, g.object, g.panel);
        user = setUser(false);
    }

    // Only raises the counter. The views act on it when a frame is stepped, so the tests follow
    // this call with frames() or a step of their own.
    void redraw() { vm->pageUpdateCount += 1; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) driver.step();
    }
    // Queues press and release at the same point and steps one frame, which delivers both. What a
    // click sets off later needs further frames from the caller.
    void click(GameObject& button) {
        events.push(InputEvent::pointer(InputEvent::Type::PointerDown, button.transform().worldPosition()));
        events.push(InputEvent::pointer(InputEvent::Type::PointerUp, button.transform().worldPosition()));
        driver.step();
    }
    GameObject& okButton() { return *newsDialog->gameObject().findInChildren("OkButton"); }
    std::string pageCounter() { return newsDialog->pageIndexText->text(); }
    // Web views anywhere under the object, live or switched off.
    static int webViewsUnder(GameObject& g) {
        std::vector<WebView*> found;
        for (WebView* w : g.getComponentsInChildren<WebView>(true))
            if (!w->destroyRequested()) found.push_back(w);
        return static_cast<int>(found.size());
    }

    userdata::NewsManager* news = nullptr;
    social::NewsDialog* newsDialog = nullptr;
    social::AgreementDialog* agreement = nullptr;
    social::MaintenanceDialog* maintenance = nullptr;
    social::FooterWithNews* footer = nullptr;
    social::AgeConfirmDialog* age = nullptr;
    social::NetworkNgDialog* networkNg = nullptr;
    std::shared_ptr<userdata::User> user;
};

// ---------------------------------------------------------------- news dialog

TEST_F(NoticeDialogsTest, NewsPagesCountUpAndTheLastPressCloses) {
    struct Case {
        const framework::Locale* locale;
        const char* counter;  // with {0} for the page
    };
    // Both languages go through the same dialog object, so the second round also shows that
    // closing left nothing behind: the counter has to start at page 1 again.
    for (Case c :
         {Case{&framework::Locale::JA, "お知らせ ({0}/3)"}, Case{&framework::Locale::EN, "Notice ({0}/3)"}}) {
        framework::Const::setLocale(c.locale);
        news->nowOnAirNewsUrls = {"https://crossword.example/n/1", "https://crossword.example/n/2",
                                  "https://crossword.example/n/3"};
        // The first round leaves this true, so without the reset the check after the second round
        // would prove nothing.
        user->history.newsAlreadyChecked = false;
        redraw();
        // The first argument is the page to start from, counted from 0; the second says whether
        // closing leads on to the main menu.
        vm->openNewsDialog(0, false);
        platform::LogCapture log;
        // The first frame loads before the redraw and the redraw asks for the
        // page again; the load is reported a frame after the last ask.
        frames(3);
        ASSERT_TRUE(newsDialog->webView) << c.counter;
        // The page was asked for twice by now, and still there may be only one web view under the
        // dialog.
        EXPECT_EQ(webViewsUnder(newsDialog->gameObject()), 1);
        EXPECT_TRUE(newsDialog->webView->visible());
        EXPECT_FALSE(newsDialog->noNewsText->activeSelf());
        EXPECT_TRUE(log.contains("CallOnLoaded[https://crossword.example/n/1]"));
        for (int page = 1; page <= 3; ++page) {
            std::string expected = c.counter;
            // Replaces the three characters of the placeholder, so page 2 of the English text is
            // expected as "Notice (2/3)".
            expected.replace(expected.find("{0}"), 3, std::to_string(page));
            EXPECT_EQ(pageCounter(), expected);
            EXPECT_EQ(newsDialog->webView->url(), "https://crossword.example/n/" + std::to_string(page));
            EXPECT_TRUE(newsDialog->gameObject().activeSelf());
            // With three pages, the first two presses move on and the third closes, which is why
            // the dialog must still be active just before each press.
            click(okButton());
            frames(1);
        }
        EXPECT_FALSE(newsDialog->gameObject().activeSelf()) << "the third press closes";
        EXPECT_TRUE(user->history.newsAlreadyChecked);
        EXPECT_FALSE(newsDialog->webView);
        // The dialog lets go of its view on closing; one more frame is allowed before the children
        // are counted, hidden ones included.
        frames(1);
        EXPECT_EQ(webViewsUnder(newsDialog->gameObject()), 0) << "the hidden dialog keeps a web view";
    }
}

TEST_F(NoticeDialogsTest, WithoutNewsTheDialogShowsTheNoNewsTextAndNoWebView) {
    // No addresses are set in this test, so the empty list alone has to bring up the text.
    redraw();
    vm->openNewsDialog(0, false);
    frames(3);
    EXPECT_TRUE(newsDialog->noNewsText->activeSelf());
    EXPECT_FALSE(newsDialog->webView);
    EXPECT_EQ(webViewsUnder(newsDialog->gameObject()), 0);
    click(okButton());
    EXPECT_FALSE(newsDialog->gameObject().activeSelf());
}

TEST_F(NoticeDialogsTest, AnOpenersIndexPastTheListShowsNothingInsteadOfFailing) {
    news->nowOnAirNewsUrls = {"https://crossword.example/n/1"};
    redraw();
    // Index 5 in a list of one page. The dialog must neither read past the list nor get stuck: it
    // shows no web view, and its button still closes it.
    vm->openNewsDialog(5, false);
    frames(3);
    EXPECT_FALSE(newsDialog->webView);
    click(okButton());
    EXPECT_FALSE(newsDialog->gameObject().activeSelf());
}

TEST_F(NoticeDialogsTest, ClosingTheLastPageGoesToTheMainMenuWhenTheOpenerAsked) {
    news->nowOnAirNewsUrls = {"https://crossword.example/n/1"};
    redraw();
    vm->openNewsDialog(0, true);
    frames(2);
    click(okButton());
    // The change of page takes more than the frame of the click, so time is given before the
    // current page is compared.
    frames(30);
    EXPECT_EQ(vm->currentPage, &shell::VPT::MAIN_MENU);
}

// ---------------------------------------------------------------- terms of use

TEST_F(NoticeDialogsTest, TheTermsLoadAfreshInTheLanguageOfEachShowing) {
    // Opened on purpose before any redraw: while the update count has not moved, the dialog has to
    // wait with its web view.
    vm->openAgreementDialog();
    frames(2);
    EXPECT_FALSE(agreement->webView) << "a web view before the first page was drawn";

    redraw();
    frames(1);
    ASSERT_TRUE(agreement->webView);
    EXPECT_EQ(agreement->webView->url(), social::AgreementDialog::kTermsUrlJa);
    EXPECT_TRUE(agreement->webView->visible());

    // Hiding the terms must also remove their web view, so that the next showing builds a new one
    // and reads the language again.
    vm->closeAgreementAndOpenUserInitDialog();
    frames(1);
    EXPECT_EQ(webViewsUnder(agreement->gameObject()), 0);
    // Changed while the terms are hidden. No further redraw() is needed before the next showing,
    // as the count was already raised above.
    framework::Const::setLocale(&framework::Locale::EN);
    vm->openAgreementDialog();
    frames(1);
    ASSERT_TRUE(agreement->webView);
    EXPECT_EQ(agreement->webView->url(), social::AgreementDialog::kTermsUrlEn);

    // The configuration moves the addresses.
    vm->closeAgreementDialog();
    // The address is looked up at each showing, so a value set while the dialog is closed is used
    // the next time it opens.
    userdata::AppConfiguration::set("TermsUrlEn", "https://terms.crossword.example/en");
    vm->openAgreementDialog();
    frames(1);
    EXPECT_EQ(agreement->webView->url(), "https://terms.crossword.example/en");
    // The configuration is set through a static call and outlives the fixture, so the usual
    // address is put back for later tests.
    userdata::AppConfiguration::set("TermsUrlEn", social::AgreementDialog::kTermsUrlEn);
}

// ---------------------------------------------------------------- ticker

TEST_F(NoticeDialogsTest, TheTickerShowsTheOtherTextOncePerPass) {
    // 1 mod 2 is 1, so the ticker starts with its second text and has to change to the first one.
    vp->footerNewsIndex = 1;
    vm->footer_withNews->setActive(true);
    Label& label = *footer->footerNews;
    // Read before the move begins, as the bound in the loop is measured from this place.
    const float startX = label.transform().worldPosition().x;
    redraw();
    frames(1);
    EXPECT_EQ(label.text(), "つよいヘスキア降臨中！") << "starts with text footerNewsIndex mod 2";

    std::vector<std::pair<double, std::string>> switches;
    std::string shown = label.text();
    // The number of frames in one pass. The loop runs for two passes, long enough to see the text
    // change once in each.
    const int passFrames = static_cast<int>(social::FooterWithNews::kMoveSeconds / driver.delta());
    for (int i = 0; i < 2 * passFrames; ++i) {
        if (i % 300 == 0) redraw();  // redraws keep one move running, not more
        driver.step();
        // A redraw that started a second move would leave two tweens on the label, and they would
        // pull it at the same time.
        EXPECT_LE(label.gameObject().getComponents<Tween>().size(), 1u);
        // One pass moves the label 30 units to the left; the extra 0.01 leaves room for float
        // rounding.
        EXPECT_GE(label.transform().worldPosition().x, startX - 30.01f);
        // Notes the scene time only when the text differs from the last one seen, so each entry is
        // a real change and not a redraw of the same text.
        if (label.text() != shown) {
            shown = label.text();
            switches.emplace_back(scene.time(), shown);
        }
    }
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].second, "つよいセルカ降臨中！");
    EXPECT_EQ(switches[1].second, "つよいヘスキア降臨中！");
    // 28 of the 30 units into each 42 s pass.
    EXPECT_NEAR(switches[0].first, 42 * 28.0 / 30, 0.2);
    EXPECT_NEAR(switches[1].first, 42 + 42 * 28.0 / 30, 0.2);
    // The text changed twice, yet the shared index keeps its value: the ticker reads it as a start
    // and does not write its own progress back.
    EXPECT_EQ(vp->footerNewsIndex, 1);
}

// ---------------------------------------------------------------- maintenance

TEST_F(NoticeDialogsTest, MaintenanceEndsOnlyOnAReplyBeginningWithZero) {
    // Replies are used in order. A server error, a "1" and an empty body must each leave the
    // dialog open; only the fourth, which begins with "0", ends the maintenance.
    http.script = {{500, ""}, {200, "1"}, {200, ""}, {200, "0 MAINTENANCE==>off"}};
    redraw();
    vm->openMaintenanceDialog(Lstrings::en("ただいまメンテナンス中です。", "Under maintenance."));
    frames(1);
    EXPECT_EQ(maintenance->maintenanceMessage->text(), "ただいまメンテナンス中です。");

    // 0.25 s frames: 300 s pass in 1200 of them, and each reply comes a frame later.
    HeadlessDriver coarse{scene, &clock, 0.25};
    // The time limit ends the loop if the checks stop coming. Four waits of 300 s need a little
    // over 1200 s, so 1300 leaves some room.
    while (http.asked.size() < 4 && scene.time() < 1300) {
        coarse.step();
        // Tested again after the step, because that step may have sent the fourth request, after
        // which the dialog is free to close.
        if (http.asked.size() < 4) {
            EXPECT_TRUE(maintenance->gameObject().activeSelf()) << scene.time();
        }
    }
    ASSERT_EQ(http.asked.size(), 4u);
    // Each check comes 300 s after the previous one has ended.
    double previous = 0;
    // The first wait is measured from scene time 0. The lower bound allows for rounding; the upper
    // one leaves a second, or four coarse frames, for the reply and the next step.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(http.asked[i].find("get_remote_prop"), std::string::npos);
        EXPECT_GE(http.askedAt[i] - previous, 300.0 - 1e-6) << "check " << i;
        EXPECT_LE(http.askedAt[i] - previous, 301.0) << "check " << i;
        previous = http.askedAt[i];
    }
    // The fourth reply arrives a frame after its request, and the dialog has to act on it before
    // it can be seen as closed.
    coarse.step();
    coarse.step();
    EXPECT_FALSE(vp->maintenanceMessage);
    EXPECT_FALSE(maintenance->gameObject().activeSelf()) << "still shown after the reply";
}

TEST_F(NoticeDialogsTest, MaintenanceWithoutAMessageShowsTheDefaultAndHides) {
    // Switched on directly and not through openMaintenanceDialog, so no message is stored. The
    // default text shows until a redraw finds nothing to announce and hides the dialog, without
    // asking the server.
    built.persistentView->maintenanceDialog->setActive(true);
    EXPECT_EQ(maintenance->maintenanceMessage->text(), "メンテナンス中です。");
    redraw();
    frames(1);
    EXPECT_FALSE(maintenance->gameObject().activeSelf());
    EXPECT_TRUE(http.asked.empty());
}

// ---------------------------------------------------------------- age and network error

TEST_F(NoticeDialogsTest, EachAgeButtonStoresItsAnswer) {
    using Age = social::AgeConfirmDialog::AgeType;
    age->gameObject().setActive(true);
    // Upper20Button is pressed first and again last, so the final round shows that a later answer
    // replaces UNDER_15 and is not ignored.
    for (auto [button, type] : {std::pair{"Upper20Button", Age::UPPER_20},
                                {"From16To19Button", Age::BETWEEN_16_19},
                                {"Under15Button", Age::UNDER_15},
                                {"Upper20Button", Age::UPPER_20}}) {
        click(*age->gameObject().findInChildren(button));
        EXPECT_EQ(vp->ageType, type) << button;
    }
    // An answer is stored but does not close the dialog, which is what lets the loop press one
    // button after another.
    EXPECT_TRUE(age->gameObject().activeSelf());
}

TEST_F(NoticeDialogsTest, TheNetworkErrorShowsANewMessageAtOnceAndItsButtonCloses) {
    vm->openNetworkNgDialog("通信できませんでした。");
    frames(1);
    EXPECT_EQ(networkNg->allertMessage->text(), "通信できませんでした。");
    // Changed while the dialog is open and without redraw(): the next frame alone must bring the
    // new text.
    vp->networkNgDialogMessage = "Failed to download.";
    frames(1);
    EXPECT_EQ(networkNg->allertMessage->text(), "Failed to download.");
    click(*networkNg->gameObject().findInChildren("OkButton"));
    EXPECT_FALSE(networkNg->gameObject().activeSelf());
}

}  // namespace
