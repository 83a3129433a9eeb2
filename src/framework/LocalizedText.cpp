/*
 * Connects scene labels to the string table and to the current locale. On awake a label finds the
 * manager through the object tagged ViewManager, adds itself to the manager's targets and writes
 * its text. A later locale change walks those targets and has each label look its row up again.
 */
#include "framework/LocalizedText.hpp"

#include "framework/Const.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/Locale.hpp"
#include "framework/LstringLib.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"

namespace framework {

std::optional<Lstring> LocalizedText::lstring() const {
    if (const LstringLib* row = LstringLib::valueOf(key)) return row->lstring();
    return std::nullopt;
}

std::string LocalizedText::localized() const {
    auto row = lstring();
    if (!row) return "missing";
    return row->localized(Const::locale()).value_or("missing");
}

void LocalizedText::localize() {
    // Without this check a key that names no row would put "missing" over the scene's text.
    if (!lstring()) return;
    if (auto* label = gameObject().getComponent<platform::Label>()) label->setText(localized());
}

void LocalizedText::awake() {
    if (auto vm = scene().findInterfaceWithTag<LocalizationHolder>("ViewManager")) {
        viewManager = vm;
        if (auto* manager = vm->localizationManagerOf())
            manager->localizeTargets.emplace_back(this);
        else
            platform::Log::warning("LocalizedText: the view manager has no localization manager");
    } else {
        platform::Log::warning("LocalizedText: no object tagged ViewManager");
    }
    // Must come before localize(), which overwrites the label's text; showLog() reports this saved
    // text.
    if (auto* label = gameObject().getComponent<platform::Label>()) baseText_ = label->text();
    localize();
}

void LocalizationManager::localeChange(const Locale* locale) {
    // Set before the redraw, because localized() reads the locale from Const.
    Const::setLocale(locale);
    auto targets = localizeTargets;  // a label may register another while redrawn
    for (auto& t : targets) {
        LocalizedText* label = t.get();
        if (!label) continue;
        try {
            label->localize();
        } catch (...) {
        }
    }
}

void LocalizationManager::showLog(QodSystem& qod) {
    std::string joined;
    bool first = true;
    for (auto& t : localizeTargets) {
        LocalizedText* label = t.get();
        if (!label || label->lstring()) continue;
        // A flag rather than a test for empty text, so an empty first entry still gets its
        // separator.
        if (!first) joined += Const::BR;
        joined += label->baseText();
        first = false;
    }
    if (qod.io) qod.io->log(joined, true, "/log.txt");
}

void LocalizationManager::start() {
    localeChange(Locales::locale(Const::systemLanguage()));
}

}  // namespace framework
