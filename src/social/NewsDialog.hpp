#pragma once
// The news dialog: shows the current news pages one by one in an embedded web
// view, with a page counter; its button goes to the next page or closes the
// dialog. With no current news it shows the no-news text and no web view.

#include <string>
#include <vector>

#include "framework/Lstring.hpp"
#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Label;
class Scene;
class WebView;
}  // namespace platform

namespace social {

class NewsDialog : public shell::VelmoraPage {
public:
    static const framework::Lstring PAGE_INDEX_FORMAT;
    static const framework::Lstring NO_NEWS_TEXT;

    platform::Ref<platform::GameObject> noNewsText;
    // The current page is loaded, or there is nothing to show.
    bool opened = false;
    platform::Ref<platform::Label> pageIndexText;
    // None until the dialog first shows a page; destroyed when it is hidden.
    platform::Ref<platform::WebView> webView;
    platform::Ref<platform::GameObject> webViewRect;

    // Adds the dialog and its content (page counter, no-news text, web view
    // rectangle, OK button) to a dialog frame: the backdrop object and its panel.
    static NewsDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                               platform::GameObject& panel);

    void pageUpdate() override;
    // Next page, or close (and on to the main menu when the opener asked).
    void onClickOkButton();

protected:
    void update() override;
    void onDisable() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    const std::vector<std::string>& currentNews() const;
};

}  // namespace social
