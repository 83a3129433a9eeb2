// Friend summaries, the friend box with its guarded loads, and presents
// between players, against the real server on loopback.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "platform/engine/Log.hpp"
#include "userdata/Friend.hpp"
#include "userdata/FriendBox.hpp"
#include "userdata/LiveServerTest.hpp"
#include "userdata/PresentType.hpp"
#include "userdata/PresentUnit.hpp"

namespace {

using namespace livetest;
using Json = framework::JsonIO::Json;
using Ids = std::vector<std::string>;

// The id of the fixture's own user, expected in the requests it sends and left out of lists of
// other players.
const std::string kMe = "4455607";

// Encrypts with the same characters the tests decrypt with, which gives the form in which records
// travel to and from the server.
std::string seal(const std::string& text) {
    return TextCipher::encrypt(text, AppConfiguration::passwordChars());
}

// Goes through a Friend, so the text has a summary's fields and not those of the full user record.
std::string summaryCipher(const User& u) {
    Friend f(u);
    return seal(framework::toJson(f));
}

// Keeps order and repeats, so a test can compare the exact sequence of delivery.
Ids idsOf(const FriendBox::Friends& records) {
    Ids ids;
    for (const auto& f : records) ids.push_back(f->identity.userId);
    return ids;
}

// Takes a copy, for replies whose order the tests do not rely on.
Ids sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// What the log got besides the transport's own lines.
Ids problems(const LogCapture& log) {
    Ids out;
    // rfind with position 0 tests for a prefix. Lines starting with "HttpPost" are left out, since
    // a request made to fail on purpose would otherwise change the counts.
    for (const auto& l : log.lines())
        if (l.rfind("HttpPost", 0) != 0) out.push_back(l);
    return out;
}

// The id and the system id matter together: the access pass is derived from the system id, and the
// server ties the id to that pass.
std::shared_ptr<User> player(const std::string& id, int systemId, const std::string& name) {
    auto u = std::make_shared<User>();
    u->identity.userId = id;
    u->identity.systemId = systemId;
    u->identity.name = name;
    u->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    return u;
}

// Adds three more players and short helpers to the live server fixture. The usual path is publish,
// which puts a summary on the server, then load or one of the box's loads, which read it back, and
// request, which shows what was posted.
class FriendsTest : public LiveServerTest {
public:
    void SetUp() override {
        LiveServerTest::SetUp();
        // Taken after the base set-up and put back before the base tear-down. The configuration
        // outlives a single test, so a password set by one would otherwise reach the next.
        savedAdminPassword = SaveManager::adminPassword();
    }
    void TearDown() override {
        AppConfiguration::set("AdminPassword", savedAdminPassword);
        LiveServerTest::TearDown();
    }

    // The pass in the form the server gets it in the "pw" field, made from the number the user's
    // identity yields.
    static std::string passOf(User& u) {
        return SaveManagers::toAccessPassEncrypted(u.identity.accessPassBaseLong());
    }
    // Puts the player's summary on the server, as a server save does.
    void publish(User& u) {
        // Binds the id to this player's pass first, so the summary below is posted under a pair
        // the server already knows.
        bindOnServer(u.identity.userId, passOf(u));
        ASSERT_EQ(
            serverPost("save_friend_data",
                       {{"id", u.identity.userId}, {"pw", passOf(u)}, {"frienddata", summaryCipher(u)}}),
            "QZ0000");
    }
    // Runs the load to its end before returning, so the callback may hold a reference to the local
    // list.
    FriendBox::Friends load(Ids ids) {
        FriendBox::Friends got;
        run(sm->friendLoad(std::move(ids), [&](std::shared_ptr<Friend> f) { got.push_back(std::move(f)); }));
        return got;
    }
    // Counts since the last clearHooks, which also forgets the requests received so far. Tests
    // with several cases call it between them so that each count covers one case.
    int requestsTo(const std::string& endpoint) {
        auto names = api->receivedEndpoints();
        return static_cast<int>(std::count(names.begin(), names.end(), endpoint));
    }
    // Returns the member itself, so it stays valid when a test assigns a new FriendBox to the
    // user.
    FriendBox& box() { return user->friendBox; }

    // Each player has its own id and install number: the server binds an id
    // to the first pass that uses it.
    std::shared_ptr<User> ann = player("1001", 11, "Ann");
    std::shared_ptr<User> bob = player("1002", 12, "Bob");
    std::shared_ptr<User> cid = player("1003", 13, "Cid");
    std::string savedAdminPassword;
};

// ---------------------------------------------------------------- summaries

TEST_F(FriendsTest, ASummaryCarriesTheUserButNeverTheSystemIdNorIsFriend) {
    // The system id 123 must not appear in the summary, where -1 stands in its place.
    auto u = player("1001", 123, "Ann");
    u->config.avatarString = "CAT";
    u->config.comment = "hello";
    u->growth.exp = 1500;
    u->growth.rank = 4;
    u->history.lastLoginDateTime = "20240301120000";
    Friend f = u->asFriendData();
    // Set to true to show that it is not written: the key is missing below, and the record read
    // back has it false.
    f.isFriend = true;
    const std::string json = framework::toJson(f);

    Json j = Json::parse(json);
    Ids keys;
    // The keys are collected as written, so the check covers their order as well as the absence of
    // isFriend.
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (Ids{"avatarString", "comment", "growth", "identity", "answerPoint", "downloadPoint",
                         "clearedStageNum", "publishedCategoryNum", "lastLogin"}));
    EXPECT_EQ(j["identity"]["systemId"], -1) << "the access pass derives from it";
    EXPECT_EQ(j["identity"]["userId"], "1001");
    // The -1 belongs to the summary's own copy of the identity. Written into the user's, it would
    // change the access pass and lock the player out.
    EXPECT_EQ(u->identity.systemId, 123) << "the user's own identity keeps its number";

    Friend back;
    framework::fromJsonOverwrite(TextCipher::decrypt(seal(json), AppConfiguration::passwordChars()), back);
    EXPECT_EQ(back.avatarString, "CAT");
    EXPECT_EQ(back.comment, "hello");
    EXPECT_EQ(back.growth.exp, 1500);
    EXPECT_EQ(back.growth.rank, 4);
    EXPECT_EQ(back.identity.name, "Ann");
    EXPECT_EQ(back.identity.systemId, -1);
    EXPECT_EQ(back.lastLogin, "20240301120000");
    EXPECT_FALSE(back.isFriend);
}

TEST_F(FriendsTest, TheServerSaveUploadsTheOwnSummaryWhichReadsBackAsAFriend) {
    user->config.comment = "mine";
    sm->playerdataLoaded = true;
    run(sm->remoteAndLocalSaveTask(false));
    // Looks at the field that was really posted, so the check does not depend on what the server
    // makes of it.
    auto sent = request("save_friend_data").field("frienddata");
    ASSERT_TRUE(sent.has_value());
    Friend uploaded;
    framework::fromJsonOverwrite(TextCipher::decrypt(*sent, AppConfiguration::passwordChars()), uploaded);
    EXPECT_EQ(uploaded.identity.systemId, -1);

    // The second half goes through the server and back. The own id counts as a friend although
    // friendIds does not hold it.
    auto got = load({kMe});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->identity.userId, kMe);
    EXPECT_EQ(got[0]->identity.systemId, -1);
    EXPECT_EQ(got[0]->comment, "mine");
    EXPECT_TRUE(got[0]->isFriend) << "the own id";
    EXPECT_EQ(user->identity.systemId, 7);
}

TEST_F(FriendsTest, FriendLoadDeliversEachReadableLineInReplyOrder) {
    publish(*ann);
    publish(*bob);
    // The friend mark comes from this list at load time and not from the reply, where a summary
    // carries no such field.
    box().friendIds = {"1001"};
    // 31337 has no summary: its line is "nodata". A repeated id is answered
    // and delivered again.
    auto got = load({"1002", "31337", "1001", "1002"});
    EXPECT_EQ(request("load_friend_data").field("id"), "1002,31337,1001,1002");
    // Four ids were asked, repeats included, and three records arrive: the "nodata" line gives
    // none and shifts nothing after it.
    EXPECT_EQ(idsOf(got), (Ids{"1002", "1001", "1002"}));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0]->isFriend);
    EXPECT_TRUE(got[1]->isFriend) << "a friend id";
    EXPECT_FALSE(got[2]->isFriend);
    EXPECT_EQ(got[1]->identity.name, "Ann");
}

// With as many lines as ids, each line must hold the summary of the id in the same place. Swapped
// lines are therefore both dropped, though both ids were asked. With another number of lines the
// places mean nothing, and a summary is kept if its id was asked at all: of Cid and Ann, only Ann.
TEST_F(FriendsTest, ASummaryCountsOnlyForTheIdAskedOnItsLine) {
    // Line 1 answers for 1002 with Ann's summary: kept, it would stand for Ann.
    struct Case {
        const char* what;
        Ids asked;
        std::string reply;
        Ids delivered;
    };
    const Case cases[] = {
        {"another user's summary on the line of the id searched", {"1002"}, summaryCipher(*ann), {}},
        {"lines swapped", {"1001", "1002"}, summaryCipher(*bob) + "\n" + summaryCipher(*ann), {}},
        {"one line claims the other's id",
         {"1001", "1002"},
         summaryCipher(*ann) + "\n" + summaryCipher(*ann),
         {"1001"}},
        {"each on its own line",
         {"1001", "1002"},
         summaryCipher(*ann) + "\n" + summaryCipher(*bob),
         {"1001", "1002"}},
        {"a reply out of line with the ids keeps only ids asked",
         {"1001"},
         summaryCipher(*cid) + "\n" + summaryCipher(*ann),
         {"1001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preset reply takes the place of the server's, which would pair ids and summaries
        // correctly.
        api->answer("load_friend_data", c.reply);
        EXPECT_EQ(idsOf(load(c.asked)), c.delivered);
        api->clearHooks();
    }
}

// The reply has six lines for two ids, so places are not compared and both summaries count by
// their ids. "nodata" is an expected answer and is not logged, which leaves three logged lines.
TEST_F(FriendsTest, UnreadableLinesAreLoggedWithoutTheirTextAndTheOthersStillArrive) {
    const std::string notCipher = "%%not-a-cipher%%";
    // Deciphers without trouble but holds JSON that breaks off, so it fails one step later than
    // the line above.
    const std::string notSummary = seal("{\"identity\": [");
    api->answer("load_friend_data", summaryCipher(*ann) + "\n" + notCipher + "\n\nnodata\n" + notSummary +
                                        "\n" + summaryCipher(*bob));
    LogCapture log;
    auto got = load({"1001", "1002"});
    EXPECT_EQ(idsOf(got), (Ids{"1001", "1002"}));
    auto logged = problems(log);
    EXPECT_EQ(logged.size(), 3u) << "the undecipherable, the empty and the unreadable line";
    for (const auto& l : logged) {
        EXPECT_EQ(l.find(notCipher), std::string::npos) << l;
        EXPECT_EQ(l.find(notSummary), std::string::npos) << l;
    }

    // A callback that throws costs only its own record.
    api->clearHooks();
    publish(*ann);
    publish(*bob);
    // Empties the capture so that the count at the end belongs to the throwing callback alone.
    log.clear();
    Ids delivered;
    run(sm->friendLoad({"1001", "1002"}, [&](std::shared_ptr<Friend> f) {
        delivered.push_back(f->identity.userId);
        // The id is noted before the throw, so both ids are in the list. The load catches the
        // exception, logs one line and goes on to the next record.
        if (f->identity.userId == "1001") throw std::runtime_error("page gone");
    }));
    EXPECT_EQ(delivered, (Ids{"1001", "1002"}));
    EXPECT_EQ(problems(log).size(), 1u);
}

TEST_F(FriendsTest, AnEmptyListStillPostsAndAFailedRequestDeliversNothing) {
    publish(*ann);
    // An empty list is not cut short on the client: a request with an empty "id" field still goes
    // out.
    EXPECT_TRUE(load({}).empty());
    EXPECT_EQ(request("load_friend_data").field("id"), "");

    api->failWith("load_friend_data", 500);
    EXPECT_TRUE(load({"1001"}).empty());
}

// ---------------------------------------------------------------- id searches

TEST(FriendIdLinesTest, IntegerLinesAreKeptOnceAsWritten) {
    // A line is kept if the whole of it reads as a 64-bit integer, spaces and sign allowed.
    // 9223372036854775807 is the largest such number, so the next one is dropped. The text stays
    // as written and repeats are judged by text, which is why "8 " and "8" are both kept.
    struct Case {
        std::string reply;
        Ids ids;
    };
    for (const Case& c : {
             Case{"12\nabc\n12\n 7", {"12", " 7"}},
             Case{"", {}},
             Case{"-3\n+4\n\n9223372036854775807\n9223372036854775808\n1.5\n8 \n8",
                  {"-3", "+4", "9223372036854775807", "8 ", "8"}},
         }) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(SaveManager::idLines(c.reply), c.ids);
    }
}

TEST_F(FriendsTest, IdSearchesCallBackAlsoAfterAFailure) {
    publish(*ann);
    publish(*bob);
    // The optional tells an empty result from a callback that never came. In the second case
    // "(none)" is returned, which equals no expected list.
    auto search = [&](bool all) {
        std::optional<Ids> got;
        auto keep = [&](Ids ids) { got = std::move(ids); };
        run(all ? sm->searchAllUserIds(keep) : sm->searchOtherUserIds(keep));
        EXPECT_TRUE(got.has_value()) << "always called back";
        return got.value_or(Ids{"(none)"});
    };
    // The fixture's own user was not published in this test, so its id does not turn up here.
    EXPECT_EQ(sorted(search(false)), (Ids{"1001", "1002"}));

    api->failWith("search_other_user_data", 500);
    EXPECT_EQ(search(false), Ids{});

    // Without a configured password the server refuses the administrator.
    EXPECT_EQ(search(true), Ids{});
    // The file is the server's side of the password and the configuration is the app's. They must
    // agree, and the second line shows that only the first one counts.
    std::ofstream(dataDir / "admin_password.txt") << "Adm1nPassw0rd9\nsecond line\n";
    AppConfiguration::set("AdminPassword", "Adm1nPassw0rd9");
    EXPECT_EQ(sorted(search(true)), (Ids{"1001", "1002"}));
    EXPECT_EQ(request("search_all_user_data").field("adminpw"), "Adm1nPassw0rd9");
}

TEST_F(FriendsTest, RepliesOfTheUnservedAdministratorAndPoolCallsAreRead) {
    // Not served by this server: each call gets its preset.
    std::vector<std::string> order;
    // The null entry here and "(none)" below are markers: finding both lists empty afterwards
    // proves that the callbacks ran, even with nothing to deliver.
    std::vector<std::shared_ptr<User>> users{nullptr};
    Ids texts{"(none)"};
    auto loadAll = [&] {
        order.clear();
        run(sm->loadAllUsers(
            [&](std::vector<std::shared_ptr<User>> u) {
                order.push_back("users");
                users = std::move(u);
            },
            [&](Ids t) {
                order.push_back("texts");
                texts = std::move(t);
            }));
    };
    loadAll();
    // Both callbacks run, users before texts, whether or not there was a reply to read.
    EXPECT_EQ(order, (Ids{"users", "texts"}));
    EXPECT_TRUE(users.empty());
    EXPECT_TRUE(texts.empty());

    AppConfiguration::set("AdminPassword", "Adm1nPassw0rd9");
    const std::string annJson = framework::toJson(*ann), bobJson = framework::toJson(*bob);
    const std::string refused = "%%refused%%";
    // Five lines: Ann, an empty one, one that does not decipher, Bob and the empty end. Empty
    // lines are passed over without a log line here, unlike in friendLoad, so one line is logged.
    api->answer("load_all_user_data", seal(annJson) + "\n\n" + refused + "\n" + seal(bobJson) + "\n");
    LogCapture log;
    loadAll();
    EXPECT_EQ(order, (Ids{"users", "texts"}));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->identity.userId, "1001");
    EXPECT_EQ(users[1]->identity.name, "Bob");
    // The texts are the deciphered records, one for each user delivered and in the same order.
    EXPECT_EQ(texts, (Ids{annJson, bobJson}));
    EXPECT_EQ(request("load_all_user_data").field("adminpw"), "Adm1nPassw0rd9");
    auto logged = problems(log);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("失敗"), std::string::npos);
    EXPECT_EQ(logged[0].find(refused), std::string::npos) << "the line may be a player's record";

    // The two calls differ only in endpoint and method, so one loop drives both through a pointer
    // to member.
    struct Pool {
        const char* endpoint;
        Task (SaveManager::*call)(std::function<void(std::string)>);
    };
    for (Pool p : {Pool{"search_someone_pool", &SaveManager::searchSomeonePool},
                   Pool{"search_friend_pool", &SaveManager::searchFriendPool}}) {
        SCOPED_TRACE(p.endpoint);
        std::optional<std::string> got;
        // std::invoke, not sm->*p.call: there GCC's vptr check of the fixture member
        // sm reads a value it sets only on the virtual-call path, and fails.
        run(std::invoke(p.call, *sm, [&](std::string r) { got = std::move(r); }));
        // An endpoint that is not served still calls back, with an empty text. The preset text
        // after it comes through untouched, line break included.
        EXPECT_EQ(got, "") << "not served";
        api->answer(p.endpoint, "pool\ntext");
        run(std::invoke(p.call, *sm, [&](std::string r) { got = std::move(r); }));
        EXPECT_EQ(got, "pool\ntext");
        EXPECT_EQ(request(p.endpoint).field("id"), kMe);
    }
}

TEST_F(FriendsTest, ARecordThatDeciphersButCannotBeReadLeavesNoneOfItsTextInTheLog) {
    // The raw control character \x01 is not allowed inside a JSON string, so the text deciphers
    // and then fails to parse right after the name. An error message quoting the text near that
    // point would carry the name into the log.
    const std::string clear = "{\"identity\":{\"userId\":\"1009\",\"name\":\"Private Name\x01\"}}";
    const std::string line = seal(clear);
    api->answer("load_all_user_data", line + "\n" + seal(framework::toJson(*ann)));
    std::vector<std::shared_ptr<User>> users;
    LogCapture log;
    // The second callback is left empty, which loadAllUsers has to accept.
    run(sm->loadAllUsers([&](std::vector<std::shared_ptr<User>> u) { users = std::move(u); }, {}));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]->identity.userId, "1001");
    auto logged = problems(log);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find(line), std::string::npos);
    EXPECT_EQ(logged[0].find("Private Name"), std::string::npos) << "a player's record: " << logged[0];
}

// ---------------------------------------------------------------- the box's loads

TEST_F(FriendsTest, FriendDataLoadFollowsFriendIds) {
    publish(*ann);
    publish(*bob);
    publish(*cid);
    publish(*user);
    // The own id is never a friend; a doubled id is asked once.
    box().friendIds = {"1001", kMe, "1002", "1002"};
    run(box().friendDataLoad(user, *sm));
    EXPECT_EQ(request("load_friend_data").field("id"), "1001,1002");
    EXPECT_EQ(std::count(box().friendIds.begin(), box().friendIds.end(), kMe), 0);
    EXPECT_EQ(idsOf(box().friends()), (Ids{"1001", "1002"}));
    for (const auto& f : box().friends()) EXPECT_TRUE(f->isFriend);
    // Holds the record itself, so that the next load can be shown to keep the same object.
    const auto annRecord = box().friends()[0];

    // Bob left, Cid came: Bob's record goes without asking, Ann's is kept.
    box().friendIds = {"1001", "1003"};
    // Forgets the earlier request, so the one examined below belongs to the second load.
    api->clearHooks();
    run(box().friendDataLoad(user, *sm));
    // Only 1003 is asked: 1001 already has a record, and 1002 is dropped because it is no longer
    // in friendIds.
    EXPECT_EQ(request("load_friend_data").field("id"), "1003");
    EXPECT_EQ(idsOf(box().friends()), (Ids{"1001", "1003"}));
    EXPECT_EQ(box().friends()[0], annRecord) << "pages keep references to the records";
}

// The applicants have ids of their own and do not touch the friends. For the others the order
// matters: the id search fills otherIds, and the data load then asks for the summaries of those
// ids.
TEST_F(FriendsTest, ApplicantsAndOthersAreLoadedIntoTheBox) {
    publish(*ann);
    publish(*bob);
    publish(*cid);
    publish(*user);
    box().friendApplyIds = {"1002"};
    run(box().friendApplysDataLoad(user, *sm));
    EXPECT_EQ(idsOf(box().friendApplys()), Ids{"1002"});
    EXPECT_FALSE(box().friendApplys()[0]->isFriend);
    EXPECT_TRUE(box().friends().empty());

    run(box().otherIdLoad(user, *sm, false));
    EXPECT_TRUE(box().otherIdLoaded);
    EXPECT_EQ(sorted(box().otherIds()), (Ids{"1001", "1002", "1003"})) << "the own id is removed";
    run(box().otherDataLoad(user, *sm));
    EXPECT_EQ(sorted(idsOf(box().others())), (Ids{"1001", "1002", "1003"}));
}

// One id is answered by two equal lines. For friends and applicants that makes the line count
// differ from the ids asked, so friendLoad lets both through by id and the box must drop the
// second.
TEST_F(FriendsTest, ARecordListHoldsEachIdOnceWhateverTheReplyRepeats) {
    publish(*ann);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Task()> start;
        std::function<const FriendBox::Friends&()> records;
    };
    for (const Case& c : {
             Case{"friends", [&] { box().friendIds = {"1001"}; },
                  [&] { return box().friendDataLoad(user, *sm); },
                  [&]() -> const FriendBox::Friends& { return box().friends(); }},
             Case{"applicants", [&] { box().friendApplyIds = {"1001"}; },
                  [&] { return box().friendApplysDataLoad(user, *sm); },
                  [&]() -> const FriendBox::Friends& { return box().friendApplys(); }},
             Case{"others",
                  [&] {
                      // Here the ids handed in are doubled as well as the reply.
                      box().setOtherIds({"1001", "1001"});
                  },
                  [&] { return box().otherDataLoad(user, *sm); },
                  [&]() -> const FriendBox::Friends& { return box().others(); }},
         }) {
        SCOPED_TRACE(c.name);
        // A new box for each case, or records of the case before would still be there. It is
        // assigned in place, so box() and the lambdas go on seeing it.
        user->friendBox = FriendBox{};
        c.prepare();
        api->answer("load_friend_data", summaryCipher(*ann) + "\n" + summaryCipher(*ann));
        run(c.start());
        EXPECT_EQ(idsOf(c.records()), Ids{"1001"});
        api->clearHooks();
    }
}

// The flag of each list marks a running load. A second start waits while it is set and then ends,
// so there is one request for two starts and no record comes twice.
TEST_F(FriendsTest, ASecondStartWaitsForTheRunningLoadAndThenEndsWithoutLoading) {
    publish(*ann);
    publish(*bob);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Task()> start;
        // Pointer to the guard flag of the list under test, read through user->friendBox once the
        // load is over.
        bool FriendBox::*flag;
        const char* endpoint;
        std::function<Ids()> loaded;
    };
    for (const Case& c : {
             Case{"friends",
                  [&] {
                      box().friendIds = {"1001", "1002"};
                  },
                  [&] { return box().friendDataLoad(user, *sm); }, &FriendBox::friendNowLoading,
                  "load_friend_data", [&] { return idsOf(box().friends()); }},
             Case{"applicants",
                  [&] {
                      box().friendApplyIds = {"1001", "1002"};
                  },
                  [&] { return box().friendApplysDataLoad(user, *sm); }, &FriendBox::friendApplyNowLoading,
                  "load_friend_data", [&] { return idsOf(box().friendApplys()); }},
             Case{"other ids", [] {}, [&] { return box().otherIdLoad(user, *sm, true); },
                  &FriendBox::otherIdNowLoading, "search_other_user_data", [&] { return box().otherIds(); }},
             // Both started in one frame, as at start-up.
             Case{"others",
                  [&] {
                      box().setOtherIds({"1001", "1002"});
                  },
                  [&] { return box().otherDataLoad(user, *sm); }, &FriendBox::otherNowLoading,
                  "load_friend_data", [&] { return idsOf(box().others()); }},
         }) {
        SCOPED_TRACE(c.name);
        user->friendBox = FriendBox{};
        c.prepare();
        api->clearHooks();
        TaskHandle first = sm->startTask(c.start());
        TaskHandle second = sm->startTask(c.start());
        // Waits for the second task first. If it ended early, the check on the next line would
        // find the first one still running.
        ASSERT_TRUE(stepUntil([&] { return !second.running(); }));
        EXPECT_FALSE(first.running()) << "the second ends only after the first";
        ASSERT_TRUE(stepUntil([&] { return !first.running(); }));
        EXPECT_FALSE(user->friendBox.*c.flag);
        EXPECT_EQ(requestsTo(c.endpoint), 1);
        // The caller of the second start may rely on the data being there when its own task ends.
        EXPECT_EQ(sorted(c.loaded()), (Ids{"1001", "1002"}));
    }
}

// A guard left set by a stopped load would make later starts wait for a load that no longer
// exists, so stopping has to clear it.
TEST_F(FriendsTest, AStoppedLoadClearsItsGuardSoTheNextOneLoads) {
    publish(*ann);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Task()> start;
        bool FriendBox::*flag;
        std::function<Ids()> loaded;
    };
    for (const Case& c : {
             Case{"friends", [&] { box().friendIds = {"1001"}; },
                  [&] { return box().friendDataLoad(user, *sm); }, &FriendBox::friendNowLoading,
                  [&] { return idsOf(box().friends()); }},
             Case{"applicants", [&] { box().friendApplyIds = {"1001"}; },
                  [&] { return box().friendApplysDataLoad(user, *sm); }, &FriendBox::friendApplyNowLoading,
                  [&] { return idsOf(box().friendApplys()); }},
             Case{"other ids", [] {}, [&] { return box().otherIdLoad(user, *sm, false); },
                  &FriendBox::otherIdNowLoading, [&] { return box().otherIds(); }},
             Case{"others", [&] { box().setOtherIds({"1001"}); },
                  [&] { return box().otherDataLoad(user, *sm); }, &FriendBox::otherNowLoading,
                  [&] { return idsOf(box().others()); }},
         }) {
        SCOPED_TRACE(c.name);
        user->friendBox = FriendBox{};
        c.prepare();
        TaskHandle h = sm->startTask(c.start());
        // Steps until the flag is up, so that the stop falls in the middle of the load and not
        // before it began.
        ASSERT_TRUE(stepUntil([&] { return user->friendBox.*c.flag; }));
        h.stop();
        // Read straight after stop, with no frame in between: the clearing must be part of
        // stopping itself.
        EXPECT_FALSE(user->friendBox.*c.flag);
        // The list has to be filled by this second run, which shows that the next start really
        // loads and does not end at the guard.
        run(c.start());
        EXPECT_EQ(c.loaded(), Ids{"1001"});
    }
}

TEST_F(FriendsTest, OtherIdLoadRunsOncePerRunUnlessForced) {
    // Four lines give two ids: the own id is taken out and the repeated 12 counts once.
    api->answer("search_other_user_data", "12\n" + kMe + "\n13\n12");
    run(box().otherIdLoad(user, *sm, false));
    EXPECT_EQ(box().otherIds(), (Ids{"12", "13"}));
    EXPECT_TRUE(box().otherIdLoaded);
    run(box().otherIdLoad(user, *sm, false));
    // The second unforced run finds otherIdLoaded set and posts nothing, so the count stays at 1.
    EXPECT_EQ(requestsTo("search_other_user_data"), 1);

    api->answer("search_other_user_data", "14");
    run(box().otherIdLoad(user, *sm, true));
    // The ids found replace the old ones; 12 and 13 are not kept beside 14.
    EXPECT_EQ(box().otherIds(), Ids{"14"});

    // A failed search empties the list and still counts as done.
    api->failWith("search_other_user_data", 500);
    run(box().otherIdLoad(user, *sm, true));
    EXPECT_TRUE(box().otherIds().empty());
    // A fresh box brings back the state before the first search, here with the failure still in
    // place. The flag is set all the same, so a later unforced run would not search again.
    user->friendBox = FriendBox{};
    run(box().otherIdLoad(user, *sm, false));
    EXPECT_TRUE(box().otherIds().empty());
    EXPECT_TRUE(box().otherIdLoaded);
    EXPECT_FALSE(box().otherIdNowLoading);
}

// Uses the administrator's search, which needs the password on both sides. The result goes into
// the same otherIds list and sets the same flag as the ordinary search, but the own id stays in.
TEST_F(FriendsTest, AllIdLoadKeepsTheOwnId) {
    publish(*ann);
    publish(*user);
    std::ofstream(dataDir / "admin_password.txt") << "Adm1nPassw0rd9\n";
    AppConfiguration::set("AdminPassword", "Adm1nPassw0rd9");
    run(box().allIdLoad(user, *sm, false));
    EXPECT_EQ(sorted(box().otherIds()), (Ids{"1001", kMe}));
    EXPECT_TRUE(box().otherIdLoaded);
}

TEST_F(FriendsTest, OtherDataLoadStartedWithTheIdSearchLoadsTheIdsFound) {
    publish(*ann);
    publish(*bob);
    // The search is still under way when the data load looks at it.
    api->hold("search_other_user_data");
    TaskHandle ids = sm->startTask(box().otherIdLoad(user, *sm, false));
    TaskHandle data = sm->startTask(box().otherDataLoad(user, *sm));
    ASSERT_TRUE(stepUntil([&] { return api->heldCount("search_other_user_data") == 1; }));
    // A few more frames give the data load time to go wrong: one that did not wait would find no
    // ids and end here.
    driver.run(3);
    EXPECT_TRUE(data.running());
    api->release("search_other_user_data");
    ASSERT_TRUE(stepUntil([&] { return !ids.running() && !data.running(); }));
    EXPECT_EQ(sorted(idsOf(box().others())), (Ids{"1001", "1002"}));
    // The first four requests come from the two publish calls. After them there is one search and
    // then one load, in that order, so the data load was sent with the ids found.
    EXPECT_EQ(appEndpoints(), (Ids{"save_user_data", "save_friend_data", "save_user_data", "save_friend_data",
                                   "search_other_user_data", "load_friend_data"}));
}

// Exceeded means strictly more than the limit: 30 friends at a limit of 30 are not, 31 are. A
// limit above thirty, such as 35, stays as it is.
TEST(FriendBoxTest, TheLimitIsAtLeastThirtyAndEqualCountsAreNotExceeded) {
    struct Case {
        int startMax;
        int friends;
        bool exceeded;
        int max;
    };
    for (Case c : {Case{FriendBox::kStartFriendNumMax, 25, false, 30},
                   Case{FriendBox::kStartFriendNumMax, 30, false, 30},
                   Case{FriendBox::kStartFriendNumMax, 31, true, 30}, Case{35, 31, false, 35},
                   Case{35, 36, true, 35}}) {
        SCOPED_TRACE(std::to_string(c.startMax) + " / " + std::to_string(c.friends));
        FriendBox box;
        box.friendNumMax = c.startMax;
        for (int i = 0; i < c.friends; ++i) box.friendIds.push_back(std::to_string(100 + i));
        EXPECT_EQ(box.isExceeded(), c.exceeded);
        // Read after isExceeded, by which time the limit must be at least 30.
        EXPECT_EQ(box.friendNumMax, c.max);
    }
}

// With three records all three are returned, with eight a choice of five. An empty box gives an
// empty list.
TEST(FriendBoxTest, FiveLoadedOthersAreAtMostFiveDistinctOnesInANewOrderEachTime) {
    FriendBox box;
    EXPECT_TRUE(box.get5loadedOthers().empty());

    auto records = [](int n) {
        FriendBox::Friends out;
        for (int i = 0; i < n; ++i) {
            out.push_back(std::make_shared<Friend>());
            out.back()->identity.userId = std::to_string(100 + i);
        }
        return out;
    };
    box.setOthers(records(3));
    std::set<std::string> firsts;
    // A single draw proves nothing about chance. With sixty it is all but certain that a shuffled
    // list begins with more than one of the three records.
    for (int i = 0; i < 60; ++i) {
        auto picked = box.get5loadedOthers();
        EXPECT_EQ(sorted(idsOf(picked)), (Ids{"100", "101", "102"}));
        firsts.insert(picked.front()->identity.userId);
    }
    EXPECT_GT(firsts.size(), 1u) << "the order is drawn anew";

    // Eight records allow 56 different sets of five, so sixty draws are expected to give more than
    // one.
    box.setOthers(records(8));
    std::set<Ids> picks;
    for (int i = 0; i < 60; ++i) {
        auto picked = box.get5loadedOthers();
        ASSERT_EQ(picked.size(), 5u);
        Ids ids = sorted(idsOf(picked));
        // std::unique finds only neighbours that are equal, which is why the ids were sorted
        // first.
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "distinct";
        // Compares pointers: the picks are the box's own records and not copies of them.
        for (const auto& f : picked)
            EXPECT_NE(std::find(box.others().begin(), box.others().end(), f), box.others().end());
        picks.insert(ids);
    }
    EXPECT_GT(picks.size(), 1u);
}

// ---------------------------------------------------------------- saved ids

TEST_F(FriendsTest, TheSavedRecordKeepsFriendIdsApplicantsAndTheLimitOnce) {
    User w;
    w.friendBox.friendIds = {"1001", "1002"};
    w.friendBox.friendApplyIds = {"1003"};
    w.friendBox.friendNumMax = 35;
    Json j = Json::parse(framework::toJson(w));
    // The box itself is not written. The three values worth saving go under friendBoxSave, and the
    // loaded records and guard flags stay out of the save.
    EXPECT_FALSE(j.contains("friendBox"));
    ASSERT_TRUE(j.contains("friendBoxSave"));
    EXPECT_EQ(j["friendBoxSave"],
              Json::parse(R"({"friendIds":["1001","1002"],"friendApplyIds":["1003"],"friendNumMax":35})"));

    User r;
    framework::fromJsonOverwrite(j.dump(), r);
    EXPECT_EQ(r.friendBox.friendIds, (Ids{"1001", "1002"}));
    EXPECT_EQ(r.friendBox.friendApplyIds, Ids{"1003"});
    EXPECT_EQ(r.friendBox.friendNumMax, 35);

    // A repeated id in a saved record is dropped on reading, and the order of first appearance is
    // kept.
    j["friendBoxSave"]["friendIds"] = {"1001", "1002", "1001"};
    j["friendBoxSave"]["friendApplyIds"] = {"1003", "1003"};
    User d;
    framework::fromJsonOverwrite(j.dump(), d);
    EXPECT_EQ(d.friendBox.friendIds, (Ids{"1001", "1002"}));
    EXPECT_EQ(d.friendBox.friendApplyIds, Ids{"1003"});

    // A record written before the member existed leaves the box alone.
    j.erase("friendBoxSave");
    User kept;
    // Values that differ from a new box's, so that a reader which reset the box would be noticed.
    kept.friendBox.friendIds = {"9"};
    kept.friendBox.friendNumMax = 40;
    framework::fromJsonOverwrite(j.dump(), kept);
    EXPECT_EQ(kept.friendBox.friendIds, Ids{"9"});
    EXPECT_EQ(kept.friendBox.friendNumMax, 40);
}

// One save writes two copies, and each is read back on its own: the device's save, and the record
// fetched from the server by id and pass.
TEST_F(FriendsTest, TheDeviceAndServerCopiesBothKeepTheSavedIds) {
    box().friendIds = {"1001"};
    box().friendApplyIds = {"1002"};
    box().friendNumMax = 35;
    sm->playerdataLoaded = true;
    run(sm->remoteAndLocalSaveTask(false));
    User device = deviceSave();
    User server = open(serverPost("load_user_data", {{"id", kMe}, {"pw", pw}}));
    for (User* copy : {&device, &server}) {
        SCOPED_TRACE(copy == &device ? "device" : "server");
        EXPECT_EQ(copy->friendBox.friendIds, Ids{"1001"});
        EXPECT_EQ(copy->friendBox.friendApplyIds, Ids{"1002"});
        EXPECT_EQ(copy->friendBox.friendNumMax, 35);
    }
}

// ---------------------------------------------------------------- presents

TEST(PresentLineTest, EachKindSendsItsLineNamingTheSender) {
    // The points line holds only the amount, while the other three carry the sender's id. On
    // receipt a line has one more part, the id of the player who sent it.
    EXPECT_EQ(FriendPoint(3, "1001").toRequestLine(), "fp:3");
    EXPECT_EQ(FriendApply("1001").toRequestLine(), "fa:1001");
    EXPECT_EQ(FriendAccept("1001").toRequestLine(), "fok:1001");
    EXPECT_EQ(FriendRemoveApply("1001").toRequestLine(), "frmv:1001");
    EXPECT_EQ(FriendApply("1001").fromUserId, "1001");
}

// A received line is kind, value and sender, parted by colons, and gives nothing when a part is
// missing. For fa, fok and frmv the value must equal the sender, so nobody can act in another's
// name. Of a value with commas the first piece counts: "fa:12,13:12" is an application from 12.
TEST(PresentLineTest, ReceivedLinesAreParsedByKind) {
    enum Kind { None, Point, Apply, Accept, Remove };
    struct Case {
        std::string line;
        Kind kind;
        std::string from = "";
        // A value that is not a number reads as 0 points, and a negative one is kept as it is.
        int point = 0;
    };
    for (const Case& c : {
             Case{"fok:55:55", Accept, "55"},
             Case{"fok:55:56", None},
             Case{"fa:12:12", Apply, "12"},
             Case{"fa:12,13:12", Apply, "12"},
             Case{"fa:13:12", None},
             Case{"frmv:12:12", Remove, "12"},
             Case{"frmv:12:21", None},
             Case{"fp:3:9", Point, "9", 3},
             Case{"fpx:3:9", Point, "9", 3},
             Case{"fp:4,5:9", Point, "9", 4},
             Case{"fp:lots:9", Point, "9", 0},
             Case{"fp:-2:9", Point, "9", -2},
             Case{"fa:12", None},
             Case{"fp:3", None},
             Case{"fok", None},
             Case{"gift:1:1", None},
             Case{"", None},
         }) {
        SCOPED_TRACE(c.line);
        auto p = PresentType::parse(c.line);
        switch (c.kind) {
            case None:
                EXPECT_EQ(p, nullptr);
                break;
            case Point: {
                // The cast gives null for another kind as well as for no present at all, so the
                // check after it covers both.
                auto* fp = dynamic_cast<FriendPoint*>(p.get());
                ASSERT_NE(fp, nullptr);
                EXPECT_EQ(fp->point, c.point);
                break;
            }
            case Apply: {
                auto* fa = dynamic_cast<FriendApply*>(p.get());
                ASSERT_NE(fa, nullptr);
                EXPECT_EQ(fa->applyUserId, c.from);
                break;
            }
            case Accept: {
                auto* fok = dynamic_cast<FriendAccept*>(p.get());
                ASSERT_NE(fok, nullptr);
                EXPECT_EQ(fok->acceptedUserId, c.from);
                break;
            }
            case Remove: {
                auto* rm = dynamic_cast<FriendRemoveApply*>(p.get());
                ASSERT_NE(rm, nullptr);
                EXPECT_EQ(rm->removedUserId, c.from);
                break;
            }
        }
        if (p) {
            EXPECT_EQ(p->fromUserId, c.from);
        }
    }
}

// Order decides the result: accept then remove leaves no friend, remove then accept leaves one.
// Nothing is entered twice. An accept does not take the id off the applicants, a remove does not
// either, and an application from someone who is already a friend is ignored.
TEST(PresentLineTest, AReceiveAppliesItsValidLinesInOrder) {
    struct Case {
        const char* name;
        Ids friends, applicants;
        Ids lines;
        Ids friendsAfter, applicantsAfter;
    };
    for (const Case& c : {
             Case{"accept then remove", {}, {}, {"fok:5:5", "frmv:5:5"}, {}, {}},
             Case{"remove then accept", {}, {}, {"frmv:5:5", "fok:5:5"}, {"5"}, {}},
             Case{"accept of a friend", {"5"}, {}, {"fok:5:5"}, {"5"}, {}},
             Case{"accept leaves applicants", {}, {"5"}, {"fok:5:5"}, {"5"}, {"5"}},
             Case{"apply", {"6"}, {"7"}, {"fa:5:5"}, {"6"}, {"7", "5"}},
             Case{"apply from a friend", {"5"}, {}, {"fa:5:5"}, {"5"}, {}},
             Case{"apply from an applicant", {}, {"5"}, {"fa:5:5", "fa:5:5"}, {}, {"5"}},
             Case{"remove a non-friend", {"6"}, {"5"}, {"frmv:5:5"}, {"6"}, {"5"}},
             Case{"remove a friend who applied", {"6", "5"}, {"5"}, {"frmv:5:5"}, {"6"}, {"5"}},
             Case{"invalid and empty lines",
                  {},
                  {},
                  {"", "fok:5:6", "fa:5", "junk:5:5", "", "fok:7:7"},
                  {"7"},
                  {}},
         }) {
        SCOPED_TRACE(c.name);
        User u;
        u.friendBox.friendIds = c.friends;
        u.friendBox.friendApplyIds = c.applicants;
        // No system is passed in: friend lines and points change nothing but the user.
        ServerPresent(c.lines).receiveTo(nullptr, u);
        EXPECT_EQ(u.friendBox.friendIds, c.friendsAfter);
        EXPECT_EQ(u.friendBox.friendApplyIds, c.applicantsAfter);
    }

    User u;
    u.asset.friendPoint = 10;
    // "fp:x:2" counts as a present worth 0 points, so three presents are kept and the wallet goes
    // from 10 by 3, 0 and 4 to 17.
    ServerPresent received({"fp:3:1", "", "fp:x:2", "fpx:4:3"});
    EXPECT_EQ(received.presents.size(), 3u) << "the empty line is skipped";
    received.receiveTo(nullptr, u);
    EXPECT_EQ(u.asset.friendPoint, 17);
}

// One below the largest int plus 5 does not fit and could come out negative. The test accepts any
// result that does not lower the wallet, whether the sum is capped or the present ignored.
TEST(PresentLineTest, FriendPointsFromTheNetworkNeverWrapTheWalletToADebt) {
    User u;
    u.asset.friendPoint = std::numeric_limits<int>::max() - 1;
    ServerPresent({"fp:5:9"}).receiveTo(nullptr, u);
    EXPECT_GE(u.asset.friendPoint, std::numeric_limits<int>::max() - 1);
}

// Adds sending and receiving as a chosen player, so that both ends of an exchange can run in one
// process.
class PresentsTest : public FriendsTest {
public:
    // Presents go between players whose ids a save has bound.
    void SetUp() override {
        FriendsTest::SetUp();
        // Binds the own user, Ann and Bobby. Their ids are then known to the server, unlike the
        // "999" used below for a refused send.
        bindOnServer(kMe, pw);
        bindOnServer(ann->identity.userId, passOf(*ann));
        bindOnServer(bobby->identity.userId, passOf(*bobby));
    }
    std::shared_ptr<User> bobby = player("5566708", 21, "Bobby");
    // Sends as the given player; the outcome, or none when never called back.
    std::optional<bool> send(User& from, const std::string& to, const PresentUnit& present) {
        // Stays empty if the callback never comes, which sets that case apart from a send that
        // reported false.
        std::optional<bool> outcome;
        int calls = 0;
        run(sm->sendPresent(from, to, present, [&](bool ok) {
            outcome = ok;
            ++calls;
        }));
        EXPECT_LE(calls, 1);
        return outcome;
    }
    // The inbox check as the given player would run it.
    void checkAs(const std::shared_ptr<User>& who) {
        // The inbox check works for whoever is the main user. That player stays in place
        // afterwards, so a test has to name the player again before each check.
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, who);
        run(sm->serverPresentCheck());
    }
};

// A present whose request line is empty, for the case where there is nothing to send.
class EmptyPresent : public PresentUnit {
public:
    EmptyPresent() : PresentUnit(kMe) {}
    void affectTo(framework::QodSystem*, User&) override {}
    std::string toRequestLine() const override { return ""; }
};

TEST_F(PresentsTest, ASendPostsTheLineWithTheSendersOwnIdAndPass) {
    EXPECT_EQ(send(*user, "1001", FriendApply(kMe)), true);
    auto r = request("send_present");
    EXPECT_EQ(r.field("fromUserId"), kMe);
    EXPECT_EQ(r.field("fromUserPw"), pw);
    EXPECT_EQ(r.field("toUserId"), "1001");
    EXPECT_EQ(r.field("present"), "fa:" + kMe);
    EXPECT_TRUE(user->appServerPresent.sendFailPresents.empty());
}

// Whatever the cause, a failed send calls back false and leaves one entry in the sender's
// sendFailPresents, with what is needed to post the line again.
TEST_F(PresentsTest, ARefusedSendCallsBackFalseAndIsKeptOnce) {
    struct Case {
        const char* name;
        std::function<void()> hook;
        std::string to;
    };
    for (const Case& c : {
             Case{"a refusal code", [&] { api->answer("send_present", "QZ0009"); }, "1001"},
             Case{"an empty reply", [&] { api->answer("send_present", ""); }, "1001"},
             Case{"an HTTP failure", [&] { api->failWith("send_present", 500); }, "1001"},
             Case{"the server's own refusal", [] {}, "999"},
         }) {
        SCOPED_TRACE(c.name);
        api->clearHooks();
        // Cleared for each case, since the count of 1 below has to belong to this send alone.
        user->appServerPresent.sendFailPresents.clear();
        c.hook();
        EXPECT_EQ(send(*user, c.to, FriendAccept(kMe)), false);
        ASSERT_EQ(user->appServerPresent.sendFailPresents.size(), 1u);
        const auto& kept = user->appServerPresent.sendFailPresents[0];
        EXPECT_EQ(kept.fromUserId, kMe);
        // The entry keeps the number the pass is made from, not the encrypted pass that goes into
        // the request.
        EXPECT_EQ(kept.fromUserPwBase, user->identity.accessPassBaseLong());
        EXPECT_EQ(kept.toUserId, c.to);
        EXPECT_EQ(kept.present, "fok:" + kMe);
    }
}

// Ends before any request is made, so it counts neither as sent nor as failed and nothing is kept
// for another try.
TEST_F(PresentsTest, AnEmptyLineSendsNothingAndNeverCallsBack) {
    EXPECT_EQ(send(*user, "1001", EmptyPresent()), std::nullopt);
    EXPECT_EQ(requestsTo("send_present"), 0);
    EXPECT_TRUE(user->appServerPresent.sendFailPresents.empty());
}

// Takes a friendship through its whole course: the own user applies, Bobby accepts and later
// removes it. Each step is a line posted by one player and applied when the other checks the
// inbox.
TEST_F(PresentsTest, TwoPlayersApplyAcceptAndRemoveThroughTheServer) {
    const std::string b = bobby->identity.userId;
    EXPECT_EQ(send(*user, b, FriendApply(kMe)), true);
    // A line naming another user than its sender is dropped on receipt.
    ASSERT_EQ(serverPost("send_present",
                         {{"fromUserId", kMe}, {"fromUserPw", pw}, {"toUserId", b}, {"present", "fa:1234"}}),
              "QZ0000");

    checkAs(bobby);
    // Two lines were waiting, but the one naming 1234 was sent by the own user and does not match
    // its sender, so a single applicant is left.
    EXPECT_EQ(bobby->friendBox.friendApplyIds, Ids{kMe});
    EXPECT_EQ(request("receive_all_present").field("id"), b);
    EXPECT_EQ(request("receive_present_complete").field("id"), b);
    EXPECT_EQ(request("receive_present_complete").field("pw"), passOf(*bobby));
    // Acknowledged: the next check gets nothing.
    bobby->friendBox.friendApplyIds.clear();
    checkAs(bobby);
    // The list was emptied by hand before this check, so an application delivered a second time
    // would show up here.
    EXPECT_TRUE(bobby->friendBox.friendApplyIds.empty());

    EXPECT_EQ(send(*bobby, kMe, FriendAccept(b)), true);
    // Posted straight to the server, which adds the sender: "fp:5" arrives with Bobby's id as its
    // third part.
    ASSERT_EQ(
        serverPost(
            "send_present",
            {{"fromUserId", b}, {"fromUserPw", passOf(*bobby)}, {"toUserId", kMe}, {"present", "fp:5"}}),
        "QZ0000");
    checkAs(user);
    // The accept and the points come in one check and are both applied.
    EXPECT_EQ(user->friendBox.friendIds, Ids{b});
    EXPECT_EQ(user->asset.friendPoint, 5);

    EXPECT_EQ(send(*bobby, kMe, FriendRemoveApply(b)), true);
    checkAs(user);
    EXPECT_TRUE(user->friendBox.friendIds.empty());
}

// The acknowledgement goes out even after a failed fetch. That costs nothing, because the server
// drops only what it has handed over, so the application is still there for the next check.
TEST_F(PresentsTest, AFailedReceiveAppliesNothingIsStillAcknowledgedAndLosesNothing) {
    EXPECT_EQ(send(*bobby, kMe, FriendApply(bobby->identity.userId)), true);

    api->clearHooks();
    api->failWith("receive_all_present", 500);
    checkAs(user);
    EXPECT_TRUE(user->friendBox.friendApplyIds.empty());
    // clearHooks has just forgotten the earlier requests, so these two are the whole of the failed
    // check.
    EXPECT_EQ(appEndpoints(), (Ids{"receive_all_present", "receive_present_complete"}));

    api->clearHooks();
    // With the failure lifted, the same application now arrives.
    checkAs(user);
    EXPECT_EQ(user->friendBox.friendApplyIds, Ids{bobby->identity.userId});

    // The lines handed on are the non-empty ones, in order.
    api->answer("receive_all_present", "fa:1:1\n\nfp:2:3\n");
    std::optional<Ids> got;
    run(sm->receiveAllPresent(kMe, user->identity.accessPassBaseLong(), [&](Ids l) { got = std::move(l); }));
    EXPECT_EQ(got, (Ids{"fa:1:1", "fp:2:3"}));
    api->failWith("receive_all_present", 500);
    // The failed call still calls back, with an empty list that replaces the two lines of the call
    // before.
    run(sm->receiveAllPresent(kMe, user->identity.accessPassBaseLong(), [&](Ids l) { got = std::move(l); }));
    EXPECT_EQ(got, Ids{});
}

}  // namespace
