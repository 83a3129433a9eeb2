// The category actions of the stage detail panel, on a page that shows the
// download / publish button: downloading another player's category,
// publishing an own one, deleting it unpublished or reverting it to the
// published copy, with the confirmations and the network-error dialogs.

#include <filesystem>

#include "app/BuiltAppFixture.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/ui/Button.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/CwCategoryUpload.hpp"

namespace builtapp {
namespace {

using catalogue::AppStageCategory;
using catalogue::CwStageCategory;
using PS = catalogue::AppStageCategoryPublishState;

// Opens categories on the stage detail panel and checks what its actions do to the catalogue, the
// publish state, the save counter and the posted forms. The fixture sets up a user, a page with
// its own stage select and an empty static catalogue. A test builds a category, opens it, puts
// canned replies in http.answers, and presses a button or calls the panel directly. It then calls
// settle() so that the loading tasks finish before the results are read. Failure cases also call
// closeNg() so that one case's message cannot satisfy the next.
const std::string kDownloadNg = "ダウンロードできませんでした。<br>ネットワーク状況をご確認ください。";
const std::string kUploadNg = "アップロードできませんでした。<br>ネットワーク状況をご確認ください。";
const std::string kRevertNg = "更新前の状態を取得できませんでした。<br>ネットワーク状況をご確認ください。";

// The value of the posted field, or "<absent>".
std::string field(const platform::FormFields& form, const std::string& name) {
    for (const auto& [k, v] : form)
        if (k == name) return v;
    // A marker instead of an empty string, so a field that was not posted can be told from one
    // posted empty.
    return "<absent>";
}

// A page like the stage editor or the profile: its own stage select, no go
// button, the download / publish button shown.
class DlPubPage : public stages::CategoryDetailOpenable {
public:
    // Null until the test fixture installs a stage select; it serves both as the page and as its
    // stage select dialog.
    stages::AppStageSelect* dialog = nullptr;
    bool showGoButton() const override { return false; }
    bool showDlPubButton() const override { return true; }
    stages::AppStageSelect* stageSelectDialog() override { return dialog; }
    shell::VelmoraPage* page() override { return dialog; }
};

// Holds the user, the page and the helpers shared by the tests. The catalogue, the master file
// lines and the stage line map are statics, so the constructor provides a new empty catalogue and
// the destructor clears all three.
class StageActionsTest : public BuiltAppFixture {
protected:
    StageActionsTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        // Set by hand, so the tests start from a completed load without stepping through it.
        qod->loadingProcessTree->completed = true;
        platform::GameObject* pages = vm->clStageCategorySel->parent();
        // The new stage select goes under the same parent object as the category selection page.
        fixture.dialog = &stages::AppStageSelect::install(scene, *pages, qod);
        AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
    }
    ~StageActionsTest() override {
        AppStageCategory::stageCategories.reset();
        AppStageCategory::stageCategoryMasterFileLines.clear();
        AppStageCategory::stageLineMap = {};
    }
    // Builds a category with fixed words and numbered stages: stageCount 2 gives lines starting
    // with 01 and 02. The chain is created after the loop because it needs the complete stage
    // list. The result is not put in the catalogue; opening it or a push_back does that.
    static std::shared_ptr<CwStageCategory> category(const std::string& key, const std::string& creator,
                                                     const PS* state, int stageCount = 2) {
        auto c = std::make_shared<CwStageCategory>(key, "名前", "国", 1, creator, state);
        c->words = "いぬ;ねこ";
        c->addWords = "とら";
        for (int i = 1; i <= stageCount; ++i) {
            auto s = std::make_shared<catalogue::CwStage>(c, "0" + std::to_string(i) + ",0:0:f:ア");
            c->stages->push_back(s);
        }
        catalogue::Tamvoks::createChain(*c->stages, c);
        return c;
    }
    // Own keys start with the user's id, in the same form as "999_animals" for creator 999.
    std::string own(const std::string& key) const { return user->identity.userId + "_" + key; }
    void open(const std::shared_ptr<AppStageCategory>& c) {
        stages::CategoryDetailOpenables::openDetail(&fixture, c, vp);
    }
    stages::AppStageDetailPrefab& panel() { return *fixture.dialog->stageDetailPrefab; }
    // Compares pointers, not keys, so another object with the same key does not count as held. The
    // catalogue must not be null here.
    bool catalogueHolds(const std::shared_ptr<AppStageCategory>& c) const {
        const auto& l = *AppStageCategory::stageCategories;
        return std::find(l.begin(), l.end(), c) != l.end();
    }
    // Presses a button of the panel or its confirmations through its listeners.
    static void press(const stages::ButtonHook& hook) {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps a missing button
        // from being dereferenced.
        ASSERT_TRUE(hook.button);
        hook.button->onClick.invoke();
    }
    // Runs the loading overlay's tasks to their end.
    void settle() {
        // Steps once before looking at the task count, so at least one frame runs even if the
        // count is already 0.
        driver.step();
        ASSERT_TRUE(stepUntil([&] { return vm->loadingTaskNum == 0; }, 60));
    }
    // Needs both the visible dialog and the exact text, since either one alone could be left from
    // something else.
    bool ngDialogShows(const std::string& text) const {
        return pv->networkNgDialog->activeSelf() && vp->networkNgDialogMessage == text;
    }
    void closeNg() {
        vm->closeNetworkNgDialog();
        // Drops the stored text as well as closing the dialog, so a later case in the same loop
        // must set its own message.
        vp->networkNgDialogMessage.reset();
    }

    std::shared_ptr<userdata::User> user;
    // The page that the panel is opened for, passed by address to openDetail; it is not the gtest
    // fixture.
    DlPubPage fixture;
};

// ---- download

TEST_F(StageActionsTest, DownloadAppendsTheUserOnceAddsTheCategoryAndCountsForTheAd) {
    // The creator 999 is not the current user, so the panel offers a download and no delete
    // button.
    auto other = category("999_animals", "999", &PS::UPLOADED);
    open(other);
    EXPECT_FALSE(panel().goButtonGo->activeSelf());
    ASSERT_TRUE(panel().dlPubButtonGo->activeSelf());
    EXPECT_EQ(panel().dlPubButtonText->text(), "この問題集をダウンロード");
    EXPECT_TRUE(panel().dlPubButton.button->interactable);
    EXPECT_FALSE(panel().deleteButtonGo->activeSelf());

    http.answers["put_line_to_file"] = "QZ0000";
    // Counters are read just before the action and compared as differences, so saves made during
    // set-up do not matter.
    const auto saves = vm->remoteAndLocalSaveCount;
    press(panel().dlPubButton);
    settle();
    ASSERT_EQ(http.count("put_line_to_file"), 1u);
    const auto& form = http.forms.back();
    // The path is built from the creator and the full key: creator 999 and key 999_animals give
    // category/999/999_animals.
    EXPECT_EQ(field(form, "filePath"), "category/999/999_animals/downloaded.txt");
    EXPECT_EQ(field(form, "putText"), user->identity.userId);
    EXPECT_EQ(field(form, "duplCheck"), "1") << "the server appends the line only once";
    EXPECT_TRUE(catalogueHolds(other));
    EXPECT_EQ(vm->remoteAndLocalSaveCount, saves + 1);
    // The panel counts its successful downloads; the routine ad depends on this number.
    EXPECT_EQ(panel().count, 1);
    EXPECT_EQ(panel().dlPubButtonText->text(), "ダウンロード済み");
    EXPECT_FALSE(panel().dlPubButton.button->interactable);
    EXPECT_EQ(AppStageCategory::stageCategories->size(), 1u);
}

TEST_F(StageActionsTest, TheRoutineAdIsReservedOnTheSecondFifthAndEighthDownloadOfOnePanel) {
    // A repeat the server reports as such (DUPL) counts as a download too.
    const char* replies[] = {"QZ0000", "QZ0010"};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // An emptied catalogue and a new key each round make every opening a first download, while
        // the panel and its count carry on.
        AppStageCategory::stageCategories->clear();
        open(category("999_c" + std::to_string(n), "999", &PS::UPLOADED));
        // Odd n takes QZ0010 and even n QZ0000, so the ads at 2 and 8 follow a plain success and
        // the one at 5 follows a repeat.
        http.answers["put_line_to_file"] = replies[n % 2];
        // Removes the reservation of the round before; otherwise the ad reserved at n = 2 would
        // still be seen at n = 3.
        vp->adsenceClear();
        panel().onDlPubButton();
        settle();
        EXPECT_EQ(panel().count, n);
        const bool ad = n == 2 || n == 5 || n == 8;
        EXPECT_EQ(vp->reservedAdsense(), ad ? &userdata::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE : nullptr);
    }
}

TEST_F(StageActionsTest, AFailedDownloadShowsTheErrorAndChangesNothing) {
    auto other = category("999_animals", "999", &PS::UPLOADED);
    open(other);
    struct Case {
        const char* name;
        // nullopt means no canned answer at all, which differs from an answer that arrives empty.
        std::optional<std::string> answer;
    } cases[] = {{"server down", std::nullopt}, {"refused", std::string("QZ0500")}, {"empty", std::string()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answers outlive a round, so the old one is erased before the case sets its own.
        http.answers.erase("put_line_to_file");
        if (c.answer) http.answers["put_line_to_file"] = *c.answer;
        const auto saves = vm->remoteAndLocalSaveCount;
        panel().onDlPubButton();
        settle();
        EXPECT_TRUE(ngDialogShows(kDownloadNg));
        EXPECT_FALSE(catalogueHolds(other));
        EXPECT_EQ(panel().count, 0);
        EXPECT_EQ(vm->remoteAndLocalSaveCount, saves);
        // The button keeps its download text after a failure, so the next round can try again on
        // the same open panel.
        EXPECT_EQ(panel().dlPubButtonText->text(), "この問題集をダウンロード");
        closeNg();
    }
    // The panel is already open when the locale changes, so the English message shows that the
    // text is not fixed at opening. The empty answer of the last case is still set and makes this
    // download fail too.
    framework::Const::setLocale(&framework::Locale::EN);
    panel().onDlPubButton();
    settle();
    EXPECT_EQ(vp->networkNgDialogMessage, "Failed to download. <br> Please check the networking state");
}

TEST_F(StageActionsTest, ADownloadBeforeAnyCatalogueStartsOneRatherThanDroppingTheCategory) {
    auto other = category("999_animals", "999", &PS::UPLOADED);
    // A null catalogue, not an empty one: the panel has to open without it, and the download has
    // to create it.
    AppStageCategory::stageCategories.reset();
    open(other);
    EXPECT_EQ(panel().dlPubButtonText->text(), "この問題集をダウンロード");
    http.answers["put_line_to_file"] = "QZ0000";
    panel().onDlPubButton();
    settle();
    // Checked with ASSERT because catalogueHolds dereferences the catalogue.
    ASSERT_TRUE(AppStageCategory::stageCategories);
    EXPECT_TRUE(catalogueHolds(other));
}

// ---- the own category on the panel

TEST_F(StageActionsTest, AnOwnCategoryIsAddedToTheCatalogueAndItsButtonsFollowThePublishState) {
    struct Case {
        const PS* state;
        const char* button;
        bool usable;
        bool deleteShown;
        const char* deleteText;
    } cases[] = {{&PS::UPLOADED, "公開済み", false, false, ""},
                 {&PS::LOCAL, "この問題集を公開", true, true, "公開せずに削除する"},
                 {&PS::LOCAL_UPDATED, "更新内容をアップロード", true, true, "変更前の状態に戻す"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state->name());
        // The cases share one key, so the category of the case before must go first, or the size
        // check below would be off.
        AppStageCategory::stageCategories->clear();
        auto mine = category(own("mine"), user->identity.userId, c.state);
        open(mine);
        EXPECT_TRUE(catalogueHolds(mine));
        // Opening the same category again must find it in the catalogue and not append it a second
        // time.
        open(mine);
        EXPECT_EQ(AppStageCategory::stageCategories->size(), 1u) << "added once";
        EXPECT_EQ(panel().dlPubButtonText->text(), c.button);
        EXPECT_EQ(panel().dlPubButton.button->interactable, c.usable);
        // A button that cannot be used shows its text at half opacity.
        EXPECT_EQ(panel().dlPubButtonText->color.a, c.usable ? 1.f : 0.5f);
        EXPECT_EQ(panel().deleteButtonGo->activeSelf(), c.deleteShown);
        if (c.deleteShown) EXPECT_EQ(panel().deleteButtonText->text(), c.deleteText);
        EXPECT_FALSE(panel().publishDialog->activeSelf());
        EXPECT_FALSE(panel().deleteDialog->activeSelf());
    }
}

// ---- publish

TEST_F(StageActionsTest, PublishAsksFirstThenSendsTheCategoryMarkedUploaded) {
    auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL);
    open(mine);
    press(panel().dlPubButton);
    ASSERT_TRUE(panel().publishDialog->activeInHierarchy());
    EXPECT_EQ(http.count("upload_category"), 0u) << "nothing is sent before the confirmation";
    // Cancelling must only close the dialog; the count of 0 below shows that no request was queued
    // by the first press.
    press(panel().publishCancelButton);
    EXPECT_FALSE(panel().publishDialog->activeSelf());
    EXPECT_EQ(http.count("upload_category"), 0u);

    http.answers["upload_category"] = "QZ0000";
    const auto saves = vm->remoteAndLocalSaveCount;
    const auto redraws = vm->pageUpdateCount;
    press(panel().dlPubButton);
    press(panel().publishConfirmButton);
    EXPECT_FALSE(panel().publishDialog->activeSelf());
    // Read before settle() runs any frame, so the state changes at the confirmation and not when
    // the server answers.
    EXPECT_EQ(mine->publishState, &PS::UPLOADED) << "set before the reply";
    settle();
    ASSERT_EQ(http.count("upload_category"), 1u);
    const auto& form = http.forms.back();
    EXPECT_EQ(field(form, "id"), user->identity.userId);
    EXPECT_EQ(field(form, "categoryKey"), own("mine"));
    // The posted line ends in UPLOADED although the category was opened as LOCAL, which is why the
    // state has to change before the line is made.
    EXPECT_EQ(field(form, "master"), own("mine") + ",名前,国,1," + user->identity.userId + ",UPLOADED");
    EXPECT_EQ(field(form, "words"), "いぬ;ねこ");
    EXPECT_EQ(field(form, "addWords"), "とら");
    // Stage lines are joined by a newline, with none after the last one.
    EXPECT_EQ(field(form, "stages"),
              (*mine->stages)[0]->toEscapedLineString() + "\n" + (*mine->stages)[1]->toEscapedLineString());
    EXPECT_EQ(mine->publishState, &PS::UPLOADED);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, saves + 1);
    // At least one redraw is required, not an exact number, since other steps on the way may ask
    // for one too.
    EXPECT_GT(vm->pageUpdateCount, redraws);
    EXPECT_EQ(panel().dlPubButtonText->text(), "公開済み");
    EXPECT_FALSE(panel().deleteButtonGo->activeSelf());
}

TEST_F(StageActionsTest, AFailedPublishRestoresTheStateAndShowsTheUploadError) {
    struct Case {
        const PS* state;
        std::optional<std::string> answer;
        const char* button;
    } cases[] = {{&PS::LOCAL, std::nullopt, "この問題集を公開"},
                 {&PS::LOCAL, std::string("QZ0403"), "この問題集を公開"},
                 {&PS::LOCAL_UPDATED, std::nullopt, "更新内容をアップロード"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state->name());
        http.answers.erase("upload_category");
        if (c.answer) http.answers["upload_category"] = *c.answer;
        auto mine = category(own("mine"), user->identity.userId, c.state);
        AppStageCategory::stageCategories->clear();
        open(mine);
        const auto saves = vm->remoteAndLocalSaveCount;
        // Calls the action directly and so skips the confirmation, which has its own test.
        panel().publish();
        EXPECT_EQ(mine->publishState, &PS::UPLOADED);
        settle();
        // The state the category had before the attempt returns, because nothing was published.
        EXPECT_EQ(mine->publishState, c.state);
        EXPECT_TRUE(ngDialogShows(kUploadNg));
        EXPECT_EQ(vm->remoteAndLocalSaveCount, saves);
        EXPECT_EQ(panel().dlPubButtonText->text(), c.button);
        closeNg();
    }
}

TEST_F(StageActionsTest, TheUploadAdapterGivesTheCategoryTexts) {
    auto c = category("1_k", "1", &PS::LOCAL_UPDATED, 3);
    // Puts a null at index 1 of three stages, so the real ones are at 0, 2 and 3, the indices
    // compared below.
    c->stages->insert(c->stages->begin() + 1, nullptr);
    const userdata::CwCategoryUpload upload(*c);
    EXPECT_EQ(upload.escapedCategoryKey(), "1_k");
    EXPECT_EQ(upload.toEscapedLineString(), c->toEscapedLineString());
    EXPECT_EQ(upload.uploadWords(), "いぬ;ねこ");
    EXPECT_EQ(upload.uploadAddWords(), "とら");
    EXPECT_EQ(upload.stageLines(), (std::vector<std::string>{(*c->stages)[0]->toEscapedLineString(),
                                                             (*c->stages)[2]->toEscapedLineString(),
                                                             (*c->stages)[3]->toEscapedLineString()}))
        << "a missing stage is skipped, not sent as a blank line";
}

// Clicks the buttons by object name below the panel or dialog, where press() only invokes the
// listeners, so this also covers the buttons being reachable while a confirmation is open.
TEST_F(StageActionsTest, TheConfirmationsTakeTapsOverThePanel) {
    auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL);
    open(mine);
    driver.step();
    http.answers["upload_category"] = "QZ0000";
    clickButton(panel().gameObject(), "dlPubButton");
    ASSERT_TRUE(panel().publishDialog->activeInHierarchy());
    clickButton(*panel().publishDialog, "ConfirmButton");
    settle();
    EXPECT_EQ(http.count("upload_category"), 1u);
    EXPECT_EQ(mine->publishState, &PS::UPLOADED);

    // The publish above left the category UPLOADED, a state without a delete button. Setting LOCAL
    // by hand and updating the page brings that button back.
    mine->publishState = &PS::LOCAL;
    panel().pageUpdate();
    clickButton(panel().gameObject(), "deleteButton");
    ASSERT_TRUE(panel().deleteDialog->activeInHierarchy());
    clickButton(*panel().deleteDialog, "CancelButton");
    EXPECT_FALSE(panel().deleteDialog->activeSelf());
    EXPECT_TRUE(catalogueHolds(mine));
}

// ---- delete and revert

TEST_F(StageActionsTest, DeletingAnUnpublishedCategoryAsksThenRemovesItAndClosesTheDialog) {
    auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL);
    open(mine);
    press(panel().deleteButton);
    ASSERT_TRUE(panel().deleteDialog->activeInHierarchy());
    EXPECT_TRUE(catalogueHolds(mine)) << "nothing happens before the confirmation";
    // After a cancel the category stays and the stage select remains open, so the delete button
    // can be pressed again below.
    press(panel().deleteCancelButton);
    EXPECT_TRUE(catalogueHolds(mine));
    EXPECT_TRUE(fixture.dialog->gameObject().activeSelf());

    const auto redraws = vm->pageUpdateCount;
    press(panel().deleteButton);
    // A second object with the same key is added while the dialog is open, so removing only the
    // opened object would leave one behind.
    AppStageCategory::stageCategories->push_back(category(own("mine"), user->identity.userId, &PS::LOCAL));
    press(panel().deleteConfirmButton);
    EXPECT_TRUE(AppStageCategory::stageCategories->empty()) << "every object of the key goes";
    EXPECT_FALSE(fixture.dialog->gameObject().activeSelf());
    EXPECT_EQ(vm->pageUpdateCount, redraws + 1);
    // An unpublished category exists only on the device, so the deletion has nothing to ask of the
    // server.
    EXPECT_TRUE(http.asked.empty()) << "no server call";
}

TEST_F(StageActionsTest, RevertingTakesTheServerCopyInPlaceOfTheChangedCategory) {
    auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL_UPDATED, 3);
    // Never put in the catalogue: it only supplies the master line and the stage path under which
    // the published copy is found. It has one stage against three in the changed category, so the
    // two can be told apart.
    auto server = category(own("mine"), user->identity.userId, &PS::UPLOADED, 1);
    AppStageCategory::stageCategoryMasterFileLines = {server->toEscapedLineString()};
    AppStageCategory::stageLineMap.set(server->stagePath(), {"01,0:0:f:イ"});
    // The words arrive one per line and end up joined by semicolons, as the check of copy->words
    // shows.
    http.answers["get_file"] = "うし\nうま";
    open(mine);
    // The catalogue holds another object of the same key (a copy the device
    // cache made): it goes too, so the published copy can take the place.
    auto cached = category(own("mine"), user->identity.userId, &PS::LOCAL_UPDATED, 3);
    AppStageCategory::stageCategories->push_back(cached);
    press(panel().deleteButton);
    EXPECT_EQ(panel().deleteDialog->activeSelf(), true);
    const auto saves = vm->remoteAndLocalSaveCount;
    press(panel().deleteConfirmButton);
    settle();
    EXPECT_FALSE(catalogueHolds(mine));
    ASSERT_EQ(AppStageCategory::stageCategories->size(), 1u);
    auto copy = std::dynamic_pointer_cast<CwStageCategory>(AppStageCategory::stageCategories->front());
    ASSERT_TRUE(copy);
    // The key is the same, so only the object identity proves that the category was replaced and
    // not edited in place.
    EXPECT_NE(copy, mine);
    EXPECT_EQ(copy->categoryKey, own("mine"));
    EXPECT_EQ(copy->publishState, &PS::UPLOADED);
    EXPECT_EQ(copy->stages->size(), 1u);
    EXPECT_EQ(copy->words, "うし;うま");
    // The panel's current stage must belong to the new copy, not to the category that was just
    // removed.
    EXPECT_EQ(panel().appStage->category.lock(), copy);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, saves + 1);
    EXPECT_FALSE(fixture.dialog->gameObject().activeSelf());
    EXPECT_FALSE(pv->networkNgDialog->activeSelf());
}

TEST_F(StageActionsTest, ARevertWithoutAServerCopyShowsTheErrorKeepsTheCategoryAndCloses) {
    struct Case {
        const char* name;
        bool masterHasKey;
    } cases[] = {{"the master lacks the key", false},
                 // The line is known but the stages do not arrive: taking that copy
                 // would replace the player's category with an empty one.
                 {"the server fails the files", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL_UPDATED, 3);
        // Emptied after the category is built and before it is opened; opening then adds this one
        // object, which gives the size of 1 checked below.
        AppStageCategory::stageCategories->clear();
        AppStageCategory::stageCategoryMasterFileLines.clear();
        if (c.masterHasKey)
            AppStageCategory::stageCategoryMasterFileLines = {own("mine") + ",名前,国,1," +
                                                              user->identity.userId + ",UPLOADED"};
        open(mine);
        const auto saves = vm->remoteAndLocalSaveCount;
        const auto redraws = vm->pageUpdateCount;
        // No answer for get_file is set in this test, so even when the master line is found the
        // copy cannot be completed.
        panel().deleteCategory();
        settle();
        EXPECT_TRUE(ngDialogShows(kRevertNg));
        if (c.masterHasKey) EXPECT_GT(http.count("get_file"), 0u) << "the copy was asked for";
        EXPECT_TRUE(catalogueHolds(mine));
        EXPECT_EQ(AppStageCategory::stageCategories->size(), 1u);
        // All three stages and the LOCAL_UPDATED state must survive, since they are the player's
        // unpublished changes.
        EXPECT_EQ(mine->stages->size(), 3u);
        EXPECT_EQ(mine->publishState, &PS::LOCAL_UPDATED);
        EXPECT_EQ(vm->remoteAndLocalSaveCount, saves);
        EXPECT_GT(vm->pageUpdateCount, redraws);
        // The stage select closes after a failed revert as well as after a successful one.
        EXPECT_FALSE(fixture.dialog->gameObject().activeSelf());
        closeNg();
    }
}

TEST_F(StageActionsTest, DeleteDoesNothingForAPublishedCategory) {
    auto mine = category(own("mine"), user->identity.userId, &PS::UPLOADED);
    open(mine);
    // Called directly because the panel shows no delete button for an UPLOADED category; the
    // method itself must ignore that state.
    panel().deleteCategory();
    settle();
    EXPECT_TRUE(catalogueHolds(mine));
    EXPECT_TRUE(fixture.dialog->gameObject().activeSelf());
    EXPECT_TRUE(http.asked.empty());
}

TEST_F(StageActionsTest, TheErrorTextsFollowTheLocale) {
    struct Case {
        const char* action;
        const PS* state;
        const char* text;
    } cases[] = {{"upload", &PS::LOCAL, "Failed to upload. <br> Please check the networking state"},
                 {"revert", &PS::LOCAL_UPDATED,
                  "Failed to download old version. <br> Please check the networking state"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        auto mine = category(own("mine"), user->identity.userId, c.state);
        AppStageCategory::stageCategories->clear();
        open(mine);
        // After the first frame of the opening, which follows the system language.
        driver.step();
        framework::Const::setLocale(&framework::Locale::EN);
        // Both actions fail without further set-up: the upload has no canned answer, and the
        // revert finds no master line for the key.
        if (c.state == &PS::LOCAL)
            panel().publish();
        else
            panel().deleteCategory();
        settle();
        // value_or lets a message that was never set fail the comparison with a readable text.
        EXPECT_EQ(vp->networkNgDialogMessage.value_or("<none>"), c.text);
        EXPECT_TRUE(pv->networkNgDialog->activeSelf());
        closeNg();
    }
}

// Renders the panel and its confirmation and writes both as PNG files to gtest's temporary
// directory. It checks only that rendering and saving succeed and compares no pixels.
// LOCAL_UPDATED is used so that the confirmation is the one for reverting.
TEST_F(StageActionsTest, Screenshots) {
    auto mine = category(own("mine"), user->identity.userId, &PS::LOCAL_UPDATED);
    open(mine);
    vp->commonUpdates();
    driver.step();
    const auto dir = std::filesystem::path(::testing::TempDir());
    auto panelShot = render();
    ASSERT_TRUE(panelShot);
    ASSERT_TRUE(platform::ImageCodec::savePng(*panelShot, dir / "stage-actions-panel.png"));
    panel().openDeleteDialog();
    driver.step();
    auto confirmShot = render();
    ASSERT_TRUE(confirmShot);
    ASSERT_TRUE(platform::ImageCodec::savePng(*confirmShot, dir / "stage-actions-revert.png"));
}

}  // namespace
}  // namespace builtapp
