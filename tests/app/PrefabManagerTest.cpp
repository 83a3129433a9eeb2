// The list-item factory on a page shell, with the rows of every layer: every
// operation (the factory's own and those of the stage and quiz rows) places its copy
// under the parent at the anchored position with its scale (s, s, 0), the
// copy's handles point into the copy, guarded binds drop their errors and
// unguarded ones leave nothing behind; the friend row, the ladder rung and
// the check box it binds itself.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/AppStage.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "framework/Exceptions.hpp"
#include "modes/ClQaPrefab.hpp"
#include "modes/ClQuiz.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BlackRopePrefab.hpp"
#include "shell/CheckboxPrefab.hpp"
#include "shell/FriendDetailPrefab.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"
#include "shell/ShellFixture.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/StageRows.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingTypeForUser.hpp"

namespace shelltest {
namespace {

using platform::Color;
using platform::UiBuilder;
using platform::Vec2;
using platform::Vec3;
using TextType = FriendDetailPrefab::FriendDetailTextType;

// A page whose redraw does nothing, so rows can be handed a real page object without any page
// content of its own running.
struct ListPage : VelmoraPage {
    void pageUpdate() override {}
};

// A row with a bind that fails half-way.
struct BrokenRow : platform::Component {
    // Set to 1 by the test's bind just before it throws, so the value shows how far the bind got
    // before its error.
    int bound = 0;
};

// Builds the manager with its templates and a parent for the copies. The constructor fills the
// slots with bare rows that hold the component and nothing else, which is enough for checking
// placement. It does not set friendDetailPrefab or a rung template, so the tests of those two run
// on what the manager brings itself.
class PrefabManagerTest : public ShellFixture {
public:
    PrefabManagerTest() {
        pm = &tagged("PrefabManager").addComponent<PrefabManager>();
        // Must come before the calls of row() below, since row() hangs its node under holder.
        holder = &pm->buildTemplates(nullptr);
        pm->clQaPrefab = &row<modes::ClQaPrefab>("ClQa");
        pm->appResumeDataPrefab = &row<stages::AppResumeDataPrefab>("Resume");
        pm->categoryDetailPrefab = &row<stages::AppStageCategoryDetailPrefab>("Card");
        pm->categoryDetailPrefab2 = &row<stages::AppStageCategoryDetailPrefab>("Card2");
        pm->selectOneMenuUnitPrefab = &row<stages::SelectOneMenuUnitPrefab>("MenuRow");
        pm->appStageIconPrefab = &row<stages::AppStageIconPrefab>("StageIcon");
        pm->cwWordFramePrefab = &row<stages::CwWordFramePrefab>("Cell");
        pm->appAvatarUnitPrefab = &row<stages::AppAvatarUnitPrefab>("Avatar");
        pm->rankingFriendDetailPrefab = &row<RankingFriendDetailPrefab>("RankingRow");
        // Belongs to no slot of the manager; it is the template for calling copyRow directly with
        // a bind that throws.
        broken = &row<BrokenRow>("Broken");
        // The parent handed to the factory calls. It stands outside the holder, so copies placed
        // here are active while the templates are not.
        list = &UiBuilder::node(scene, nullptr, "List", {0, 0}, {800, 400});
        page = &scene.createObject("FriendList").addComponent<ListPage>();
    }

    // Makes a minimal template: a 300 by 90 node under the holder with the component R added.
    // Being under the switched-off holder, it is inactive in the hierarchy without being switched
    // off itself.
    template <class R>
    R& row(const char* name) {
        return UiBuilder::node(scene, holder, name, {0, 0}, {300, 90}).addComponent<R>();
    }
    // A user with fixed name, rank and comment, so the tests can compare against "Taro" and 7.
    // lastLogin stays unset; a test that needs a date sets it on the returned object before
    // binding. The pointer is shared because the row holds on to the same object, which FriendRow
    // checks.
    std::shared_ptr<userdata::Friend> friendOf(const std::string& id, bool isFriend) {
        auto f = std::make_shared<userdata::Friend>();
        f->identity.userId = id;
        f->identity.name = "Taro";
        f->growth.rank = 7;
        f->comment = "よろしく";
        f->isFriend = isFriend;
        return f;
    }
    // Objects at the scene root with that name.
    int atRoot(const std::string& name) const {
        // Objects that have already asked to be destroyed are not counted, so a row that is on its
        // way out does not pass for a stray one.
        int n = 0;
        for (const auto& r : scene.roots())
            if (r->name() == name && !r->destroyRequested()) ++n;
        return n;
    }

    // The pointers below are plain observers: the objects are created in the scene, and the
    // fixture does not delete them.
    PrefabManager* pm = nullptr;
    GameObject* holder = nullptr;
    GameObject* list = nullptr;
    BrokenRow* broken = nullptr;
    ListPage* page = nullptr;
};

// ---------------------------------------------------------------- placing

struct PlaceCase {
    // One factory operation with the placement expected of it. make and templ are functions taking
    // the fixture, because the cases are written down before a fixture exists; the manager, list
    // and templates can be reached only once the test runs.
    const char* name;
    std::function<platform::Component&(PrefabManagerTest&, Vec3 position)> make;
    // Fetches the template from its slot, to prove that the made row is a different object and
    // that the template stays inactive.
    std::function<platform::Component*(PrefabManagerTest&)> templ;
    Vec3 position;
    // The scale expected on the copy, compared exactly; the cases therefore use the same float
    // literals as the factory is expected to apply, such as 1.16f.
    Vec3 scale;
};

// Combines the fixture with the parameter, so a case's lambdas can receive the running test
// through *this.
class PrefabPlacing : public PrefabManagerTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PrefabPlacing, CopiesTheTemplateUnderTheParentAtItsPositionAndScale) {
    const PlaceCase& c = GetParam();
    // The call returns the component on the copy; the checks go through its game object, because
    // position, scale and parent belong to the object and not to the row type.
    platform::Component& made = c.make(*this, c.position);
    GameObject& copy = made.gameObject();
    // Compares addresses: a factory that moved the template itself under the list would pass the
    // position checks but lose the template for the next row.
    EXPECT_NE(&made, c.templ(*this)) << "a copy, not the template";
    EXPECT_EQ(copy.parent(), list);
    EXPECT_EQ(copy.transform().anchoredPosition, c.position.xy()) << "z is not used";
    EXPECT_EQ(copy.transform().localScale, c.scale);
    EXPECT_TRUE(copy.activeInHierarchy());
    // The template is read again after the copy was made, so this also catches an operation that
    // switches the template on in order to copy it.
    EXPECT_FALSE(c.templ(*this)->gameObject().activeInHierarchy())
        << "templates stay under the switched-off holder";
}

// One case per operation. FriendRow carries z = 9 to show that the depth is dropped: {400, -60, 9}
// must end as the anchored position (400, -60). The names become part of the test names, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    PrefabManager, PrefabPlacing,
    testing::Values(
        PlaceCase{"FriendRow",
                  [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                      return t.pm->instantiate(t.page, *t.list, t.friendOf("u1", true), TextType::LAST_LOGIN,
                                               p);
                  },
                  [](PrefabManagerTest& t) -> platform::Component* { return t.pm->friendDetailPrefab.get(); },
                  {400, -60, 9},
                  {1, 1, 0}},
        PlaceCase{"StageIcon",
                  [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                      // A null stage hides its icon, so a bare one is placed here.
                      return stages::instantiateStageIcon(*t.pm, nullptr, *t.list,
                                                          std::make_shared<catalogue::AppStage>(), p);
                  },
                  [](PrefabManagerTest& t) -> platform::Component* { return t.pm->appStageIconPrefab.get(); },
                  {150, -143, 0},
                  {1.16f, 1.16f, 0}},
        PlaceCase{
            "PickOneMenuRow",
            [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                // The label and the empty callback stand in for a real menu entry; the click is
                // not exercised here.
                return stages::instantiateSelectOneMenuUnitPrefab(
                    *t.pm, nullptr, "その他", [] {}, *t.list, p);
            },
            [](PrefabManagerTest& t) -> platform::Component* { return t.pm->selectOneMenuUnitPrefab.get(); },
            {230, -247, 0},
            {0.32f, 0.32f, 0}},
        PlaceCase{"RankingRow",
                  [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                      // Goes through the manager's own method and not a free function of the stage
                      // layer, with a ranking type and a friend so the bind has data to show.
                      return t.pm->instantiateRankingFriendDetail(t.page, *t.list,
                                                                  &userdata::RankingTypeForUser::WORLD_POINT,
                                                                  t.friendOf("u1", true), nullptr, p);
                  },
                  [](PrefabManagerTest& t) -> platform::Component* {
                      return t.pm->rankingFriendDetailPrefab.get();
                  },
                  {203, -64, 0},
                  {0.7f, 0.7f, 0}},
        PlaceCase{"CrosswordCell",
                  [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                      // A cell widget bound to no cell switches itself off; this one has a cell.
                      auto grid = std::make_shared<catalogue::CwWordFrameList>();
                      // The cell gets its grid and its place 0, 0. The grid is a local, so beyond
                      // this lambda it lives only as long as something still shares it.
                      return stages::instantiateCwWordFrame(
                          *t.pm, t.page, *t.list, catalogue::CwWordFrame::make("ア", "", grid, 0, 0), p);
                  },
                  [](PrefabManagerTest& t) -> platform::Component* { return t.pm->cwWordFramePrefab.get(); },
                  {-300, 200, 0},
                  {1, 1, 0}},
        PlaceCase{
            "SecondCategoryCard",
            [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                // This operation takes the template as an argument, so the second card slot is
                // passed explicitly; comparing with categoryDetailPrefab2 then matches the slot
                // used. The bind is an empty function, leaving placement as the only thing tested.
                return stages::instantiateCategoryPrefab(*t.pm, t.pm->categoryDetailPrefab2, nullptr, *t.list,
                                                         nullptr, p,
                                                         [](stages::AppStageCategoryDetailPrefab&) {});
            },
            [](PrefabManagerTest& t) -> platform::Component* { return t.pm->categoryDetailPrefab2.get(); },
            {0, -120, 0},
            {1, 1, 0}},
        PlaceCase{
            "ResumeRow",
            [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                // Page and data are both null: the row must still come back placed and active,
                // whatever its bind can do without them.
                return stages::instantiateClResume(*t.pm, nullptr, *t.list, nullptr, p);
            },
            [](PrefabManagerTest& t) -> platform::Component* { return t.pm->appResumeDataPrefab.get(); },
            {0, -50, 0},
            {1, 1, 0}},
        PlaceCase{
            "AvatarRow",
            [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                // Null page and null data as in the resume case, with a position whose x and y are
                // both positive and differ, so swapped axes would show.
                return stages::instantiateAvatarPrefab(*t.pm, nullptr, *t.list, nullptr, p);
            },
            [](PrefabManagerTest& t) -> platform::Component* { return t.pm->appAvatarUnitPrefab.get(); },
            {10, 20, 0},
            {1, 1, 0}},
        PlaceCase{"QuizRowTakesTheGivenScale",
                  [](PrefabManagerTest& t, Vec3 p) -> platform::Component& {
                      // The one case where the caller chooses the scale, and so the one where z is
                      // not 0: {0.5, 0.6, 0.7} has to arrive with its three parts unchanged. Three
                      // different values also reveal a factory that spreads x over the other axes.
                      return modes::instantiateClQa(*t.pm, t.page, nullptr, *t.list,
                                                    std::make_shared<modes::ClQa>(), p, {0.5f, 0.6f, 0.7f});
                  },
                  [](PrefabManagerTest& t) -> platform::Component* { return t.pm->clQaPrefab.get(); },
                  {0, 0, 0},
                  {0.5f, 0.6f, 0.7f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Copying a row must redirect its handles. If a label handle still pointed at the template,
// binding would write the name there, and the copy would stay blank while the template changed.
TEST_F(PrefabManagerTest, ACopysReferencesPointIntoTheCopy) {
    auto& made = pm->instantiate(page, *list, friendOf("u1", true), TextType::LAST_LOGIN, {400, -60, 0});
    const FriendDetailPrefab& templ = *pm->friendDetailPrefab;
    // Each handle is asserted non-null before use, because the lines below dereference it.
    for (auto* label : {made.friendName.get(), made.rank.get(), made.comment.get(), made.lastLogin.get()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->gameObject().isChildOf(made.gameObject()));
        // Laid out inside the row.
        Vec2 centre = made.transform().worldToLocal(label->transform().worldPosition());
        // Half the label's size, added to the distance of its centre from the row's centre, gives
        // the label's farthest reach. A label 100 wide centred 80 to the right reaches 80 + 50 =
        // 130, so the row would have to be at least 260 wide.
        Vec2 half = label->transform().size() * 0.5f;
        EXPECT_LE(std::abs(centre.x) + half.x, FriendDetailPrefab::kSize.x / 2) << label->gameObject().name();
        EXPECT_LE(std::abs(centre.y) + half.y, FriendDetailPrefab::kSize.y / 2) << label->gameObject().name();
    }
    EXPECT_TRUE(made.frame->isChildOf(made.gameObject()));
    EXPECT_EQ(made.friendName->text(), "Taro");
    // The opposite side of the check above: the name went into the copy and the template's own
    // label is still empty, so the next copy starts blank.
    EXPECT_EQ(templ.friendName->text(), "") << "the template is left as it was";
}

// ---------------------------------------------------------------- binds that fail

TEST_F(PrefabManagerTest, AGuardedBindThatThrowsStillGivesThePlacedRow) {
    // copyRow receives the template as a Ref, the kind of handle the slots use, hence the wrapping
    // of the plain pointer.
    platform::Ref<BrokenRow> templ = broken;
    // Guarded means that the error of the bind is swallowed and the row is returned all the same.
    // {5, 6, 7} comes out at (5, 6), because z is dropped here as well.
    BrokenRow& made = pm->copyRow(templ, "broken", *list, {5, 6, 7}, PrefabManager::flatScale(1.16f),
                                  PrefabManager::BindOrder::Guarded, [](BrokenRow& r) {
                                      // The order matters: the mark is made before the throw, so
                                      // bound == 1 proves that the bind really ran and was not
                                      // skipped.
                                      r.bound = 1;
                                      throw std::runtime_error("bad data");
                                  });
    EXPECT_EQ(made.bound, 1) << "as far as the bind got";
    EXPECT_EQ(made.gameObject().parent(), list);
    EXPECT_EQ(made.transform().anchoredPosition, (Vec2{5, 6}));
}

TEST_F(PrefabManagerTest, AnUnguardedBindThatThrowsReachesTheCallerAndLeavesNoStrayRow) {
    auto f = friendOf("u1", true);
    // Ten characters with dashes where fourteen digits are expected, so making the last login line
    // fails in the middle of the bind, after the copy exists.
    f->lastLogin = "2024-01-02";  // not "yyyyMMddHHmmss"
    EXPECT_THROW(pm->instantiate(page, *list, f, TextType::LAST_LOGIN, {0, 0, 0}), std::exception);
    // Gives a destruction that was requested during the throw a frame to take effect before the
    // objects are counted.
    driver.step();
    // The copy could be left in two places, loose at the scene root under the template's name or
    // under the list, so both are checked.
    EXPECT_EQ(atRoot("FriendDetailPrefab"), 0);
    EXPECT_EQ(list->childCount(), 0u);
}

TEST_F(PrefabManagerTest, AMissingTemplateIsAClearError) {
    // Empties a slot that the constructor had filled; the other slots stay usable.
    pm->appStageIconPrefab = nullptr;
    try {
        stages::instantiateStageIcon(*pm, nullptr, *list, nullptr, {0, 0, 0});
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test by itself.
        FAIL() << "no error";
    } catch (const framework::NullReferenceException& e) {
        // The stage passed above is null too, so the message must name the slot: that proves the
        // missing template raised the error and not the missing stage.
        EXPECT_NE(std::string(e.what()).find("appStageIconPrefab"), std::string::npos);
    }
}

// ---------------------------------------------------------------- the friend row

struct FriendCase {
    const char* name;
    const framework::Locale* locale;
    bool isFriend;
    TextType type;
    bool pointsEarned;
    // No value stands for a user without a recorded login, which has its own text.
    framework::OptText lastLogin;
    Color frame;
    std::string rank;
    std::string lastLine;
};

class FriendRow : public PrefabManagerTest, public testing::WithParamInterface<FriendCase> {};

TEST_P(FriendRow, ShowsTheUserWithTheLastLineOfItsType) {
    const FriendCase& c = GetParam();
    // Set before the row is made, because the texts are composed during the bind; a later change
    // would not show in this row.
    framework::Const::setLocale(c.locale);
    // "u7" is the id given to the friend below. It stands second in the list, so a lookup that
    // stops at the first entry fails.
    if (c.pointsEarned) user->history.fpGetUserIds = {"u0", "u7"};
    auto f = friendOf("u7", c.isFriend);
    f->lastLogin = c.lastLogin;
    auto& made = pm->instantiate(page, *list, f, c.type, {400, -60, 0});
    EXPECT_EQ(made.friend_, f);
    // The frame is a game object handle, so the colour has to be read from the Image on it.
    EXPECT_EQ(made.frame->getComponent<platform::Image>()->color, c.frame);
    EXPECT_EQ(made.friendName->text(), "Taro");
    EXPECT_EQ(made.rank->text(), c.rank);
    EXPECT_EQ(made.comment->text(), "よろしく");
    EXPECT_EQ(made.lastLogin->text(), c.lastLine);
}

// The frame is plain white for friends and slightly red for others, 0.9 in green and blue. The
// comparison is exact.
const Color kFriendFrame{1, 1, 1, 1};
const Color kOtherFrame{1, 0.9f, 0.9f, 1};

// The date "20240102030405" becomes 2024/01/02 03:04, dropping the seconds 05. Points are 20 for a
// friend and 10 for anyone else; once earned, the grey line without a number replaces either. The
// earned state is tested for a friend in Japanese and a non-friend in English.
INSTANTIATE_TEST_SUITE_P(
    FriendDetailPrefab, FriendRow,
    testing::Values(
        FriendCase{"LastLogin", &framework::Locale::JA, true, TextType::LAST_LOGIN, false, "20240102030405",
                   kFriendFrame, "ランク: 7", "最終ログイン: 2024/01/02 03:04"},
        FriendCase{"NoLastLogin", &framework::Locale::JA, false, TextType::LAST_LOGIN, false, std::nullopt,
                   kOtherFrame, "ランク: 7", "最終ログイン: 日付データなし"},
        FriendCase{"PointsOfANonFriend", &framework::Locale::JA, false, TextType::FRIEND_POINT, false,
                   std::nullopt, kOtherFrame, "ランク: 7", "<color=#FFA>獲得フレンドポイント: 10</color>"},
        FriendCase{"PointsOfAFriend", &framework::Locale::JA, true, TextType::FRIEND_POINT, false,
                   std::nullopt, kFriendFrame, "ランク: 7", "<color=#FFA>獲得フレンドポイント: 20</color>"},
        FriendCase{"PointsEarned", &framework::Locale::JA, true, TextType::FRIEND_POINT, true, std::nullopt,
                   kFriendFrame, "ランク: 7", "<color=#888>フレンドポイント獲得済み</color>"},
        FriendCase{"EnglishPoints", &framework::Locale::EN, false, TextType::FRIEND_POINT, false,
                   std::nullopt, kOtherFrame, "Rank: 7", "<color=#FFA>Earn friend points: 10</color>"},
        FriendCase{"EnglishEarned", &framework::Locale::EN, false, TextType::FRIEND_POINT, true, std::nullopt,
                   kOtherFrame, "Rank: 7", "<color=#888>Friend points earned</color>"},
        FriendCase{"EnglishLastLogin", &framework::Locale::EN, true, TextType::LAST_LOGIN, false,
                   "20231231235959", kFriendFrame, "Rank: 7", "Last login: 2023/12/31 23:59"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefabManagerTest, ANullFriendKeepsWhatTheRowShowedAndNoPageMeansNothingEarned) {
    // Without a page the row cannot tell whether points were earned, so it shows the 10 points
    // still open to a non-friend.
    auto& made = pm->instantiate(nullptr, *list, friendOf("u1", false), TextType::FRIEND_POINT, {0, 0, 0});
    EXPECT_EQ(made.lastLogin->text(), "<color=#FFA>獲得フレンドポイント: 10</color>");
    // Asks for the login line with a null friend. friend_ is cleared, but the labels are left
    // alone: the name stays "Taro" and the last line still shows the points, not a login text.
    made.bindFriend(page, nullptr, TextType::LAST_LOGIN);
    EXPECT_EQ(made.friend_, nullptr);
    EXPECT_EQ(made.friendName->text(), "Taro");
    EXPECT_EQ(made.lastLogin->text(), "<color=#FFA>獲得フレンドポイント: 10</color>");
}

// ---------------------------------------------------------------- the ladder rung

TEST_F(PrefabManagerTest, ALadderRungLiesBetweenItsEndsTurnedAndSized) {
    BlackRopePrefab& rung = pm->instantiate(*list, 1, 2, 2, 3);
    EXPECT_EQ(rung.gameObject().parent(), list);
    EXPECT_EQ(rung.transform().anchoredPosition, (Vec2{-197.5f, -100}));
    // The right end is one height above the left, which gives a turn of 42 and a length of 170.
    EXPECT_EQ(rung.transform().localRotation, 42);
    EXPECT_EQ(rung.transform().size(), (Vec2{170, BlackRopePrefab::kThickness}));
    EXPECT_EQ(rung.transform().localScale, (Vec3{1, 1, 0}));
    EXPECT_EQ(rung.leftLineNo, 1);
    EXPECT_EQ(rung.rightH, 3);
}

// Works on a bare component without scene or fixture, since the turn and the length depend only on
// the bound numbers.
TEST(BlackRopePrefab, TurnAndWidthGoByTheDifferenceOfHeights) {
    struct Case {
        int leftH, rightH;
        float rotation, size;
    };
    // The right height minus the left one decides: 5 to 3 is -2 and gives -60 with 270, 5 to 6 is
    // +1 and gives 42 with 170, level gives 135. A difference beyond two either way gives 0 and 0.
    // INT_MIN and INT_MAX lie farther apart than an int can hold and must still land in that last
    // group.
    for (Case c : {Case{5, 3, -60, 270}, Case{5, 4, -42, 170}, Case{5, 5, 0, 135}, Case{5, 6, 42, 170},
                   Case{5, 7, 60, 270}, Case{5, 8, 0, 0}, Case{0, -3, 0, 0}, Case{INT_MIN, INT_MAX, 0, 0},
                   Case{INT_MAX, INT_MIN, 0, 0}}) {
        BlackRopePrefab r;
        r.bind(0, 1, c.leftH, c.rightH);
        EXPECT_EQ(r.rotation(), c.rotation) << c.leftH << " to " << c.rightH;
        EXPECT_EQ(r.size(), c.size) << c.leftH << " to " << c.rightH;
    }
    // The origin of the line and height grid, from which the rung's position is counted.
    EXPECT_EQ(BlackRopePrefab::lineNoToPosX(0), -400);
    EXPECT_EQ(BlackRopePrefab::hToPosY(0), -350);
}

// ---------------------------------------------------------------- the check box

TEST_F(PrefabManagerTest, ACheckBoxCopiedFromATemplateFlipsOnlyItself) {
    // Runs once with the template inactive under the holder and once with it active in the list,
    // since an active template may already have wired its button before it is copied.
    for (bool templateActive : {false, true}) {
        GameObject* parent = templateActive ? list : holder;
        CheckboxPrefab& templ = CheckboxPrefab::build(scene, parent, "Box", {0, 0}, 40, true);
        CheckboxPrefab& copy = *scene.instantiate(templ.gameObject(), list).getComponent<CheckboxPrefab>();
        EXPECT_FALSE(copy.checkGo->activeSelf()) << "shown unchecked from its creation";
        EXPECT_TRUE(copy.noCheckGo->activeSelf());

        // Clicks through the button's event and not by calling onClick(), so the wiring itself is
        // tested. A handler attached twice would flip the box twice and leave it unchecked, which
        // the next line would catch.
        copy.button->onClick.invoke();
        EXPECT_TRUE(copy.isChecked());
        EXPECT_TRUE(copy.checkGo->activeSelf());
        // A handler carried over from the template and still aimed at it would flip the template
        // here.
        EXPECT_FALSE(templ.isChecked()) << "template active: " << templateActive;
        copy.button->onClick.invoke();
        EXPECT_FALSE(copy.isChecked()) << "template active: " << templateActive;
    }
}

TEST_F(PrefabManagerTest, ACheckBoxWithoutClickToggleChangesOnlyThroughCheckChangeTo) {
    // The last argument, false, turns the toggling by click off.
    CheckboxPrefab& box = CheckboxPrefab::build(scene, list, "Box", {0, 0}, 40, false);
    box.onClick();
    EXPECT_FALSE(box.isChecked());
    // The direct setter still works with clicks off, and it swaps the two pictures along with the
    // state.
    box.checkChangeTo(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(box.checkGo->activeSelf());
    EXPECT_FALSE(box.noCheckGo->activeSelf());
}

}  // namespace
}  // namespace shelltest
