// Routing under the two roots, the settings files of the data folder, the
// clock, the test hooks and the server binary.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

// Drives a server inside the test process with form posts over loopback, checking HTTP status and
// QZ reply bodies, then runs the real server binary as a child process. The in-process cases share
// the fixture's server_, port_ and dir_, so settings files written into dir_ while the server runs
// show up in its next replies. The binary cases go through runServer, which returns only after the
// child has ended. A server that stays up must therefore be terminated by the callback passed to
// it.
class ServerTest : public ServerFixture {};

TEST_F(ServerTest, RootsNameTheLoopbackPort) {
    // The port is known only at run time, so the expected addresses are built from it; the two
    // roots differ only in their first path segment.
    std::string port = std::to_string(port_);
    EXPECT_EQ(server_->appRoot(), "http://127.0.0.1:" + port + "/wp/wp-json/cw/");
    EXPECT_EQ(server_->webRoot(), "http://127.0.0.1:" + port + "/web/wp-json/cw/");
    EXPECT_EQ(server_->dataDir(), dir_.path());
}

TEST_F(ServerTest, EndpointsWithoutACallerAndWrongRootsAnswer404) {
    // get_remote_prop is in this list because these posts go to the app root, while it is served
    // under the web root, as the last post below shows.
    for (const char* endpoint :
         {"load_all_user_data", "search_someone_pool", "search_friend_pool", "search_all_ranking_data_ups",
          "put_ranking_result_ups_all", "get_ranking_result_ups_all", "confirm_maintenance",
          "get_directory_list", "get_event_battle_csv", "host_sustain", "get_remote_prop",
          "no_such_endpoint"})
        EXPECT_EQ(post(endpoint, {{"id", "1"}, {"adminpw", "x"}, {"path", "a"}}).status, 404) << endpoint;
    EXPECT_EQ(post("get_server_date", {}, /*webRoot=*/true).status, 404);
    EXPECT_EQ(post("get_remote_prop", {}, /*webRoot=*/true).status, 200);

    httplib::Client client("127.0.0.1", port_);
    // The same path answers a form post, so the 404 here comes from the method and not from the
    // name.
    auto res = client.Get("/wp/wp-json/cw/get_server_date");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404) << "the API takes form posts only";
}

TEST_F(ServerTest, OnlyUrlEncodedFormsAreTaken) {
    httplib::Client client("127.0.0.1", port_);
    // The field itself is fine; the multipart encoding alone makes the request a 400 with its own
    // reply code.
    auto res =
        client.Post("/wp/wp-json/cw/userid_check", httplib::MultipartFormDataItems{{"id", "5", "", ""}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_EQ(res->body, "QZ0400");
    // A percent escape needs two hex digits, so "%2" at the end of the body is cut short and must
    // be refused, not decoded.
    EXPECT_EQ(postBody("userid_check", "id=5&pw=%2").status, 400);
    EXPECT_EQ(ask("userid_check", {{"id", "5"}}), "QZ0000") << "the server still serves";
}

TEST_F(ServerTest, RemotePropertiesComeFromTheDataFolderFile) {
    EXPECT_EQ(post("get_remote_prop", {}, true).body, "QZ0404");
    // The file is written after the server has started and has already answered QZ0404, so its
    // content must be looked up at request time. The reply repeats it byte for byte, inner spaces
    // and last newline included.
    writeFile(dir_.path() / "remote_properties.txt", "FORCE_FPS==>120\nAD_SKIP_BUNSHI==> 1, x ,3\n");
    EXPECT_EQ(post("get_remote_prop", {}, true).body, "FORCE_FPS==>120\nAD_SKIP_BUNSHI==> 1, x ,3\n");
}

TEST_F(ServerTest, ReserveCodesAreUsedOncePerUser) {
    bind("10");
    bind("11");
    // The password follows the "p" plus id pattern, which matches the ids bound above.
    auto use = [this](const std::string& id, const std::string& code) {
        return ask("reserve_code_authenticate", {{"id", id}, {"code", code}, {"pw", "p" + id}});
    };
    EXPECT_EQ(use("10", "SPRING24"), "QZ0001") << "no code file";
    // The first code ends in CRLF, yet a plain SPRING24 is accepted below, so the carriage return
    // must not count as part of the code.
    writeFile(dir_.path() / "reserve_codes.txt", "SPRING24\r\n\nSUMMER24\n");
    EXPECT_EQ(use("10", "WINTER"), "QZ0001");
    EXPECT_EQ(use("10", ""), "QZ0001");
    // The code is listed, but user 999 was never bound, so the answer is the same as for an
    // unknown code.
    EXPECT_EQ(use("999", "SUMMER24"), "QZ0001");
    EXPECT_EQ(use("10", "SPRING24"), "QZ0000");
    // Repeating a code is a success for the user who already holds it. For user 11 the same code
    // is taken and gives QZ0002, while the other code is still free.
    EXPECT_EQ(use("10", "SPRING24"), "QZ0000");
    EXPECT_EQ(use("11", "SPRING24"), "QZ0002");
    EXPECT_EQ(use("11", "SUMMER24"), "QZ0000");
}

TEST_F(ServerTest, NewsComeFromTheDataFolderFile) {
    EXPECT_EQ(ask("get_news_csv"), "");
    writeFile(dir_.path() / "news.csv", "20240101,お知らせ\n");
    EXPECT_EQ(ask("get_news_csv"), "20240101,お知らせ\n");
}

TEST_F(ServerTest, TheClockGivesDateAndWeekdayAndCanBeSet) {
    struct Case {
        const char* now;
        const char* weekday;
    };
    // Weekdays run from 0 for Sunday to 6 for Saturday. The last row is also a leap day in a
    // century year, which exists because 2000 is divisible by 400.
    const Case cases[] = {
        {"20240102035959", "2"},  // a Tuesday
        {"20240107000000", "0"},
        {"20240302120000", "6"},
        {"20000229235959", "2"},
    };
    for (const Case& c : cases) {
        server_->setClock(c.now);
        EXPECT_EQ(ask("get_server_date"), c.now);
        EXPECT_EQ(ask("get_server_day_of_the_week"), c.weekday) << c.now;
    }
    // In turn: too short, month 13, 29 February in a common year, hour 24, and the right length of
    // 14 but ending in a letter.
    for (const char* bad : {"2024", "20241301000000", "20230229000000", "20240101240000", "2024010203595x"})
        EXPECT_THROW(server_->setClock(bad), std::invalid_argument) << bad;

    server_->setClock("");
    std::string now = ask("get_server_date");
    // This reply has no fixed expected value, so only its form is checked: 14 digits here, and one
    // digit from 0 to 6 for the weekday.
    ASSERT_EQ(now.size(), 14u);
    EXPECT_EQ(now.find_first_not_of("0123456789"), std::string::npos);
    std::string weekday = ask("get_server_day_of_the_week");
    // The length is asserted first because weekday[0] is read next.
    ASSERT_EQ(weekday.size(), 1u);
    EXPECT_TRUE(weekday[0] >= '0' && weekday[0] <= '6');
}

TEST_F(ServerTest, HooksFailOrAnswerWithoutTouchingTheState) {
    const FormFields save{{"id", "3"}, {"pw", "p3"}, {"savedata", "D"}};
    // The hook replies in place of the real handler, so this success stores nothing; the load
    // after clearHooks relies on that.
    server_->answer("save_user_data", "QZ0000");
    EXPECT_EQ(ask("save_user_data", save), "QZ0000");
    // host_sustain has no answer of its own, so the hook creates one, and it is a 404 again once
    // the hooks are cleared.
    server_->answer("host_sustain", "alive");
    EXPECT_EQ(ask("host_sustain", {{"id", "3"}}), "alive");
    server_->answer("get_remote_prop", "FORCE_FPS==>100");
    EXPECT_EQ(post("get_remote_prop", {}, true).body, "FORCE_FPS==>100");
    EXPECT_EQ(post("get_remote_prop").status, 404) << "a hook lives under its endpoint's root";

    // The failure takes the place of the answer set earlier for the same endpoint.
    server_->failWith("save_user_data", 503);
    Answer failed = post("save_user_data", save);
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(failed.body, "");

    server_->clearHooks();
    EXPECT_EQ(ask("userid_check", {{"id", "3"}}), "QZ0000");
    // Neither the pretended success nor the 503 may have saved "D" for this user.
    EXPECT_EQ(ask("load_user_data", {{"id", "3"}, {"pw", "p3"}}), "");
    EXPECT_EQ(post("host_sustain").status, 404);
}

TEST_F(ServerTest, AHeldRequestIsAnsweredOnlyOnceReleased) {
    // A set clock makes the held reply predictable, so it can be compared exactly after the
    // release.
    server_->setClock("20240102035959");
    server_->hold("get_server_date");
    httplib::Client impatient("127.0.0.1", port_);
    // The client gives up after 50 ms, but its request stays held inside the server.
    impatient.set_read_timeout(std::chrono::milliseconds(50));
    auto res = impatient.Post("/wp/wp-json/cw/get_server_date", "", "application/x-www-form-urlencoded");
    EXPECT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::Read);
    auto patient = std::async(std::launch::async, [this] { return post("get_server_date"); });
    // Two requests are expected: the one its client has abandoned and the patient one. Waiting for
    // the count makes sure that the second has arrived before the release.
    ASSERT_TRUE(server_->waitUntilHeld("get_server_date", 2, std::chrono::seconds(10)));
    EXPECT_EQ(ask("get_server_day_of_the_week"), "2") << "other endpoints are not held";

    server_->release("get_server_date");
    // get() blocks until the post has returned, so it has to come after the release.
    EXPECT_EQ(patient.get().body, "20240102035959");
    EXPECT_EQ(server_->heldCount(), 0u);
    EXPECT_EQ(ask("get_server_date"), "20240102035959") << "the release ends the hold";
}

TEST_F(ServerTest, StoppingAnswersAHeldRequest503) {
    server_->hold("get_server_date");
    auto waiting = std::async(std::launch::async, [this] { return post("get_server_date"); });
    // Without this wait, stop() could run before the request has reached the server, and no held
    // request would be tested.
    ASSERT_TRUE(server_->waitUntilHeld("get_server_date", 1, std::chrono::seconds(10)));
    server_->stop();
    EXPECT_EQ(waiting.get().status, 503);
}

TEST_F(ServerTest, TheStateOutlivesTheServer) {
    ASSERT_EQ(ask("save_user_data", {{"id", "3"}, {"pw", "p3"}, {"savedata", "KEPT"}}), "QZ0000");
    server_->stop();
    // The new server is constructed before the assignment destroys the old one, so the old one has
    // to be stopped first. Both use the same data folder.
    server_ = std::make_unique<server::ApiServer>(server::ServerOptions{dir_.path()});
    // The new server may listen on another port, and later posts need the current one.
    port_ = server_->start();
    EXPECT_EQ(ask("load_user_data", {{"id", "3"}, {"pw", "p3"}}), "KEPT");
    // The password has to survive the restart along with the data.
    EXPECT_EQ(ask("load_user_data", {{"id", "3"}, {"pw", "p4"}}), "QZ0009");
}

// ---- The binary ----

struct BinaryRun {
    // Stays -1 when the child did not exit by itself, for example when a signal killed it.
    int exitCode = -1;
    // The newline after the first line is dropped, so later output follows that line directly.
    // Checks should look for a prefix or a substring, not for whole lines.
    std::string out;
};

// Starts the server binary with the arguments; reads its first output line
// (or all output when it ends first), then hands the pid to `whileRunning`.
BinaryRun runServer(std::vector<std::string> args,
                    const std::function<void(pid_t, const std::string&)>& whileRunning) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    pid_t pid = fork();
    if (pid == 0) {
        // Both output streams go into the one pipe, so messages are captured whichever stream they
        // use.
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The pointers refer to strings in args, this function's own copy, which lives until
        // execv. The list must end in a null pointer.
        std::vector<char*> argv{const_cast<char*>(CROSSWORD_SERVER_BIN)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(CROSSWORD_SERVER_BIN, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and 127 differs from the codes 0 and 2 that the tests expect.
        _exit(127);
    }
    // The parent must give up its write end, or its own reads would never see the end of the pipe.
    close(pipeFds[1]);
    BinaryRun run;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') run.out += c;
    // Runs that end by themselves pass nullptr, which makes an empty function and is skipped here.
    if (whileRunning) whileRunning(pid, run.out);
    char buffer[4096];
    // Reads until no process holds the write end any more, which normally means that the child has
    // ended.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A normal exit gives its code and death by signal gives -1, so an unhandled SIGTERM cannot
    // pass for exit code 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ServerBinary, ABadFlagPrintsTheUsageAndExitsWith2) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;  // how the first line of the output begins
    };
    // Each problem text is the start of the message after the program name. Rows that give just
    // "--port" or "--clock" pin down the flag at fault and leave the wording open.
    const Case cases[] = {
        {{"--bogus"}, "unknown flag --bogus"},
        {{"--port", "0"}, "--data is required"},
        {{"--data"}, "--data needs a value"},
        {{"--data", "/tmp/x", "--port", "http"}, "--port"},
        {{"--data", "/tmp/x", "--clock"}, "--clock needs a value"},
        {{"--data", "/tmp/x", "--clock", "20230229000000"}, "--clock"},  // no 29 February in 2023
        {{"--data", "/tmp/x", "--clock=2024"}, "--clock"},
        {{"--data", "/tmp/x", "--clock="}, "--clock"},
    };
    for (const Case& c : cases) {
        BinaryRun run = runServer(c.args, nullptr);
        EXPECT_EQ(run.exitCode, 2) << c.problem;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        EXPECT_EQ(run.out.rfind(std::string("crossword-server: ") + c.problem, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("usage: crossword-server"), std::string::npos) << run.out;
    }
    BinaryRun help = runServer({"--help"}, nullptr);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data DIR"), std::string::npos);
}

TEST(ServerBinary, PortZeroPrintsTheChosenPortAndServesUntilTerminated) {
    testing_support::TempDirectory dir;
    std::string reply;
    BinaryRun run =
        runServer({"--data", dir.path().string(), "--port", "0"}, [&](pid_t pid, const std::string& line) {
            const std::string prefix = "listening on 127.0.0.1:";
            if (line.rfind(prefix, 0) == 0) {
                httplib::Client client("127.0.0.1", std::stoi(line.substr(prefix.size())));
                if (auto res = client.Post("/wp/wp-json/cw/userid_check", "id=5",
                                           "application/x-www-form-urlencoded"))
                    reply = res->body;
            }
            // Sent even when the first line was not the expected one, because runServer would
            // otherwise wait forever for a running server.
            kill(pid, SIGTERM);
        });
    EXPECT_EQ(run.out.rfind("listening on 127.0.0.1:", 0), 0u) << run.out;
    EXPECT_EQ(reply, "QZ0000");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "server.sqlite3"));
}

TEST(ServerBinary, AClockFlagFixesTheServerTimeForTheWholeRun) {
    // Covers both spellings, the value as a separate argument and joined with an equals sign, each
    // with a fresh data folder.
    for (std::vector<std::string> clockArgs :
         {std::vector<std::string>{"--clock", "20250704093000"}, {"--clock=20250704093000"}}) {
        testing_support::TempDirectory dir;
        std::vector<std::string> args{"--data", dir.path().string(), "--port", "0"};
        args.insert(args.end(), clockArgs.begin(), clockArgs.end());
        std::vector<std::string> replies;
        BinaryRun run = runServer(args, [&](pid_t pid, const std::string& line) {
            const std::string prefix = "listening on 127.0.0.1:";
            if (line.rfind(prefix, 0) == 0) {
                httplib::Client client("127.0.0.1", std::stoi(line.substr(prefix.size())));
                // Replies are collected in this order, and a failed post adds none, so the
                // comparison below would also catch a missing reply.
                for (const char* endpoint : {"get_server_date", "get_server_day_of_the_week"})
                    if (auto res = client.Post(std::string("/wp/wp-json/cw/") + endpoint, "",
                                               "application/x-www-form-urlencoded"))
                        replies.push_back(res->body);
            }
            kill(pid, SIGTERM);
        });
        EXPECT_EQ(run.exitCode, 0) << clockArgs[0] << ": " << run.out;
        // 4 July 2025 was a Friday.
        EXPECT_EQ(replies, (std::vector<std::string>{"20250704093000", "5"})) << clockArgs[0];
    }
}

}  // namespace
}  // namespace server_testing
