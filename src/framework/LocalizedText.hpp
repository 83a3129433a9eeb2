#pragma once
// A label that shows a row of the UI string table in the current language,
// and the scene's manager that redraws all such labels when it changes.

#include <string>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace framework {

class Locale;
class LocalizationManager;
class QodSystem;

// What a label finds on the scene object tagged "ViewManager": the scene's one
// localization manager. The page shell's view manager is such a holder.
class LocalizationHolder {
public:
    virtual LocalizationManager* localizationManagerOf() const = 0;

protected:
    ~LocalizationHolder() = default;
};

class LocalizedText : public platform::Component {
public:
    // The name of a row of the string table, set in the scene.
    std::string key;
    std::string validationText;
    // The view manager, as the holder of the localization manager.
    platform::InterfaceRef<LocalizationHolder> viewManager;

    // The label's own text before it was first localized.
    const std::string& baseText() const { return baseText_; }
    // The row's text, or absent when the key names no row.
    std::optional<Lstring> lstring() const;
    // The row's text in the current language; "missing" without a row or text.
    std::string localized() const;
    // Writes localized() into the label on this object; a key without a row
    // leaves the label as it is.
    void localize();

protected:
    // Registers with the scene's localization manager and localizes at once.
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override { v(viewManager); }

private:
    std::string baseText_;
};

class LocalizationManager : public platform::Component {
public:
    // Every label that registered, in order; destroyed ones are skipped.
    std::vector<platform::Ref<LocalizedText>> localizeTargets;

    // Sets the current language and redraws every label; a label that fails
    // is passed over and the others still change.
    void localeChange(const Locale* locale);
    // Hands the scene texts of the labels without a row to the asset reader's log.
    void showLog(QodSystem& qod);

protected:
    // Switches to the system language's locale before the first frame.
    void start() override;
    void visitRefs(platform::RefVisitor& v) override { v(localizeTargets); }
};

// Messages of the page footer; this edition declares none.
class FooterMessageType : public VelmoraEnum<FooterMessageType> {
public:
    VELMORA_NO_VALUES(FooterMessageType)
};

// Markers with no behaviour that scenes may carry.
class LocalizedFlagComponent : public platform::Component {};
class MissLocalizedComponent : public platform::Component {};
class NotLocalizedComponent : public platform::Component {};

}  // namespace framework
