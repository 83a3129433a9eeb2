// The web API client against the real server on loopback: the transport's
// preset results on failure and time-out, and the calls of the remote
// properties, the stage model's server files and the other calls.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/SystemReachability.hpp"
#include "server/ApiServer.hpp"
#include "userdata/CategoryUpload.hpp"
#include "userdata/LiveServerTest.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"
#include "userdata/User.hpp"

using namespace userdata;
using namespace platform;
using namespace std::chrono_literals;

namespace {

// Fixture that gives each test its own server, data directory, curl client and scene. Member order
// matters: the scene takes the clock's address and the driver takes the scene, so each is declared
// before its user. The scene holds raw pointers to http and reachability, both of which are
// declared earlier and so are destroyed after it.
class WebApiTest : public ::testing::Test {
public:
    // The server has to start before its roots are read, and the roots must be set before the
    // SaveManager is created, because a manager keeps the addresses it was created with. The
    // services are registered before the component is added.
    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dataDir});
        api->start();
        ServerRoots::setAppRoot(api->appRoot());
        ServerRoots::setWebRoot(api->webRoot());
        RemoteProperty::reset();
        scene.setService<HttpClient>(http.get());
        scene.setService<Reachability>(&reachability);
        // Drives the transport once per input phase. The lambda reads the unique_ptr itself, so
        // the null check covers frames stepped after TearDown has reset the client.
        scene.addInputPhase([this] {
            if (http) http->poll();
        });
        sm = &scene.createObject("SaveManager").addComponent<SaveManager>();
        scene.finishBuild();
        user.identity.userId = "4455607";
        user.identity.systemId = 7;
        // The pass is derived from the identity set just above, so both ids must be in place
        // first.
        pw = SaveManagers::toAccessPassEncrypted(user.identity.accessPassBaseLong());
    }
    void TearDown() override {
        // Close the client's kept-alive connections first, so the server need
        // not wait them out when it stops.
        http.reset();
        api->stop();
        // Removed after the server has stopped, so that it no longer works in the directory.
        std::filesystem::remove_all(dataDir);
        // The remote properties are static and would otherwise carry over into the next test.
        RemoteProperty::reset();
    }
    // Runs a task on the save manager to its end, stepping frames and
    // letting the server answer after each one.
    void run(Task t, int limit = 2000) {
        // The limit must exceed the number of frames a time-out takes, since calls whose reply the
        // server holds back end no other way.
        TaskHandle h = sm->startTask(std::move(t));
        for (int i = 0; i < limit && h.running(); ++i) {
            driver.step();
            livetest::awaitServer(*http, *api);
        }
        // A fatal assertion leaves this helper but not the calling test, which goes on with
        // whatever its callbacks have stored so far.
        ASSERT_FALSE(h.running()) << "the call never ended";
    }
    // Posts to the app root, or to the web root when web is set, and returns the reply text. The
    // callback writes to a local by reference, which works because run() steps the task to its end
    // first. The initial text tells a callback that never ran from one that received an empty
    // reply.
    std::string post(const std::string& endpoint, SaveManager::PostMap fields, bool web = false) {
        std::string reply = "(no callback)";
        run(sm->HttpPost((web ? api->webRoot() : api->appRoot()) + endpoint, std::move(fields),
                         [&](std::string r) { reply = std::move(r); }));
        return reply;
    }
    // Places a file below the server's "files" directory. Binary mode keeps line ends such as
    // "\r\n" byte for byte, and the temporary stream closes at the end of the statement, so the
    // content is on disk before the next request.
    void file(const std::string& rel, const std::string& content) {
        auto p = api->dataDir() / "files" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

    // Process id and test name keep parallel runs and different tests apart. The name is available
    // here because the framework sets the current test before it constructs the fixture.
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("crossword-webapi-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<server::ApiServer> api;
    std::unique_ptr<CurlHttpClient> http = std::make_unique<CurlHttpClient>();
    SystemReachability reachability{"127.0.0.1"};
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    SaveManager* sm = nullptr;
    User user;
    std::string pw;
};

// The calls build on one another: the id is free (QZ0000) until save_user_data stores it with its
// pass, and taken (QZ0010) afterwards. The saved text contains +, / and =, which have a special
// meaning in URL-encoded data, so reading it back unchanged shows that they survive the trip.
TEST_F(WebApiTest, EveryEndpointAnswersThroughTheTransport) {
    EXPECT_EQ(post("userid_check", SaveManager::PostMap{{"id", user.identity.userId}}), "QZ0000");
    EXPECT_EQ(post("save_user_data", {{"id", "4455607"}, {"pw", pw}, {"savedata", "CIPHER+/="}}), "QZ0000");
    EXPECT_EQ(post("save_user_version", {{"id", "4455607"}, {"pw", pw}, {"version", "3"}}), "QZ0000");
    EXPECT_EQ(post("load_user_version", {{"id", "4455607"}, {"pw", pw}}), "3");
    EXPECT_EQ(post("load_user_data", {{"id", "4455607"}, {"pw", pw}}), "CIPHER+/=");
    EXPECT_EQ(post("load_user_data", {{"id", "4455607"}, {"pw", "wrong"}}), "QZ0009");
    EXPECT_EQ(post("userid_check", {{"id", "4455607"}}), "QZ0010");
    EXPECT_EQ(post("save_friend_data", {{"id", "4455607"}, {"pw", pw}, {"frienddata", "F1"}}), "QZ0000");
    // One line per requested id, in request order: a repeated id is answered twice and an id
    // without data yields "nodata".
    EXPECT_EQ(post("load_friend_data", {{"id", "4455607,1,4455607"}}), "F1\nnodata\nF1");
    EXPECT_EQ(post("get_server_date", {}).size(), 14u);
    EXPECT_EQ(post("get_server_day_of_the_week", {}).size(), 1u);
    EXPECT_EQ(post("delete_user_data", {{"id", "4455607"}, {"pw", pw}}), "QZ0000");
    // After the deletion the version reads "0" rather than an error code, with the same pass.
    EXPECT_EQ(post("load_user_version", {{"id", "4455607"}, {"pw", pw}}), "0");
    EXPECT_EQ(post("load_extend_data", {{"extendcode", "NOPE"}}), "QZ0404");
    EXPECT_EQ(post("get_remote_prop", {}, true), "QZ0404");
}

TEST_F(WebApiTest, SocialRankingAndTakeoverEndpointsThroughTheTransport) {
    const std::string other = "5566701";
    const std::string otherPw = SaveManagers::toAccessPassEncrypted(5566701 - 3);
    // Each user's first save binds the pass that the later calls are checked against.
    ASSERT_EQ(post("save_user_data", {{"id", other}, {"pw", otherPw}, {"savedata", "D2"}}), "QZ0000");
    ASSERT_EQ(post("save_user_data", {{"id", "4455607"}, {"pw", pw}, {"savedata", "D"}}), "QZ0000");
    ASSERT_EQ(post("save_friend_data", {{"id", other}, {"pw", otherPw}, {"frienddata", "F2"}}), "QZ0000");
    EXPECT_NE(post("search_other_user_data", {}).find(other), std::string::npos);

    EXPECT_EQ(
        post("send_present",
             {{"fromUserId", other}, {"fromUserPw", otherPw}, {"toUserId", "4455607"}, {"present", "fp:10"}}),
        "QZ0000");
    EXPECT_NE(
        post("send_present",
             {{"fromUserId", other}, {"fromUserPw", "wrong"}, {"toUserId", "4455607"}, {"present", "fp:10"}}),
        "QZ0000");
    // The reply is the present followed by its sender, "fp:10:5566701". A single entry also shows
    // that the send with the wrong pass stored nothing.
    EXPECT_EQ(post("receive_all_present", {{"id", "4455607"}, {"pw", pw}}), "fp:10:" + other);
    post("receive_present_complete", {{"id", "4455607"}, {"pw", pw}});
    // Presents stay listed until receive_present_complete is posted; after that the list is empty.
    EXPECT_EQ(post("receive_all_present", {{"id", "4455607"}, {"pw", pw}}), "");

    EXPECT_EQ(post("save_extend_data", {{"extendcode", "CODE1"},
                                        {"id", "4455607"},
                                        {"pw", pw},
                                        {"extenddata", "EXT"},
                                        {"extendpw", "abc12345"}}),
              "QZ0000");
    EXPECT_EQ(post("load_extend_data", {{"extendcode", "CODE1"}, {"extendpw", "abc12345"}}), "EXT");

    EXPECT_EQ(post("put_ranking_data_user",
                   {{"userId", "4455607"}, {"rankingData", "5,4455607,130,0"}, {"pw", pw}}),
              "QZ0000");
    EXPECT_EQ(post("search_all_ranking_data_user", {}), "5,4455607,130,0");
    post("put_ranking_result_user",
         {{"rankingType", "WORLD_POINT"}, {"rankingResultData", "1,4455607,130,0"}});
    EXPECT_EQ(post("get_ranking_result_user", {{"rankingType", "WORLD_POINT"}}), "1,4455607,130,0");
    post("regist_ranking_last_updated_day", {});
    std::string top = post("get_ranking_top10", {});
    EXPECT_EQ(top.substr(0, 8).find_first_not_of("0123456789"), std::string::npos) << top;
    // The result stored above under WORLD_POINT comes back prefixed with "USER," and its type.
    EXPECT_NE(top.find("USER,WORLD_POINT:1,4455607,130,0"), std::string::npos) << top;
    EXPECT_EQ(post("get_except_users", {}), "");
    EXPECT_EQ(post("get_news_csv", {}), "");
}

// Each way a request can fail must end in the same preset result, an empty list handed to the
// callback, and differ only in what is logged.
TEST_F(WebApiTest, PresetResultsOnFailureAndTimeOut) {
    // The file exists and has a line, so an empty list can only stem from the failure.
    file("texts/a.txt", "line\n");
    struct Case {
        const char* what;
        std::function<void(WebApiTest&)> arrange;
        const char* logged;
    };
    std::vector<Case> cases = {
        {"HTTP 500", [](WebApiTest& t) { t.api->failWith("get_file", 500); },
         "HttpPost NG: 500 Internal Server Error"},
        {"time-out", [](WebApiTest& t) { t.api->hold("get_file"); }, "TimeOut"},
        {"not reachable", [](WebApiTest& t) { t.reachability.setForcedUnreachable(true); },
         "HttpPost NG: NetworkReachability.NotReachable"},
        {"refused connection", [](WebApiTest& t) { t.api->stop(); }, "HttpPost NG: "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        // Created anew in each round, so one case's messages cannot satisfy the next case's check.
        LogCapture log;
        // Being optional, it separates a callback that got an empty list from one that never ran.
        std::optional<SaveManager::Lines> got;
        run(sm->getRemoteText([&](SaveManager::Lines l) { got = l; }, "texts/a.txt"));
        ASSERT_TRUE(got) << "the preset result is handed over";
        EXPECT_TRUE(got->empty());
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(log.contains("HttpPost OK"));
        // Undoes the arrangement, so that the next case meets a reachable server without hooks.
        reachability.setForcedUnreachable(false);
        api->clearHooks();
        if (std::string(c.what) == "refused connection") {
            // The stopped server is replaced by a new one on the same data directory. Both roots
            // have to be set again before the new manager is created.
            api = std::make_unique<server::ApiServer>(server::ServerOptions{dataDir});
            api->start();
            ServerRoots::setAppRoot(api->appRoot());
            ServerRoots::setWebRoot(api->webRoot());
            SaveManager& fresh = scene.createObject("SaveManager2").addComponent<SaveManager>();
            sm = &fresh;  // its addresses follow the new port
        }
    }
}

TEST_F(WebApiTest, ALateReplyTouchesNothing) {
    api->hold("reserve_code_authenticate");
    std::vector<std::string> replies;
    LogCapture log;
    run(sm->reserveCodeAuthenticate(user, "CODE", [&](std::string r) { replies.push_back(r); }));
    // The time-out has already handed over the preset empty string, exactly once.
    EXPECT_EQ(replies, (std::vector<std::string>{""}));
    // The request did reach the server, so it is the reply that is late and not the sending.
    ASSERT_EQ(api->heldCount("reserve_code_authenticate"), 1u);

    api->release("reserve_code_authenticate");
    livetest::awaitServer(*http, *api);
    EXPECT_EQ(http->pendingCount(), 0u) << "the late reply has arrived";
    // Extra frames give a wrongly delivered second callback the chance to show itself.
    driver.run(5);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "TimeOut"), 1);
    EXPECT_FALSE(log.contains("HttpPost OK"));
}

TEST_F(WebApiTest, RemotePropertiesFromTheServerSetTheParallelLimit) {
    // The second line has blanks at its start, around the arrow and at its end; the value must
    // still be read as 5.
    std::ofstream(api->dataDir() / "remote_properties.txt")
        << "FORCE_FPS==>120\n PARALLEL_MAX_ANDROID ==> 5 \n";
    // Starts at a value that differs from both expected ones, so 5 has to come from the load.
    framework::TreeLoaderExt::PARALLEL_MAX_COUNT = 1;
    run(sm->loadRemoteProperties());
    EXPECT_EQ(RemoteProperty::forceFps, 120);
    EXPECT_EQ(framework::TreeLoaderExt::PARALLEL_MAX_COUNT, 5);
    std::filesystem::remove(api->dataDir() / "remote_properties.txt");
    // With the file gone, the load still copies this property into the limit, which therefore
    // moves from 5 to 20.
    RemoteProperty::parallelMaxAndroid = 20;
    run(sm->loadRemoteProperties());
    EXPECT_EQ(framework::TreeLoaderExt::PARALLEL_MAX_COUNT, 20) << "set after \"QZ0404\" too";
    // The limit is static and outlives the fixture, so the test does not leave its own 20 behind.
    framework::TreeLoaderExt::PARALLEL_MAX_COUNT = 50;
}

TEST_F(WebApiTest, ServerFilesOfTheStageModel) {
    file("genre/master.txt", "a,A,1\n\n  \nb,B,2\r\n");
    file("category/official/official_x/stages.txt", "s1\ns2\n");
    std::optional<SaveManager::Lines> genres;
    run(sm->getRemoteText([&](auto l) { genres = l; }, "genre/master.txt"));
    // The text is split at "\n" only: the empty line is dropped, while the line of two blanks and
    // the "\r" before the last line end are kept.
    EXPECT_EQ(*genres, (SaveManager::Lines{"a,A,1", "  ", "b,B,2\r"}));

    framework::Map<std::string, SaveManager::Lines> bulk;
    run(sm->getRemoteTextBulk([&](auto m) { bulk = m; }, {"genre/master.txt", "nowhere.txt",
                                                          "category/official/official_x/stages.txt"}));
    // A missing file keeps its key in the map, with an empty list as its value.
    EXPECT_EQ(bulk.count(), 3u);
    EXPECT_TRUE(bulk.get("nowhere.txt").empty());
    EXPECT_EQ(bulk.get("category/official/official_x/stages.txt"), (SaveManager::Lines{"s1", "s2"}));

    std::vector<int> counts;
    run(sm->getLineCountFiles([&](auto c) { counts = c; },
                              "category/official/official_x/stages.txt,nowhere.txt"));
    // Counts follow the order of the comma-separated paths, and a missing file counts as 0.
    EXPECT_EQ(counts, (std::vector<int>{2, 0}));

    // A seeded picture, and a missing one.
    Texture pic(20, 10);
    pic.fill(Color(0, 1, 0));
    auto bytes = ImageCodec::encodePng(pic);
    file("category/official/official_x/image.png", std::string(bytes.begin(), bytes.end()));
    // Collects the verdicts of both calls, in call order.
    std::vector<SaveManager::ResponseType> verdicts;
    std::shared_ptr<Texture> got;
    run(sm->getRemoteImage([&](auto r) { verdicts.push_back(r); }, [&](auto t) { got = t; },
                           "category/official/official_x/image.png"));
    run(sm->getRemoteImage([&](auto r) { verdicts.push_back(r); }, [&](auto) {},
                           "category/official/none/image.png"));
    EXPECT_EQ(verdicts, (std::vector{SaveManager::ResponseType::OK, SaveManager::ResponseType::NOT_EXISTS}));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width(), 20);
}

// Minimal category with fixed words and two stages. Key and master line are plain members, so a
// test can upload the same category again with a changed line.
struct Upload : CategoryUpload {
    std::string key, master;
    std::string escapedCategoryKey() const override { return key; }
    std::string toEscapedLineString() const override { return master; }
    std::string uploadWords() const override { return "りんご\nみかん"; }
    std::string uploadAddWords() const override { return ""; }
    std::vector<std::string> stageLines() const override { return {"m1,AAA", "m2,BBB"}; }
};

TEST_F(WebApiTest, UploadAppendAndTheCategoryMaster) {
    // The first save binds the pass.
    ASSERT_EQ(post("save_user_data", {{"id", "4455607"}, {"pw", pw}, {"savedata", "D"}}), "QZ0000");
    Upload up;
    up.key = "4455607_fruits";
    up.master = "4455607_fruits,くだもの,その他,1,4455607,UPLOADED";
    std::vector<SaveManager::ResponseType> results;
    run(sm->uploadCategory([&](auto r) { results.push_back(r); }, user, up));
    // Same key, but the fourth field goes from 1 to 2, which makes the replaced line recognisable.
    up.master = "4455607_fruits,くだもの,その他,2,4455607,UPLOADED";
    run(sm->uploadCategory([&](auto r) { results.push_back(r); }, user, up));
    SaveManager::Lines master;
    run(sm->catMasterText([&](auto l) { master = l; }));
    EXPECT_EQ(results, (std::vector{SaveManager::ResponseType::OK, SaveManager::ResponseType::OK}));
    ASSERT_EQ(master.size(), 1u) << "a re-upload replaces its line";
    EXPECT_NE(master[0].find(",2,"), std::string::npos);
    SaveManager::Lines stages;
    run(sm->getRemoteText([&](auto l) { stages = l; }, "category/4455607/4455607_fruits/stages.txt"));
    EXPECT_EQ(stages, (SaveManager::Lines{"m1,AAA", "m2,BBB"}));

    const std::string downloaded = "category/4455607/4455607_fruits/downloaded.txt";
    std::vector<SaveManager::ResponseType> appended;
    // The flag asks for a duplicate check: the first append succeeds and the second finds the same
    // line and gets DUPL.
    for (bool check : {true, true, false})
        run(sm->putLineToFile([&](auto r) { appended.push_back(r); }, user, downloaded, "4455607", check));
    EXPECT_EQ(appended[0], SaveManager::ResponseType::OK);
    EXPECT_EQ(appended[1], SaveManager::ResponseType::DUPL);
    std::vector<int> counts;
    run(sm->getLineCountFiles([&](auto c) { counts = c; }, downloaded));
    // The unchecked third append may be accepted or refused. The count must agree with its
    // verdict: 2 lines if it was OK, otherwise 1.
    EXPECT_EQ(counts.front(), appended[2] == SaveManager::ResponseType::OK ? 2 : 1);

    // The cache is handed out as a copy and refetched once emptied.
    sm->catMaster.clear();
    SaveManager::Lines again;
    run(sm->catMasterText([&](auto l) { again = l; }));
    EXPECT_EQ(again, master);
}

// Walks through the replies in order: id not bound, wrong pass, unknown code, success, and code
// already claimed by another user.
TEST_F(WebApiTest, AReserveCodeIsClaimedWithTheUsersOwnPass) {
    std::ofstream(api->dataDir() / "reserve_codes.txt") << "SPRING24\n";
    auto claim = [&](User& who, const std::string& code) {
        std::string reply = "(no callback)";
        run(sm->reserveCodeAuthenticate(who, code, [&](std::string r) { reply = std::move(r); }));
        return reply;
    };
    EXPECT_EQ(claim(user, "SPRING24"), "QZ0404") << "no save has bound the id yet";
    ASSERT_EQ(post("save_user_data", {{"id", "4455607"}, {"pw", pw}, {"savedata", "D"}}), "QZ0000");
    User impostor;
    impostor.identity.userId = "4455607";
    impostor.identity.systemId = 8000;
    // Guards the next check: same user id but another system id must give a different pass, or the
    // refusal would prove nothing.
    ASSERT_NE(SaveManagers::toAccessPassEncrypted(impostor.identity.accessPassBaseLong()), pw);
    EXPECT_EQ(claim(impostor, "SPRING24"), "QZ0009");
    EXPECT_EQ(claim(user, "NO_SUCH_CODE"), "QZ0001");
    EXPECT_EQ(claim(user, "SPRING24"), "QZ0000");

    // Neither refusal claimed the code: it is this user's now.
    User other;
    other.identity.userId = "5566701";
    other.identity.systemId = 3;
    const std::string otherPw = SaveManagers::toAccessPassEncrypted(other.identity.accessPassBaseLong());
    ASSERT_EQ(post("save_user_data", {{"id", "5566701"}, {"pw", otherPw}, {"savedata", "D"}}), "QZ0000");
    EXPECT_EQ(claim(other, "SPRING24"), "QZ0002");
}

TEST_F(WebApiTest, OtherCalls) {
    std::string reply = "?";
    // Starts non-empty, so an empty list afterwards proves that the callback ran.
    SaveManager::Lines list{"x"};
    run(sm->getEventBattleCsv([&](auto l) { list = l; }));
    EXPECT_TRUE(list.empty()) << "an endpoint nothing calls answers 404: the preset empty list";
    reply = "?";
    run(sm->hostSustain("4455607", [&](std::string r) { reply = r; }));
    EXPECT_EQ(reply, "");
    SaveManager::Lines dirs;
    run(sm->getRemoteDirList([&](auto l) { dirs = l; }, "category"));
    // An empty reply becomes one empty entry here, whereas getRemoteText drops empty lines.
    EXPECT_EQ(dirs, (SaveManager::Lines{""}));
}

}  // namespace
