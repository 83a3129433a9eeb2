/*
 * Fills a panel with one stage's status, records and play buttons, and lets the player publish,
 * download, revert or delete the category the stage belongs to. bind() stores the page and stage,
 * and pageUpdate() redraws everything from them; the server tasks call it again when they end, so
 * button states follow from the stored data. Button presses reach the handlers through the hooks
 * set in awake(), and the slow actions run as coroutines on the view manager, which may outlive
 * the panel. The crossword variant lays out the widgets in build() and adds a small grid preview.
 */
#include "stages/AppStageDetailPrefab.hpp"

#include <utility>

#include "stages/crossword/CwFieldPrefab.hpp"

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ConfirmDialogPrefab.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/CwCategoryUpload.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace stages {

namespace {
// Applied to the 512 x 768 cell area, this gives a preview of about 43.5 x 65.3 units, which is
// what the layout in build() leaves room for.
constexpr float kPreviewScale = 0.085f;
// The centre of the grid widget's cells inside its scaler.
constexpr platform::Vec2 kPreviewCentre{CwFieldPrefab::ltx + CwFieldPrefab::oneWidth * 3.5f,
                                        CwFieldPrefab::lty - CwFieldPrefab::oneHeight * 5.5f};
}  // namespace

using framework::Lstrings;
using platform::Color;

namespace {
using PS = catalogue::AppStageCategoryPublishState;
using Response = userdata::SaveManager::ResponseType;
// The upload's answer when the player already has as many categories as the server keeps.
constexpr const char* kTooManyCategories = "QZ0429";

// Both parts are optional: a missing button or caption is skipped. A disabled button keeps its
// place and fades its caption to half opacity, while hiding a button altogether is done through
// setActive.
void usable(const ButtonHook& b, const platform::Ref<platform::Label>& text, bool on) {
    if (platform::Button* button = b.button.get()) button->interactable = on;
    if (text) text->color = text->color.withAlpha(on ? 1.f : 0.5f);
}

// The catalogue list, made when there is none yet, so an added category is never dropped.
catalogue::AppStageCategoryList& catalogue() {
    // Bound by reference so that the assignment below lands in the shared static pointer; a copy
    // would leave the catalogue itself still unset.
    auto& list = catalogue::AppStageCategory::stageCategories;
    if (!list) list = std::make_shared<catalogue::AppStageCategoryList>();
    return *list;
}

// Compares keys, so another object of the same category counts as held. A catalogue that does not
// exist yet simply holds nothing and is not created here.
bool catalogueHolds(const std::string& key) {
    const auto& list = catalogue::AppStageCategory::stageCategories;
    if (!list) return false;
    for (const auto& c : *list)
        if (c && c->categoryKey == key) return true;
    return false;
}

// By key, not by object: a second object of the same key left behind would
// keep a deleted category, or block the published copy of a reverted one.
void removeFromCatalogue(const std::shared_ptr<catalogue::AppStageCategory>& category) {
    // Null entries are left in place. The category must be held by the caller outside the list,
    // since its key is read while entries are being moved and released; the callers pass their own
    // local shared pointer.
    if (auto& list = catalogue::AppStageCategory::stageCategories; list && category)
        std::erase_if(*list, [&](const auto& c) { return c && c->categoryKey == category->categoryKey; });
}

// A text in the locale of the moment it is shown.
std::string local(const char* ja, const char* en) {
    // The result is a plain string, fixed in the language of this call, so a caption set with it
    // changes language at the next redraw and not before.
    return Lstrings::en(ja, en).toString();
}
}  // namespace

// A null stage is stored but triggers no redraw, so the widgets keep showing what they showed
// before while the handlers find no stage to act on.
void AppStageDetailPrefab::bind(shell::VelmoraPage* p, std::shared_ptr<catalogue::AppStage> stage) {
    page = p;
    appStage = std::move(stage);
    if (appStage) pageUpdate();
}

// Without a stage, a user or view parameters nothing is touched. Otherwise the whole panel is
// redrawn, which also closes both confirmation dialogs, so a redraw while the player is being
// asked drops the question.
void AppStageDetailPrefab::pageUpdate() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    shell::ViewParam* vp = p ? p->viewParam.get() : nullptr;
    if (!appStage || !u || !vp) return;
    const catalogue::AppStage& s = *appStage;
    shell::ViewManagers::setActive(goButtonGo, vp->stagePageGoButtonShow);
    shell::ViewManagers::setActive(dlPubButtonGo, vp->stagePageDlPubButtonShow);
    // Hidden first as the default; drawCategoryActions() turns it back on just for the player's
    // own category with unpublished content, so that call has to come after this line.
    shell::ViewManagers::setActive(deleteButtonGo, false);
    shell::ViewManagers::setActive(publishDialog, false);
    shell::ViewManagers::setActive(deleteDialog, false);
    if (vp->stagePageDlPubButtonShow) drawCategoryActions();

    const bool cleared = s.clearedBy(*u);
    if (clearedText) {
        clearedText->setText(cleared ? Lstrings::en("クリア済み", "Cleared").toString()
                                     : Lstrings::en("未クリア", "Uncleared").toString());
        clearedText->color = cleared ? Color{0.7f, 1, 0.7f, 1} : Color{1, 0.7f, 0.7f, 1};
    }
    if (checkboxPrefab) checkboxPrefab->checkChangeTo(cleared);
    if (stageNameText) stageNameText->setText(s.stageNameLong());
    if (bestTryText) bestTryText->setText(s.bestRecordText(1));
    if (clearCountText) {
        std::string bonus;
        // The point types are compared by address, each being one shared object. Stages that are
        // not crosswords, or have the normal type, keep the bonus line empty and show the points
        // alone.
        if (auto cw = dynamic_cast<const catalogue::CwStage*>(&s);
            cw && cw->stagePointType() != &catalogue::CwStagePointType::TYPE_NORMAL)
            bonus = Lstrings::en("<color=#FE5><size=80%>ボーナスステージ！</size></color><br>",
                                 "<color=#FE5><size=80%>Bonus stage!</size></color><br>")
                        .toString();
        clearCountText->setText(bonus +
                                Lstrings::en("ゲットできる<br>　　ポイント: {0}", "Points to get:<br>{0}")
                                    .format(s.bestPoint())
                                    .toString());
    }
    if (targetText) targetText->setText(s.targetText());
    bool available = false;
    // Binding the icon also answers whether the stage can be played, so the icon and the go button
    // agree. The stage is asked directly when the panel has no icon.
    if (iconPrefab)
        available = iconPrefab->bindAndReturnAvailable(p, appStage);
    else
        available = s.availableBy(*u);
    usable(goButton, goButtonText, available);
    usable(showBestButton, showBestButtonText, u->appHistory.resumeBestTimeDatas.containsKey(s.stageId));
    bool saved = false;
    // A saved record belongs here when its key resolves to this very stage object.
    // onShowDataButton() filters in the same way, so an enabled button leads to a list with at
    // least one record; change both together.
    for (const auto& r : u->appHistory.resumeSaveDatas)
        if (r && catalogue::AppStages::toStage(r->clStageKey) == appStage) saved = true;
    usable(showDataButton, showDataButtonText, saved);
}

// The stage holds its category weakly, so the link is empty once the last owner lets go; the
// category selected on the page then stands in. The result can still be null, and the returned
// shared pointer keeps the category alive for the caller.
std::shared_ptr<catalogue::AppStageCategory> AppStageDetailPrefab::category() const {
    std::shared_ptr<catalogue::AppStageCategory> c = appStage ? appStage->category.lock() : nullptr;
    if (!c) {
        shell::VelmoraPage* p = page.get();
        if (p && p->viewParam) c = p->viewParam->selectedAppStageCategory;
    }
    return c;
}

// False when the user or the category is missing, so such a case is treated as someone else's
// category by the callers.
bool AppStageDetailPrefab::ownCategory() const {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    auto c = category();
    return u && c && c->creatorUserId == u->identity.userId;
}

// Chooses the captions and the usable state from two questions: does the player own the category,
// and is it published or already in the catalogue. Without a category the buttons stay as they
// are.
void AppStageDetailPrefab::drawCategoryActions() {
    auto c = category();
    if (!c) return;
    bool on = false;
    if (ownCategory()) {
        // Drawing has a side effect: an own category missing from the catalogue is put in. Code
        // that removes one must therefore not redraw this panel with the same category afterwards,
        // or it comes back.
        catalogue::Tamvoks::addIfKeyNotExistsTo(c, catalogue());
        if (c->publishState == &PS::LOCAL) {
            if (dlPubButtonText) dlPubButtonText->setText(local("この問題集を公開", "Publish this category"));
            if (deleteButtonText)
                deleteButtonText->setText(local("公開せずに削除する", "Delete without publishing"));
            shell::ViewManagers::setActive(deleteButtonGo, true);
            on = true;
        } else if (c->publishState == &PS::LOCAL_UPDATED) {
            if (dlPubButtonText)
                dlPubButtonText->setText(local("更新内容をアップロード", "Upload the changes"));
            if (deleteButtonText)
                deleteButtonText->setText(local("変更前の状態に戻す", "Revert the changes"));
            shell::ViewManagers::setActive(deleteButtonGo, true);
            on = true;
        } else {
            // Nothing is left to send, so the button stays disabled and the delete button stays
            // hidden from the start of pageUpdate().
            if (dlPubButtonText) dlPubButtonText->setText(local("公開済み", "Published"));
        }
    } else {
        // For another player's category the button means download, and holding the key already is
        // what disables it. The redraw after a successful download thus switches the caption by
        // itself.
        on = !catalogueHolds(c->categoryKey);
        if (dlPubButtonText)
            dlPubButtonText->setText(on ? local("この問題集をダウンロード", "Download this category")
                                        : local("ダウンロード済み", "Downloaded"));
    }
    usable(dlPubButton, dlPubButtonText, on);
}

void AppStageDetailPrefab::onDlPubButton() {
    shell::VelmoraPage* p = page.get();
    if (!p || !category()) return;
    // Publishing asks for confirmation first and continues in publish(); a download starts at
    // once.
    if (ownCategory()) {
        openPublishDialog();
    } else if (p->viewManager) {
        p->viewManager->loadingCoroutine(downloadTask());
    }
}

void AppStageDetailPrefab::openPublishDialog() {
    auto c = category();
    if (!c) return;
    if (publishDialogText)
        publishDialogText->setText(
            c->publishState == &PS::LOCAL_UPDATED
                ? local("更新内容をアップロードしますか？", "Upload the changes of this category?")
                : local("この問題集を公開しますか？<br>公開すると他のプレイヤーが遊べるようになります。",
                        "Publish this category?<br>Other players will be able to play it."));
    shell::ViewManagers::setActive(publishDialog, true);
}

// The dialog closes before the upload starts, so the confirm button cannot be pressed twice for
// one question.
void AppStageDetailPrefab::publish() {
    shell::ViewManagers::setActive(publishDialog, false);
    shell::VelmoraPage* p = page.get();
    if (p && p->viewManager && category()) p->viewManager->loadingCoroutine(uploadTask());
}

void AppStageDetailPrefab::openDeleteDialog() {
    auto c = category();
    if (!c) return;
    if (deleteDialogText)
        deleteDialogText->setText(
            c->publishState == &PS::LOCAL_UPDATED
                ? local("変更前の状態に戻しますか？<br>公開後に変更した内容は失われます。",
                        "Revert to the published version?<br>The changes since publishing will be lost.")
                : local("この問題集を公開せずに削除しますか？<br>削除した問題集は元に戻せません。",
                        "Delete this category without publishing?<br>This cannot be undone."));
    shell::ViewManagers::setActive(deleteDialog, true);
}

// A category in the LOCAL state exists with the player alone and is dropped at once, while
// LOCAL_UPDATED needs the server's copy and goes through deleteTask(). Other states do nothing
// beyond closing the dialog.
void AppStageDetailPrefab::deleteCategory() {
    shell::ViewManagers::setActive(deleteDialog, false);
    shell::VelmoraPage* p = page.get();
    auto c = category();
    if (!p || !c) return;
    if (c->publishState == &PS::LOCAL) {
        // The page is hidden without calling pageUpdate(), because drawCategoryActions() would add
        // the own category straight back.
        removeFromCatalogue(c);
        p->gameObject().setActive(false);
        if (p->viewManager) p->viewManager->pageUpdateCount += 1;
    } else if (c->publishState == &PS::LOCAL_UPDATED) {
        if (p->viewManager) p->viewManager->loadingCoroutine(deleteTask());
    }
}

// Gathers what a task needs before its first wait, so that it need not reach through the panel or
// page later. Without a page, the user, server and view manager stay null, and the tasks test for
// that.
AppStageDetailPrefab::ActionScope AppStageDetailPrefab::actionScope() {
    ActionScope a{platform::Ref<AppStageDetailPrefab>(this), page, category(), nullptr, nullptr, nullptr};
    if (shell::VelmoraPage* p = a.page.get()) {
        a.user = p->user();
        a.server = p->saveManager;
        a.viewManager = p->viewManager;
    }
    return a;
}

platform::Task AppStageDetailPrefab::downloadTask() {
    // The task runs on the view manager, not on the panel.
    const ActionScope scope = actionScope();
    const auto& [self, p, c, u, server, vm] = scope;
    if (!c || !u) co_return;
    // Starts as a failure, so a missing server or an answer that is not delivered ends in the
    // network dialog.
    Response response = Response::NG;
    if (server) {
        // The callback writes into a local of this coroutine, which stays alive across the wait
        // below because the task is awaited before the coroutine goes on.
        platform::Task put = server->putLineToFile([&response](Response r) { response = r; }, *u,
                                                   c->downloadCountPath(), u->identity.userId, true);
        co_await put;
    }
    // DUPL counts as success too: the category is added to the catalogue just as after OK.
    if (response == Response::OK || response == Response::DUPL) {
        catalogue::Tamvoks::addIfKeyNotExistsTo(c, catalogue());
        if (vm) vm->remoteAndLocalSaveCount += 1;
        // The panel may be gone after the wait, so it is tested again, while the catalogue change
        // above does not depend on it.
        if (self) {
            self->count += 1;
            // True when the count reaches 2, 5, 8 and so on: after 1 comes 2, and 2 % 3 is 2,
            // while 3 and 4 give 0 and 1. Failed downloads do not advance the count.
            if (self->count % 3 == 2 && p && p->viewParam)
                p->viewParam->adsenceRegist(&userdata::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
        }
    } else if (vm) {
        vm->openNetworkNgDialog(local("ダウンロードできませんでした。<br>ネットワーク状況をご確認ください。",
                                      "Failed to download. <br> Please check the networking state"));
    }
    if (self) self->pageUpdate();
}

// Sends the category marked as published and puts the old state back if that fails. Unlike a
// download, just OK counts as success here.
platform::Task AppStageDetailPrefab::uploadTask() {
    const ActionScope scope = actionScope();
    const auto& [self, p, c, u, server, vm] = scope;
    if (!c || !u) co_return;
    Response response = Response::NG;
    std::string code;
    // Kept for the rollback: the failed branch needs to know whether the category was LOCAL or
    // LOCAL_UPDATED, since the two lead to different captions and dialogs.
    const PS* remembered = c->publishState;
    // The line sent carries the state the category has once it is published.
    c->publishState = &PS::UPLOADED;
    // The cast shares the same object, so the upload built below sees the state just set. When it
    // fails nothing is sent, the response stays NG and the state is rolled back like any other
    // failure.
    auto cw = std::dynamic_pointer_cast<catalogue::CwStageCategory>(c);
    if (server && cw) {
        const userdata::CwCategoryUpload upload(*cw);
        platform::Task send = server->uploadCategory([&response](Response r) { response = r; }, *u, upload,
                                                     [&code](const std::string& r) { code = r; });
        co_await send;
    } else if (!cw) {
        platform::Log::error("uploadTask: not a crossword category, " + c->categoryKey + " is not sent");
    }
    if (response == Response::OK) {
        if (vm) vm->remoteAndLocalSaveCount += 1;
    } else {
        // Must happen before the redraw at the end, which reads this state; otherwise the button
        // would say the category is published.
        c->publishState = remembered;
        // The server's limit of categories per player is no network fault: it takes a title of its own.
        if (vm && code == kTooManyCategories)
            vm->openNetworkNgDialog(
                local("作成できる問題集の数の上限に達しました", "You have reached the limit of categories."),
                Lstrings::en("お知らせ", "Notice"));
        else if (vm)
            vm->openNetworkNgDialog(
                local("アップロードできませんでした。<br>ネットワーク状況をご確認ください。",
                      "Failed to upload. <br> Please check the networking state"));
    }
    if (self) self->pageUpdate();
    if (vm) vm->pageUpdateCount += 1;
}

// Reverts a changed category: loads the server's copy and swaps it in for the player's version.
// The player's version is removed after the copy has arrived with stages, so a failed load loses
// nothing.
platform::Task AppStageDetailPrefab::deleteTask() {
    platform::Ref<AppStageDetailPrefab> self(this);
    platform::Ref<shell::VelmoraPage> p = page;
    auto c = category();
    platform::Ref<shell::ViewManager> vm = p ? p->viewManager : nullptr;
    framework::QodSystem* qod = p ? p->QOD.get() : nullptr;
    if (!c) co_return;
    std::shared_ptr<catalogue::AppStageCategory> copy;
    platform::Task load = userdata::CatalogueLoader::categoryForceLoadOne(
        qod, [&copy](std::shared_ptr<catalogue::AppStageCategory> loaded) { copy = std::move(loaded); }, c);
    co_await load;
    // A copy whose stages did not arrive is a failed load: taking it would
    // replace the player's category with an empty one.
    if (copy && (!copy->stages || copy->stages->empty())) {
        platform::Log::error("deleteTask: the server copy of " + c->categoryKey + " came without stages");
        copy = nullptr;
    }
    if (copy) {
        // The order matters: the copy has the key of the old object, and adding it while that key
        // is still listed would leave the old one in place.
        removeFromCatalogue(c);
        catalogue::Tamvoks::addIfKeyNotExistsTo(copy, catalogue());
        // The stage still points at the replaced object, which this task keeps alive through c.
        // Pointing it at the copy lets category() find the right state in the redraw below; the
        // catalogue is what owns the copy.
        if (self && self->appStage) self->appStage->category = copy;
        if (vm) vm->remoteAndLocalSaveCount += 1;
    } else if (vm) {
        vm->openNetworkNgDialog(
            local("更新前の状態を取得できませんでした。<br>ネットワーク状況をご確認ください。",
                  "Failed to download old version. <br> Please check the networking state"));
    }
    if (self) self->pageUpdate();
    if (vm) vm->pageUpdateCount += 1;
    // The page closes on success and failure alike, after the redraw and after any network dialog
    // has been opened.
    if (p) p->gameObject().setActive(false);
}

void AppStageDetailPrefab::onGoButton() {
    shell::VelmoraPage* p = page.get();
    if (!p || !p->viewParam || !appStage) return;
    p->viewParam->setSelectedAppStage(appStage);
    // Clears a record that onShowBestTimeButton() may have left behind, since both buttons open
    // the same view and the record is what tells them apart.
    p->viewParam->appResumeData = nullptr;
    if (p->viewManager) p->viewManager->goHitAndBlow();
}

void AppStageDetailPrefab::onShowBestTimeButton() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    if (!u || !appStage || !p->viewParam) return;
    // Checked again although the button is disabled without a record, so that the lookup below is
    // made for a key that exists.
    if (!u->appHistory.resumeBestTimeDatas.containsKey(appStage->stageId)) return;
    p->viewParam->setSelectedAppStage(appStage);
    p->viewParam->appResumeData = u->appHistory.resumeBestTimeDatas.get(appStage->stageId);
    if (p->viewManager) p->viewManager->goHitAndBlow();
}

void AppStageDetailPrefab::onShowDataButton() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    if (!u || !appStage || !p->viewParam) return;
    if (p->viewManager) p->viewManager->goRecord();
    // A new list is built for each press; it shares the record objects with the user's history and
    // does not duplicate them.
    auto list = std::make_shared<std::vector<std::shared_ptr<catalogue::AppResumeData>>>();
    for (const auto& r : u->appHistory.resumeSaveDatas)
        if (r && catalogue::AppStages::toStage(r->clStageKey) == appStage) list->push_back(r);
    p->viewParam->resumeShowDatas = list;
}

void AppStageDetailPrefab::awake() {
    // The hooks capture this reference and not the bare pointer, and test it before each call, so
    // a press after the panel is gone does nothing.
    platform::Ref<AppStageDetailPrefab> self(this);
    // Pairs each button with its handler, so a new action needs one more row here. The delete
    // button opens its dialog, and the two confirm buttons do the work.
    const std::pair<ButtonHook*, void (AppStageDetailPrefab::*)()> actions[] = {
        {&goButton, &AppStageDetailPrefab::onGoButton},
        {&showBestButton, &AppStageDetailPrefab::onShowBestTimeButton},
        {&showDataButton, &AppStageDetailPrefab::onShowDataButton},
        {&dlPubButton, &AppStageDetailPrefab::onDlPubButton},
        {&deleteButton, &AppStageDetailPrefab::openDeleteDialog},
        {&publishConfirmButton, &AppStageDetailPrefab::publish},
        {&deleteConfirmButton, &AppStageDetailPrefab::deleteCategory},
    };
    for (auto [hook, action] : actions)
        hook->hook([self, action] {
            if (self) (self.get()->*action)();
        });
    publishCancelButton.hook([self] {
        if (self) shell::ViewManagers::setActive(self->publishDialog, false);
    });
    deleteCancelButton.hook([self] {
        if (self) shell::ViewManagers::setActive(self->deleteDialog, false);
    });
}

// Hands the object references of the panel to the visitor. A reference field added to the class
// needs an entry here too, or the visitor will not see it.
void AppStageDetailPrefab::visitRefs(platform::RefVisitor& v) {
    for (auto* l : {&bestTryText, &clearCountText, &clearedText, &stageNameText, &targetText, &goButtonText,
                    &dlPubButtonText, &deleteButtonText, &showBestButtonText, &showDataButtonText,
                    &publishDialogText, &deleteDialogText})
        v(*l);
    v(checkboxPrefab);
    v(goButtonGo);
    v(dlPubButtonGo);
    v(deleteButtonGo);
    v(iconPrefab);
    v(publishDialog);
    v(deleteDialog);
    for (auto* b : {&goButton, &dlPubButton, &deleteButton, &showBestButton, &showDataButton,
                    &publishConfirmButton, &publishCancelButton, &deleteConfirmButton, &deleteCancelButton})
        v(b->button);
    v(page);
}

// Creates the panel, its widgets and both dialogs and stores references to them in the component.
// The texts that depend on a stage stay empty until bind().
CwStageDetailPrefab& CwStageDetailPrefab::build(platform::Scene& scene, platform::GameObject* parent,
                                                platform::Vec2 centre, platform::Vec2 size,
                                                platform::GameObject* dialogParent) {
    using platform::UiBuilder;
    platform::Image& back =
        UiBuilder::panel(scene, parent, "stageDetailPrefab", centre, size, Color::rgb8(40, 54, 82), 12);
    platform::GameObject& root = back.gameObject();
    auto& self = root.addComponent<CwStageDetailPrefab>();
    const Color text = Color::white;
    auto label = [&](const char* name, platform::Vec2 at, platform::Vec2 box, float fs) -> platform::Label& {
        platform::Label& l = UiBuilder::label(scene, &root, name, "", at, box, fs, text);
        l.raycastTarget = false;
        return l;
    };
    // Positions count from the panel's centre with y upwards: for a height of 600 top is 300, so
    // the stage name sits at 274 and the go button at -200.
    const float top = size.y / 2;
    self.stageNameText = &label("stageNameText", {0, top - 26}, {size.x - 20, 36}, 22);
    platform::markAsData(*self.stageNameText);  // the category's genre and name within the header
    self.checkboxPrefab =
        &shell::CheckboxPrefab::build(scene, &root, "checkboxPrefab", {-60, top - 66}, 20, false);
    self.clearedText = &label("clearedText", {10, top - 66}, {120, 24}, 18);
    self.targetText = &label("targetText", {0, top - 100}, {size.x - 20, 28}, 17);
    self.clearCountText = &label("clearCountText", {0, top - 146}, {size.x - 20, 56}, 16);
    self.bestTryText = &label("bestTryText", {0, top - 182}, {size.x - 20, 20}, 14);
    auto button = [&](const char* name, const char* ja, const char* en, platform::Vec2 at, platform::Vec2 box,
                      Color face, ButtonHook& hook, platform::Ref<platform::GameObject>* go,
                      platform::Ref<platform::Label>& caption) {
        auto parts = UiBuilder::button(scene, &root, name, Lstrings::en(ja, en).toString(), at, box, face,
                                       Color::white, 18);
        // The captions written by the redraw keep what it writes; fixed ones follow the locale.
        if (*ja) parts.label.gameObject().addComponent<shell::BilingualLabel>().text = Lstrings::en(ja, en);
        hook.button = &parts.button;
        caption = &parts.label;
        // The two record buttons pass null here because the redraw disables them and does not hide
        // them.
        if (go) *go = &parts.object;
    };
    button("goButton", "プレイ", "Play", {0, -top + 100}, {size.x - 40, 50}, Color::rgb8(230, 120, 40),
           self.goButton, &self.goButtonGo, self.goButtonText);
    // Measured from the bottom edge this button covers 102 to 146 and the go button 75 to 125, so
    // they overlap. The layout counts on the page's view parameters showing one of them at a time.
    button("dlPubButton", "", "", {0, -top + 124}, {size.x - 40, 44}, shell::ShellStyle::button,
           self.dlPubButton, &self.dlPubButtonGo, self.dlPubButtonText);
    button("deleteButton", "", "", {0, -top + 75}, {size.x - 40, 38}, Color::rgb8(200, 70, 70),
           self.deleteButton, &self.deleteButtonGo, self.deleteButtonText);
    // The two record buttons share a row: for a width of 400 they span -188 to -12 and 12 to 188,
    // leaving a gap of 24.
    button("showBestButton", "ベスト記録", "Best", {-(size.x / 4), -top + 30}, {size.x / 2 - 24, 36},
           Color::rgb8(90, 104, 130), self.showBestButton, nullptr, self.showBestButtonText);
    button("showDataButton", "過去データ", "Records", {size.x / 4, -top + 30}, {size.x / 2 - 24, 36},
           Color::rgb8(90, 104, 130), self.showDataButton, nullptr, self.showDataButtonText);
    // Both stay hidden until a redraw decides, since they have no caption before that.
    self.dlPubButtonGo->setActive(false);
    self.deleteButtonGo->setActive(false);

    // The two confirmations: a message, confirm and cancel.
    auto confirm = [&](const char* name, const char* titleJa, const char* titleEn,
                       platform::Ref<platform::GameObject>& dialog, platform::Ref<platform::Label>& message,
                       ButtonHook& yes, ButtonHook& no) {
        // With a separate dialog parent the dialogs lie outside the panel's own tree, so hiding
        // the panel does not hide them; pageUpdate() and the buttons switch them by their own
        // references.
        shell::DialogFrame f = shell::dialogFrame(scene, dialogParent ? dialogParent : &root, name,
                                                  Lstrings::en(titleJa, titleEn), {520, 260});
        f.object.addComponent<shell::ConfirmDialogPrefab>();
        message = &UiBuilder::label(scene, &f.panel, "Message", "", {0, 14}, {480, 100}, 20,
                                    shell::ShellStyle::text);
        message->raycastTarget = false;
        auto ok = shell::shellButton(scene, &f.panel, "ConfirmButton", Lstrings::en("はい", "Yes"),
                                     {-110, -84}, {180, 48}, nullptr);
        yes.button = &ok.button;
        auto cancel =
            shell::shellButton(scene, &f.panel, "CancelButton", Lstrings::en("キャンセル", "Cancel"),
                               {110, -84}, {180, 48}, nullptr);
        cancel.image.color = Color::rgb8(120, 132, 150);
        no.button = &cancel.button;
        dialog = &f.object;
    };
    confirm("publishDialog", "問題集の公開", "Publish", self.publishDialog, self.publishDialogText,
            self.publishConfirmButton, self.publishCancelButton);
    confirm("deleteDialog", "確認", "Confirm", self.deleteDialog, self.deleteDialogText,
            self.deleteConfirmButton, self.deleteCancelButton);
    // The stage's icon, small, at the panel's top-left corner.
    AppStageIconPrefab& icon = AppStageIconPrefab::buildTemplate(scene, &root);
    icon.gameObject().transform().anchoredPosition = {34, -66};
    icon.gameObject().transform().localScale = {0.5f, 0.5f, 1};
    icon.gameObject().setActive(true);
    self.iconPrefab = &icon;
    // The preview: the 512 x 768 cells of the grid widget shown small
    // in the free space above the go button.
    platform::GameObject& fit = UiBuilder::node(scene, &root, "StagePreview", {0, -top + 185}, {0, 0});
    fit.transform().localScale = {kPreviewScale, kPreviewScale, 1};
    // Shifting the grid by the negated centre puts the middle of its cells on the scaler's origin.
    // The offset is in unscaled units: a shift of 100 here moves the picture by 8.5.
    platform::GameObject& gridNode =
        UiBuilder::node(scene, &fit, "CwField", {-kPreviewCentre.x, -kPreviewCentre.y}, {0, 0});
    self.fieldPrefab = &CwFieldPrefab::build(scene, gridNode);
    // The preview is not played: no cursor on it.
    self.fieldPrefab->showCursor = false;
    return self;
}

// The base call comes first because it stores appStage, which the cast reads. The grid is filled
// here and not in pageUpdate(), so later redraws leave it alone; a stage that is no crossword
// leaves the previous grid showing.
void CwStageDetailPrefab::bind(shell::VelmoraPage* p, std::shared_ptr<catalogue::AppStage> stage) {
    AppStageDetailPrefab::bind(p, stage);
    auto cw = std::dynamic_pointer_cast<catalogue::CwStage>(appStage);
    if (fieldPrefab && cw) fieldPrefab->bind(p, cw->emptyCwField());
}

// The base class reports its own references, and just the one added by this class follows.
void CwStageDetailPrefab::visitRefs(platform::RefVisitor& v) {
    AppStageDetailPrefab::visitRefs(v);
    v(fieldPrefab);
}

}  // namespace stages
