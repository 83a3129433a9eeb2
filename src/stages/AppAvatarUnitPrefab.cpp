/*
 * Shows one avatar as a row of the chooser and lets the user take it. bind stores the dialog and
 * the avatar, then reload fills the parts and works out from the dialog's page and its user
 * whether the row is ticked, selectable or veiled. A press writes the avatar to the user's config
 * and reopens the dialog, which replaces the rows, this one included. buildTemplate assembles the
 * parts that the other methods fill, each of which they test for null.
 */
#include "stages/AppAvatarUnitPrefab.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/User.hpp"

namespace stages {

using platform::Color;
using platform::UiBuilder;
using platform::Vec2;

namespace {

// The row's parts, from its centre: the picture on the left, the name over
// the condition beside it, the box over the select button on the right.
constexpr float kPicture = 112;
// Centre of the picture: -250 + 12 + 56 = -182, which leaves 12 between the row's left edge and
// the picture.
constexpr Vec2 kPictureAt{-AppAvatarUnitPrefab::kSize.x / 2 + 12 + kPicture / 2, 0};
// -182 + 56 + 10 = -116; the text column then runs to 108, and the select button starts at 122.
constexpr float kTextLeft = kPictureAt.x + kPicture / 2 + 10;
// Clear of the select button by more than the 8 px margin.
constexpr float kTextWidth = 224;
constexpr float kTextX = kTextLeft + kTextWidth / 2;
// The name spans 12 to 52 in height and the condition below -56 to 4, so the two boxes stay 8
// apart.
constexpr Vec2 kNameAt{kTextX, 32}, kNameSize{kTextWidth, 40};
constexpr Vec2 kPredAt{kTextX, -26}, kPredSize{kTextWidth, 60};
constexpr float kRightX = AppAvatarUnitPrefab::kSize.x / 2 - 70;
constexpr Vec2 kCheckAt{kRightX, 30};
constexpr float kCheckSide = 40;
constexpr Vec2 kSelectAt{kRightX, -30}, kSelectSize{116, 44};

}  // namespace

void AppAvatarUnitPrefab::bind(AppAvatarSelectDialog* d, const userdata::AppAvatar* a) {
    dialog = d;
    avatar = a;
    reload();
}

// Can be called again at any time after bind. Without an avatar it leaves the row as it is;
// without a page or user it still shows the name, condition and picture, but unticked and locked.
void AppAvatarUnitPrefab::reload() {
    if (!avatar) return;
    const userdata::AppAvatar& a = *avatar;
    shell::VelmoraPage* page = dialog ? dialog->page.get() : nullptr;
    if (avatarName) avatarName->setText(std::string(a.nameJpn));
    if (avatarPredText) {
        // A label with a BilingualLabel gets its text through that component, which holds the text
        // in its own field; a plain label gets the string as resolved now.
        if (auto* bilingual = avatarPredText->gameObject().getComponent<shell::BilingualLabel>()) {
            bilingual->text = a.predTextLocalized();
            bilingual->apply();
        } else {
            avatarPredText->setText(a.predTextLocalized().toString());
        }
    }
    if (avatarImage) avatarImage->sprite = a.imageSprite(page ? page->QOD.get() : nullptr);

    auto user = page ? page->user() : nullptr;
    // The null test must come first, since the unlock condition is evaluated on the user.
    const bool unlocked = user && a.pred(*user);
    // Compared by address, so the row must hold the same avatar object that the config returns.
    // The tick does not depend on the unlock condition.
    if (checkbox) checkbox->checkChangeTo(user && user->config.avatar() == avatar);
    if (selectButton) selectButton->interactable = unlocked;
    if (nongetEffect) nongetEffect->setActive(!unlocked);
}

void AppAvatarUnitPrefab::onSelectButton() {
    // Opening again destroys this row: keep what is needed first.
    platform::Ref<AppAvatarSelectDialog> d = dialog;
    shell::VelmoraPage* page = d ? d->page.get() : nullptr;
    auto user = page ? page->user() : nullptr;
    if (!user || !avatar) return;
    // Changes only the user's config; the request for a device save comes from the dialog's close.
    user->config.setAvatar(*avatar);
    // Must stay the last step: the row may be gone afterwards, so no member may be touched. The
    // call goes through the local reference for the same reason.
    d->open(page);
}

void AppAvatarUnitPrefab::awake() {
    platform::Ref<AppAvatarUnitPrefab> self(this);
    selectHook_.button = selectButton;
    // The handler holds a checked reference instead of a bare this, so a press that arrives after
    // the row is destroyed does nothing.
    selectHook_.hook([self] {
        if (self) self->onSelectButton();
    });
}

void AppAvatarUnitPrefab::visitRefs(platform::RefVisitor& v) {
    v(dialog);
    v(avatarName);
    v(avatarImage);
    v(avatarPredText);
    v(nongetEffect);
    v(selectButton);
    v(checkbox);
    v(selectHook_.button);
}

AppAvatarUnitPrefab& AppAvatarUnitPrefab::buildTemplate(platform::Scene& scene, platform::GameObject* parent,
                                                        framework::QodSystem* qod) {
    platform::Image& base =
        UiBuilder::panel(scene, parent, "AppAvatarUnitPrefab", {0, 0}, kSize, Color::rgb8(244, 247, 252), 12);
    base.outlineWidth = 2;
    base.outlineColor = Color::rgb8(190, 200, 218);
    platform::GameObject& root = base.gameObject();
    // Anchored to the parent's top left, the corner from which the dialog counts its downward row
    // positions.
    root.transform().anchorMin = root.transform().anchorMax = {0, 1};
    auto& row = root.addComponent<AppAvatarUnitPrefab>();

    platform::Image& picture =
        UiBuilder::panel(scene, &root, "avatarImage", kPictureAt, {kPicture, kPicture}, Color::white);
    picture.raycastTarget = false;
    row.avatarImage = &picture;
    platform::Label& name = UiBuilder::label(scene, &root, "avatarName", "", kNameAt, kNameSize, 22,
                                             shell::ShellStyle::text, platform::TextAnchor::MiddleLeft);
    // Avatar names are shown as stored, in either language.
    name.richText = false;
    name.raycastTarget = false;
    platform::markAsData(name);
    row.avatarName = &name;
    platform::Label& pred =
        shell::shellLabel(scene, &root, "avatarPredText", framework::Lstring(), kPredAt, kPredSize, 16,
                          shell::ShellStyle::mutedText, platform::TextAnchor::MiddleLeft);
    pred.raycastTarget = false;
    row.avatarPredText = &pred;

    row.checkbox = &shell::CheckboxPrefab::build(scene, &root, "checkbox", kCheckAt, kCheckSide, false);
    auto select = shell::shellButton(scene, &root, "selectButton", framework::Lstrings::en("選択", "Select"),
                                     kSelectAt, kSelectSize, qod);
    row.selectButton = &select.button;

    // Over everything else, so that a locked row reads as one.
    platform::Image& veil =
        UiBuilder::panel(scene, &root, "nongetEffect", {0, 0}, kSize, Color::rgb8(30, 36, 52, 110), 12);
    // The veil spans the whole row, button included, so it is kept from taking pointer hits meant
    // for what lies beneath it.
    veil.raycastTarget = false;
    row.nongetEffect = &veil.gameObject();
    return row;
}

}  // namespace stages
