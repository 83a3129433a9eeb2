/*
 * Pages through the current news in a web view. The opened flag drives it: pageUpdate and the OK
 * button clear it while there is a page to show, and update then loads the page at
 * viewParam->dialogNewsUrlIndex once and sets it again. The index lives in the view parameters, so
 * it outlasts the web view, which onDisable destroys.
 */
#include "social/NewsDialog.hpp"

#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/WebView.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "social/WebViewUtils.hpp"
#include "userdata/NewsManager.hpp"

namespace social {

using framework::Lstrings;
using platform::Vec2;

const framework::Lstring NewsDialog::PAGE_INDEX_FORMAT =
    Lstrings::en("お知らせ ({0}/{1})", "Notice ({0}/{1})");
const framework::Lstring NewsDialog::NO_NEWS_TEXT =
    Lstrings::en("現在お知らせはありません。", "There is no news at the moment.");

namespace {
constexpr float kButtonHeight = 52;
constexpr float kMargin = 20;
constexpr float kTitleBand = 64;  // the frame's title at the top of the panel
}  // namespace

NewsDialog& NewsDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                platform::GameObject& panel) {
    NewsDialog& d = dialog.addComponent<NewsDialog>();
    const Vec2 size = panel.transform().size();
    // The web view fills what the title and button bands leave. For a panel 600 high the bottom
    // band is 52 + 40 = 92, the view 600 - 64 - 92 = 444 high and its centre at 300 - 64 - 222 =
    // 14, so it spans 236 down to -208.
    const float bottomBand = kButtonHeight + 2 * kMargin;
    const float viewHeight = size.y - kTitleBand - bottomBand;
    const Vec2 viewCentre{0, size.y / 2 - kTitleBand - viewHeight / 2};
    const Vec2 viewSize{size.x - 2 * kMargin, viewHeight};

    d.webViewRect = &platform::UiBuilder::node(scene, &panel, "WebViewRect", viewCentre, viewSize);
    d.noNewsText = &shell::shellLabel(scene, &panel, "NoNewsText", NO_NEWS_TEXT, viewCentre, viewSize, 24,
                                      shell::ShellStyle::mutedText)
                        .gameObject();
    d.noNewsText->setActive(false);
    d.pageIndexText = &platform::UiBuilder::label(
        scene, &panel, "PageIndexText", "", {size.x / 2 - 110, size.y / 2 - 34}, {190, 36}, 18,
        shell::ShellStyle::mutedText, platform::TextAnchor::MiddleRight);
    framework::QodSystem* qod = scene.findComponentWithTag<framework::QodSystem>("QodSystem");
    shell::shellButton(scene, &panel, "OkButton", Lstrings::en("OK", "OK"),
                       {0, -size.y / 2 + kMargin + kButtonHeight / 2}, {180, kButtonHeight}, qod)
        .button.onClick.addListener([&d] { d.onClickOkButton(); });
    return d;
}

// Returns a reference, so the empty list for a missing news manager is static and stays valid
// after the call.
const std::vector<std::string>& NewsDialog::currentNews() const {
    static const std::vector<std::string> none;
    return newsManager ? newsManager->nowOnAirNewsUrls : none;
}

void NewsDialog::pageUpdate() {
    const bool empty = currentNews().empty();
    // With no news the flag starts as true, and update never gets as far as making a web view.
    opened = empty;
    if (noNewsText) noNewsText->setActive(empty);
}

void NewsDialog::update() {
    // Until the initial page has loaded the flag stays false, so the load is tried again on the
    // next frame.
    if (!viewManager || !viewManager->initialPageLoaded() || opened) return;
    const auto& news = currentNews();
    const int index = viewParam ? viewParam->dialogNewsUrlIndex : 0;
    // An index outside the list (no news yet, or an opener's stale index) has
    // no page to show.
    if (index < 0 || index >= static_cast<int>(news.size())) {
        opened = true;
        return;
    }
    // The same web view serves all pages of one showing; later pages only fit it to the rectangle
    // again.
    if (!webView)
        webView = WebViewUtils::createFor(scene(), gameObject(), webViewRect);
    else
        WebViewUtils::fit(scene(), *webView, webViewRect);
    webView->setVisible(true);
    webView->load(news[index]);
    if (pageIndexText)
        pageIndexText->setText(PAGE_INDEX_FORMAT.format(index + 1, static_cast<int>(news.size())).toString());
    opened = true;
}

void NewsDialog::onClickOkButton() {
    if (!viewParam) return;
    viewParam->dialogNewsUrlIndex += 1;
    // With three pages, OK on index 1 gives 2 and loads the last page; OK on index 2 gives 3 and
    // closes. The index is not reset here.
    if (viewParam->dialogNewsUrlIndex < static_cast<int>(currentNews().size())) {
        opened = false;
        return;
    }
    if (viewManager) {
        viewManager->closeNewsDialog();
        if (viewParam->newsDialogCloseAndGoLoginBonusFlag) viewManager->flagCheckAndGoAgreementOrMainMenu();
    }
}

void NewsDialog::onDisable() {
    if (webView) {
        webView->setVisible(false);
        webView->destroy();
    }
    // Cleared so that the next page shown creates a new web view instead of using the destroyed
    // one.
    webView = nullptr;
}

void NewsDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(noNewsText);
    v(pageIndexText);
    v(webView);
    v(webViewRect);
}

}  // namespace social
