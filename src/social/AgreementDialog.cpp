/*
 * Shows a web page in a dialog for as long as the dialog is enabled. install only reserves the
 * rectangle; update creates the web view and loads the page once the view manager reports its
 * initial page loaded, and opened keeps later frames from doing it again. onDisable destroys the
 * view and clears opened, so the next showing starts over.
 */
#include "social/AgreementDialog.hpp"

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/WebView.hpp"
#include "shell/ViewManager.hpp"
#include "social/WebViewUtils.hpp"
#include "userdata/AppConfiguration.hpp"

namespace social {

namespace {
constexpr float kTitleBand = 64;
// The frame's button row at the bottom of the panel.
constexpr float kButtonBand = 92;
constexpr float kMargin = 20;
}  // namespace

AgreementDialog& AgreementDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                          platform::GameObject& panel) {
    AgreementDialog& d = dialog.addComponent<AgreementDialog>();
    const platform::Vec2 size = panel.transform().size();
    // The rectangle fills what the two bands leave. A panel 600 high gives 600 - 64 - 92 = 444,
    // centred at 300 - 64 - 222 = 14, so its lower edge at -208 meets the top of the button band.
    const float height = size.y - kTitleBand - kButtonBand;
    d.webViewRect =
        &platform::UiBuilder::node(scene, &panel, "WebViewRect", {0, size.y / 2 - kTitleBand - height / 2},
                                   {size.x - 2 * kMargin, height});
    return d;
}

std::string AgreementDialog::termsUrl(const framework::Locale* locale) {
    // Locales are compared by address, so a null locale gets the English page.
    return locale == &framework::Locale::JA ? userdata::AppConfiguration::get("TermsUrlJa", kTermsUrlJa)
                                            : userdata::AppConfiguration::get("TermsUrlEn", kTermsUrlEn);
}

void AgreementDialog::update() {
    if (!viewManager || !viewManager->initialPageLoaded() || opened) return;
    platform::WebView& view = WebViewUtils::createFor(scene(), gameObject(), webViewRect);
    webView = view;
    view.setVisible(true);
    view.load(termsUrl(framework::Const::locale()));
    opened = true;
}

void AgreementDialog::onDisable() {
    if (webView) {
        webView->setVisible(false);
        webView->destroy();
    }
    webView = nullptr;
    opened = false;
}

void AgreementDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(webView);
    v(webViewRect);
}

}  // namespace social
