// The web view stand-in: a panel over the given rectangle that shows the
// address as plain text, reports each load on the next frame, and hands only
// https addresses to the scene's browser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiHarness.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Browser.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/WebView.hpp"

using namespace platform;
using platform::uitest::centreOf;
using platform::uitest::UiHarness;

namespace {

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is finished before the view is created, so the view is added to a scene that
        // is already built.
        ui.scene.finishBuild();
        view = &WebView::create(ui.scene, &ui.scene.createObject("Host"));
        view->onPageLoaded.addListener([this](const std::string& page) { loaded.push_back(page); });
    }
    // Looked up by name on each call, so the names here must match those the view gives its
    // children.
    Label& address() { return *view->gameObject().findChild("Address")->getComponent<Label>(); }
    GameObject& button() { return *view->gameObject().findChild("OpenButton"); }

    // Declared first and so destroyed last, after browser. A test that hands the scene a pointer
    // to something shorter-lived has to take it out again.
    UiHarness ui;
    WebView* view = nullptr;
    std::vector<std::string> loaded;
    RecordingBrowser browser;
};

TEST_F(WebViewTest, ShowsTheAddressAsPlainTextAndReportsTheLoadOnTheNextFrame) {
    // The address contains markup on purpose: it must appear letter for letter, not as colour or a
    // line break.
    const std::string url = "https://crossword.example/<color=#ff0000>news</color><br>1";
    EXPECT_FALSE(view->visible());
    view->setVisible(true);
    view->load(url);
    EXPECT_EQ(address().text(), url);
    EXPECT_FALSE(address().richText);
    EXPECT_TRUE(loaded.empty()) << "reported in the frame of the load";
    ui.frame();
    EXPECT_EQ(loaded, std::vector<std::string>{url});

    // Only the latest of two loads in one frame is reported.
    view->load("https://crossword.example/1");
    view->load("https://crossword.example/2");
    // The second frame would show a report of the first load that came late.
    ui.frames(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{url, "https://crossword.example/2"}));
}

TEST_F(WebViewTest, MarginsInPixelsPlaceThePanelOnTheLogicalScreen) {
    struct Case {
        ScreenMapping mapping;
        int left, top, right, bottom;
        Rect world;  // x, y of the lower-left corner
    };
    // In the first case x is -480 + 100 = -380 and y is -270 + 150 = -120, with 960 - 300 = 660 by
    // 540 - 200 = 340 left over. At 1000 wide there is a bar of 20 on either side, so margins of
    // 120 and 220 leave the same rectangle.
    Case cases[] = {
        {ScreenMapping::letterbox(960, 540), 100, 50, 200, 150, {-380, -120, 660, 340}},
        // Twice the logical size: pixels are half units.
        {ScreenMapping::letterbox(1920, 1080), 200, 100, 400, 300, {-380, -120, 660, 340}},
        // Letterboxed: the bars count as screen.
        {ScreenMapping::letterbox(1000, 540), 120, 50, 220, 150, {-380, -120, 660, 340}},
    };
    for (Case& c : cases) {
        // Set before the margins, so that they are converted with this case's mapping.
        ui.scene.setService<ScreenMapping>(&c.mapping);
        view->setMargins(c.left, c.top, c.right, c.bottom);
        const Vec2 centre = centreOf(view->gameObject());
        EXPECT_FLOAT_EQ(centre.x, c.world.center().x) << c.mapping.pixelWidth;
        EXPECT_FLOAT_EQ(centre.y, c.world.center().y) << c.mapping.pixelWidth;
        EXPECT_FLOAT_EQ(view->transform().size().x, c.world.w);
        EXPECT_FLOAT_EQ(view->transform().size().y, c.world.h);
    }
    // The mappings are local to this test while the scene lives on in the fixture, so the pointer
    // is taken out.
    ui.scene.setService<ScreenMapping>(nullptr);
}

TEST_F(WebViewTest, TheButtonOpensOnlyHttpsAddressesAndOnlyWithABrowser) {
    view->setRect({0, 0}, {600, 300});
    view->setVisible(true);
    view->load("https://crossword.example/terms/");
    ui.frame();

    // No browser service: nothing to open, nothing breaks.
    EXPECT_FALSE(view->openInBrowser());

    ui.scene.setService<Browser>(&browser);
    // Goes through the event system, so it also shows that the button is connected to the opening.
    ui.tap(centreOf(button()));
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://crossword.example/terms/"});

    for (const char* url : {"http://crossword.example/", "file:///etc/passwd", "javascript:alert(1)"}) {
        // A new capture for each address, so that every refusal has to log its own message.
        LogCapture log;
        view->load(url);
        EXPECT_FALSE(view->openInBrowser()) << url;
        EXPECT_TRUE(log.contains("not https")) << url;
    }
    // Still the one address from the tap: none of the refused ones reached the browser.
    EXPECT_EQ(browser.opened.size(), 1u);
    ui.scene.setService<Browser>(nullptr);
}

TEST_F(WebViewTest, DestroyRemovesTheViewAtTheEndOfTheFrame) {
    // The handle turns false once the view is gone. The plain view pointer must not be used after
    // the frame below.
    Ref<WebView> ref = view;
    view->setVisible(true);
    view->load("https://crossword.example/");
    view->destroy();
    // This is the frame that would have reported the load, so removal has to win over the pending
    // report.
    ui.frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(loaded.empty()) << "a destroyed view reported its load";
}

}  // namespace
