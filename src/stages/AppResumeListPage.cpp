/*
 * Lists the saved plays handed over in the view parameters and opens the one chosen. Each redraw
 * throws the rows away and builds them again from the records whose stage is still known. A tap on
 * a row stores its record as selectedResume and calls onConfirm, which shows the dialog; Yes leads
 * to onComplete, which passes record and stage on to the game page, and No just closes the dialog.
 * The selected record in the view parameters is the one link between these steps.
 */
#include "stages/AppResumeListPage.hpp"

#include "catalogue/AppResumeData.hpp"
#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/StageRows.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {
// The list on the left, between the top bar and the footer.
constexpr Vec2 kListCentre{-220, 3};
constexpr Vec2 kListSize{470, 414};
constexpr float kSideX = 255;
constexpr Vec2 kDialogSize{600, 400};

// Without a user, or before a sort has been chosen, DATE applies, so callers may use the result
// without a null test.
const catalogue::AppResumeSortType* sortOf(const userdata::User* u) {
    return u && u->appHistory.appResumeSortType ? u->appHistory.appResumeSortType
                                                : &catalogue::AppResumeSortType::DATE;
}
}  // namespace

const shell::VPT* AppResumeListPage::pageType() const {
    return &shell::VPT::APP_RESUME_SEL;
}

void AppResumeListPage::pageUpdate() {
    prepareComponent();
}

void AppResumeListPage::prepareComponent() {
    // The dialog is closed first, since it asks about a row that is about to be destroyed.
    shell::ViewManagers::setActive(confirmDialogGo, false);
    shell::PrefabManager::destroyRows(scene(), itemPrefabs);

    // Records of stages the catalogue no longer holds are not offered.
    auto known = std::make_shared<std::vector<std::shared_ptr<catalogue::AppResumeData>>>();
    // Null records are dropped as well. The result goes into a new vector, so the list that was
    // handed over is not altered for others who hold it.
    if (viewParam && viewParam->resumeShowDatas)
        for (const auto& r : *viewParam->resumeShowDatas)
            if (r && catalogue::AppStages::toStage(r->clStageKey)) known->push_back(r);
    // From here on the view parameters hold exactly the records offered, in the order of the rows.
    // A missing list becomes an empty one.
    if (viewParam) viewParam->resumeShowDatas = known;

    // Set on each redraw in both directions, so the message also disappears once there are
    // records.
    shell::ViewManagers::setActive(emptyMessageGo, known->empty());
    if (prefabManager && itemListScalerGo)
        for (size_t i = 0; i < known->size(); ++i)
            itemPrefabs.emplace_back(&instantiateClResume(
                *prefabManager, this, *itemListScalerGo, (*known)[i],
                {ITEM_LT.x, ITEM_LT.y - ITEM_INTERVAL * static_cast<float>(i), ITEM_LT.z}));
    // The content's height sets how far the list scrolls: three rows give three intervals, none
    // gives 0. It counts the rows really built, not the records, and leaves the width alone.
    if (itemListGo) {
        platform::Transform& t = itemListGo->transform();
        t.setSize({t.size().x, ITEM_INTERVAL * static_cast<float>(itemPrefabs.size())});
    }

    if (sortButtonText)
        sortButtonText->setText(Lstrings::en("並び替え: {0}", "Sort: {0}")
                                    .format(sortOf(user().get())->sortName().toString())
                                    .toString());
}

// Moves on from the type in force, so a user with no choice yet goes from DATE to the type after
// it. Without a user nothing is stored and the caption stays at DATE.
void AppResumeListPage::sortChangeAction() {
    if (auto u = user()) u->appHistory.appResumeSortType = sortOf(u.get())->nextType();
    pageUpdate();
}

// Reached from a row's onClick, which has just set selectedResume. An ended play is offered for
// viewing, any other for resuming; both answers lead through the same onComplete.
void AppResumeListPage::onConfirm() {
    auto record = viewParam ? viewParam->selectedResume : nullptr;
    if (!record) return;
    if (dialogMessage)
        dialogMessage->setText(
            record->ended()
                ? Lstrings::en("結果確認しますか？", "Do you want to check the result?").toString()
                : Lstrings::en("再開しますか？", "Do you want to resume?").toString());
    if (confirmPrefab) {
        // As the list's rows: a record the row cannot show leaves it as far as it got.
        try {
            confirmPrefab->bind(this, record);
        } catch (...) {
        }
    }
    // With no rows in the list there is nothing to choose from, and the dialog stays closed.
    if (!itemPrefabs.empty()) shell::ViewManagers::setActive(confirmDialogGo, true);
}

// The dialog is closed even if the record has gone. Stage and record are both set before the page
// changes, because the game page takes the play handed over from the view parameters.
void AppResumeListPage::onComplete() {
    shell::ViewManagers::setActive(confirmDialogGo, false);
    auto record = viewParam ? viewParam->selectedResume : nullptr;
    if (!record || !viewParam) return;
    viewParam->setSelectedAppStage(catalogue::AppStages::toStage(record->clStageKey));
    viewParam->appResumeData = record;
    if (viewManager) viewManager->goHitAndBlow();
}

// selectedResume keeps its value; the next tap on a row overwrites it before it is read again.
void AppResumeListPage::onCancel() {
    shell::ViewManagers::setActive(confirmDialogGo, false);
}

// Passes on the Refs of the page, the rows included, after those of the base class. A Ref added to
// the class belongs here too.
void AppResumeListPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(confirmDialogGo);
    v(emptyMessageGo);
    v(itemListGo);
    v(itemListScalerGo);
    v(confirmPrefab);
    v(dialogMessage);
    v(sortButtonText);
    for (auto& r : itemPrefabs) v(r);
}

AppResumeListPage& AppResumeListPage::install(platform::Scene& scene, GameObject& page,
                                              framework::QodSystem* qod) {
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<AppResumeListPage>();

    // The list on its back, which frames the rows scrolled past its ends.
    GameObject& back = UiBuilder::panel(scene, &page, "ListBack", kListCentre,
                                        {kListSize.x + 8, kListSize.y + 8}, Color::rgb8(214, 224, 240), 12)
                           .gameObject();
    // The scroll view measures 470 by 414 on a back of 478 by 422, which leaves a rim of 4 on each
    // side.
    platform::ScrollParts scroll = UiBuilder::scrollView(scene, &back, "ItemList", {0, 0}, kListSize);
    self.itemListGo = &scroll.content;
    GameObject& scaler = UiBuilder::node(scene, &scroll.content, "itemListScalerGo", {0, 0}, {0, 0});
    // The scaler has no size of its own and serves as the origin of the rows. Pinned to the
    // content's top-left corner, it stays put when prepareComponent changes the content's height.
    // Its offset is (470 - 440) / 2 = 15 across and -140 / 2 = -70 down.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    // A row's anchored position names its top edge's middle, half a row above its centre.
    scaler.transform().anchoredPosition = {(kListSize.x - AppResumeDataPrefab::kSize.x) / 2,
                                           -AppResumeDataPrefab::kSize.y / 2};
    self.itemListScalerGo = &scaler;
    GameObject& empty = shell::shellLabel(scene, &back, "emptyMessageGo",
                                          Lstrings::en("保存したデータはありません", "No saved plays"),
                                          {0, 0}, {kListSize.x - 40, 60}, 22, shell::ShellStyle::mutedText)
                            .gameObject();
    // Hidden until prepareComponent finds the list empty.
    empty.setActive(false);
    self.emptyMessageGo = &empty;

    shell::shellLabel(scene, &page, "Heading", Lstrings::en("過去データ", "Saved Plays"), {kSideX, 150},
                      {340, 44}, 28, shell::ShellStyle::bar);
    // The sort button's caption is the page's own.
    auto sort = UiBuilder::button(scene, &page, "SortButton", "", {kSideX, 76}, {300, 56},
                                  shell::ShellStyle::button, Color::white, 22);
    // This button is built directly with UiBuilder, so its sound component is added here by hand.
    sort.object.addComponent<shell::ButtonAudioCreator>().QOD = qod;
    sort.button.onClick.addListener([&self] { self.sortChangeAction(); });
    // Kept because prepareComponent writes the name of the current sort into it on each redraw.
    self.sortButtonText = &sort.label;

    shell::DialogFrame dialog =
        shell::dialogFrame(scene, &page, "confirmDialogGo", Lstrings::en("確認", "Confirm"), kDialogSize);
    self.confirmDialogGo = &dialog.object;
    self.dialogMessage = &UiBuilder::label(scene, &dialog.panel, "dialogMessage", "", {0, 118},
                                           {kDialogSize.x - 60, 40}, 24, shell::ShellStyle::text);
    // The dialog shows the chosen play with the same kind of row as the list, filled by the same
    // bind. Its anchors are moved to the centre because buildTemplate pins a row to the top-left
    // corner.
    AppResumeDataPrefab& shownRow = AppResumeDataPrefab::buildTemplate(scene, &dialog.panel);
    shownRow.transform().anchorMin = shownRow.transform().anchorMax = {0.5f, 0.5f};
    shownRow.transform().anchoredPosition = {0, 4};
    // Shown, not tapped.
    if (auto* face = shownRow.gameObject().getComponent<platform::Image>()) face->raycastTarget = false;
    self.confirmPrefab = &shownRow;
    // Both buttons sit 46 above the dialog's lower edge: -400 / 2 + 46 = -154 from its middle.
    shell::shellButton(scene, &dialog.panel, "YesButton", Lstrings::en("はい", "Yes"),
                       {-110, -kDialogSize.y / 2 + 46}, {180, 52}, qod)
        .button.onClick.addListener([&self] { self.onComplete(); });
    shell::shellButton(scene, &dialog.panel, "NoButton", Lstrings::en("いいえ", "No"),
                       {110, -kDialogSize.y / 2 + 46}, {180, 52}, qod)
        .button.onClick.addListener([&self] { self.onCancel(); });
    return self;
}

}  // namespace stages
