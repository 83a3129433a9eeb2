#pragma once
// The terms-of-use dialog: every showing loads the terms page of the current
// language (Japanese for Japanese, English otherwise) afresh into a new
// embedded web view. Its buttons belong to the shell's frame.

#include <string>

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class Locale;
}
namespace platform {
class GameObject;
class Scene;
class WebView;
}  // namespace platform

namespace social {

class AgreementDialog : public shell::VelmoraPage {
public:
    // The terms pages: placeholders on the app's own domain until the real
    // pages exist; the configuration keys TermsUrlJa and TermsUrlEn override them.
    static constexpr const char* kTermsUrlJa = "https://quellara-crossword.example/terms/ja/";
    static constexpr const char* kTermsUrlEn = "https://quellara-crossword.example/terms/en/";

    bool opened = false;
    platform::Ref<platform::WebView> webView;
    platform::Ref<platform::GameObject> webViewRect;

    // Adds the dialog and its web view rectangle to a dialog frame (the
    // backdrop object and its panel), above the frame's bottom button row.
    static AgreementDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                    platform::GameObject& panel);
    // The terms page address for a locale.
    static std::string termsUrl(const framework::Locale* locale);

    void pageUpdate() override {}

protected:
    void update() override;
    void onDisable() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace social
