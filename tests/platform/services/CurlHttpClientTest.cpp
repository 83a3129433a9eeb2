/*
 * Drives the HTTP client against a small server on this machine, so real requests are made without
 * any outside network. The server answers on threads of its own and notes what it received; the
 * test thread posts, then polls the client until a callback has run. Callbacks are expected only
 * from within a poll, which is why each test has to keep polling to see a result. One page holds
 * its answer back until released, which lets tests act while a request is surely under way.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Log.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/LocalHttpServer.hpp"

using platform::CurlHttpClient;
using platform::encodeForm;
using platform::FormFields;
using platform::HttpResult;
using testing_support::LocalHttpServer;

namespace {

TEST(EncodeForm, EncodesBytesOfNamesAndValuesInOrder) {
    struct Case {
        FormFields fields;
        const char* expected;
    };
    // Letters, digits and -._~ stay, a space becomes a plus, and every other byte becomes % and
    // two upper-case hex digits, so 日 takes three such groups. Fields keep their order and
    // duplicates. The NUL case passes its length, as the text would otherwise end at the zero
    // byte.
    const Case cases[] = {
        {{}, ""},
        {{{"a", "b"}}, "a=b"},
        {{{"b", "1"}, {"a", "2"}, {"b", "3"}}, "b=1&a=2&b=3"},
        {{{"q", "hello world"}}, "q=hello+world"},
        {{{"k", "a+b&c=d%"}}, "k=a%2Bb%26c%3Dd%25"},
        {{{"safe", "AZaz09-._~"}}, "safe=AZaz09-._~"},
        {{{"x", "*'()!/?#\n"}}, "x=%2A%27%28%29%21%2F%3F%23%0A"},
        {{{"word", "日本"}}, "word=%E6%97%A5%E6%9C%AC"},
        {{{"答え", "ア イ"}}, "%E7%AD%94%E3%81%88=%E3%82%A2+%E3%82%A4"},
        {{{"", ""}, {"e", ""}}, "=&e="},
        {{{"nul", std::string("a\0b", 3)}}, "nul=a%00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(encodeForm(c.fields), c.expected);
}

// Unequal sides and one different corner pixel make a swapped axis, a flipped row or a lost alpha
// show up in the comparison.
platform::Texture pictureTexture() {
    platform::Texture t(8, 4);
    t.fill(platform::Color::rgb8(1, 2, 3, 4));
    t.setPixel(7, 3, platform::Color::rgb8(0, 0, 0, 0));
    return t;
}

// A server with an echo, a missing page, a picture and a page that answers
// only when the test lets it.
class CurlHttpClientTest : public testing::Test {
protected:
    // Written by the server's threads and read by the test, so it is touched only under mutex_.
    struct Seen {
        std::string body, contentType;
        std::multimap<std::string, std::string>
            params;  // the fields as the server decoded them  // the fields as the server decoded them
        int holdEntered = 0;
        bool holdReleased = false, holdGaveUp = false;
    };

    // The picture and all pages are set up before the server starts, so no request can meet a
    // half-built server.
    CurlHttpClientTest() {
        png_ = platform::ImageCodec::encodePng(pictureTexture());
        auto& s = server_.server();
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            seen_.body = req.body;
            seen_.contentType = req.get_header_value("Content-Type");
            // A multimap keeps equal keys in the order they were inserted, which lets a test check
            // two fields of the same name.
            seen_.params = {req.params.begin(), req.params.end()};
            res.set_content("echo:" + req.body, "text/plain; charset=utf-8");
        });
        s.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such puzzle", "text/plain");
        });
        s.Post("/picture", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png_.begin(), png_.end()), "image/png");
        });
        s.Post("/hold", [this](const httplib::Request&, httplib::Response& res) {
            // A unique_lock because the wait below gives the mutex up while it sleeps; otherwise
            // seen() and release() would block as long as the page is held.
            std::unique_lock lock(mutex_);
            ++seen_.holdEntered;
            changed_.notify_all();
            // The time limit only keeps a broken client from hanging the test.
            if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return seen_.holdReleased; }))
                seen_.holdGaveUp = true;
            res.set_content("held", "text/plain");
        });
        server_.start();
    }
    // Runs before the members are destroyed, so a page still held when a test ends early is let go
    // instead of sitting out its ten seconds.
    ~CurlHttpClientTest() override { release(); }

    std::string url(const std::string& path) const { return server_.url(path); }

    // Returns a copy taken under the lock, so the test can look at it while the server goes on
    // working.
    Seen seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // The flag stays set, so a request to the hold page after this is answered at once.
    void release() {
        std::lock_guard lock(mutex_);
        seen_.holdReleased = true;
        changed_.notify_all();
    }

    // Polls the client like frames do, until done() holds or a generous limit passes.
    bool pollUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first poll: if it already holds, the client is not
        // polled at all. A timeout gives false and leaves it to the caller to fail the test.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client_.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Posts and polls until the callback has run, which must be exactly once.
    HttpResult postAndWait(const std::string& target, const FormFields& fields = {}) {
        std::optional<HttpResult> result;
        int calls = 0;
        client_.post(target, fields, [&](const HttpResult& r) {
            result = r;
            ++calls;
        });
        EXPECT_TRUE(pollUntil([&] { return result.has_value(); })) << "no reply from " << target;
        // One more poll after the result, so that a callback delivered twice would be counted.
        client_.poll();
        EXPECT_EQ(calls, 1);
        // Counts all requests of the client, so earlier ones must be finished or cancelled by the
        // time this one is answered.
        EXPECT_EQ(client_.pendingCount(), 0u);
        // After a timeout the caller gets an empty result, and its own checks can still run.
        return result.value_or(HttpResult{});
    }

    // The order of these members matters. They are destroyed from the last to the first: the
    // client, then the server, and only then the state and the lock its handlers use.
    std::mutex mutex_;
    std::condition_variable changed_;
    Seen seen_;
    std::vector<uint8_t> png_;
    LocalHttpServer server_;
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, FormFieldsArriveDecodedAndInOrderAndTheTextReplyComesBack) {
    const FormFields fields = {
        {"word", "山田 太郎"}, {"clue", "a&b=c+d%"}, {"word", "二つ目"}, {"empty", ""}};
    HttpResult r = postAndWait(url("/echo"), fields);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.contentType, "text/plain; charset=utf-8");
    // The echo carries the raw body, so this checks the encoded form, while the params further
    // down check what a server makes of it.
    EXPECT_EQ(r.body, "echo:" + encodeForm(fields));
    EXPECT_TRUE(r.error.empty());

    Seen s = seen();
    EXPECT_EQ(s.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(s.body, encodeForm(fields));
    auto words = s.params.equal_range("word");
    ASSERT_EQ(std::distance(words.first, words.second), 2);
    EXPECT_EQ(words.first->second, "山田 太郎");
    EXPECT_EQ(std::next(words.first)->second, "二つ目");
    EXPECT_EQ(s.params.find("clue")->second, "a&b=c+d%");
    EXPECT_EQ(s.params.find("empty")->second, "");
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAFailureThatKeepsStatusAndBody) {
    HttpResult r = postAndWait(url("/missing"), {{"id", "1"}});
    // The server did answer, so the status tells this failure apart from one in transport, where
    // it is 0.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "no such puzzle");
    EXPECT_NE(r.error.find("404"), std::string::npos) << r.error;
}

TEST_F(CurlHttpClientTest, ABinaryBodyArrivesByteForByte) {
    HttpResult r = postAndWait(url("/picture"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.contentType, "image/png");
    // Compared as a string of full length, since PNG data contains zero bytes that would end a C
    // string.
    EXPECT_EQ(r.body, std::string(png_.begin(), png_.end()));
    auto picture = platform::ImageCodec::decode(r.body);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels(), pictureTexture().pixels());
}

TEST_F(CurlHttpClientTest, TransportFailuresReachTheCallbackWithStatusZeroInALaterPoll) {
    // A port with a bound socket that never listens refuses connections, and
    // no other program can take it while the test runs.
    int blocker = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(blocker, 0);
    // The port stays 0, which asks the system for any free one; getsockname then tells which it
    // chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(blocker, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/echo";

    // Besides the refused port: text that is no address, two schemes other than HTTP, and nothing
    // at all. Each must fail through the callback like a broken connection.
    for (const std::string& target : {refused, std::string("not a url"), std::string("file:///etc/hostname"),
                                      std::string("ftp://127.0.0.1/x"), std::string()}) {
        SCOPED_TRACE("'" + target + "'");
        bool called = false;
        client_.post(target, {{"a", "b"}}, [&](const HttpResult&) { called = true; });
        // Even a target that can be refused on sight must wait for a poll, so callers never see
        // their callback run inside post().
        EXPECT_FALSE(called) << "a callback ran outside poll()";
        // Sends a second request to the same target. The polling for it also delivers the first
        // one's result, which the next line checks.
        HttpResult r = postAndWait(target);
        EXPECT_TRUE(called);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(r.error.empty());
    }
    close(blocker);
}

TEST_F(CurlHttpClientTest, ACancelledRequestNeverCallsBack) {
    int cancelledCalls = 0;
    auto early = client_.post(url("/echo"), {}, [&](const HttpResult&) { ++cancelledCalls; });
    // Cancelled before any poll.
    client_.cancel(early);
    // Cancelled once the server already has it, and after its reply is on the way.
    auto late = client_.post(url("/hold"), {}, [&](const HttpResult&) { ++cancelledCalls; });
    // Makes sure that the server is already working on the request when it is cancelled.
    ASSERT_TRUE(pollUntil([&] { return seen().holdEntered == 1; }));
    release();
    client_.cancel(late);
    // Cancelling an id a second time must do no harm.
    client_.cancel(late);

    // The polls of a full later exchange give a cancelled callback the chance to run wrongly
    // before the count is checked.
    HttpResult after = postAndWait(url("/echo"), {{"n", "1"}});
    EXPECT_TRUE(after.ok);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, PollReturnsAtOnceWhileTheServerIsStillWorking) {
    std::optional<HttpResult> result;
    client_.post(url("/hold"), {}, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pollUntil([&] { return seen().holdEntered == 1; }));
    // If a poll waited for the reply, the page would run into its ten-second limit and set
    // holdGaveUp, which is checked after the release.
    for (int i = 0; i < 5; ++i) client_.poll();
    EXPECT_FALSE(result);
    EXPECT_EQ(client_.pendingCount(), 1u);
    release();
    ASSERT_TRUE(pollUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(seen().holdGaveUp) << "poll() waited for the server";
    EXPECT_EQ(result->body, "held");
}

TEST_F(CurlHttpClientTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    platform::LogCapture log;
    int thrown = 0;
    std::vector<std::string> bodies;
    client_.post(url("/echo"), {{"n", "1"}}, [&](const HttpResult&) {
        ++thrown;
        throw std::runtime_error("boom in the callback");
    });
    client_.post(url("/echo"), {{"n", "2"}}, [&](const HttpResult& r) { bodies.push_back(r.body); });
    // Throws an int, which a handler for std::exception alone would not catch.
    client_.post(url("/echo"), {{"n", "3"}}, [&](const HttpResult&) { throw 42; });
    client_.post(url("/echo"), {{"n", "4"}}, [&](const HttpResult& r) { bodies.push_back(r.body); });
    // Waits on the count rather than on the callbacks: requests whose callback threw must leave
    // the pending list too.
    ASSERT_TRUE(pollUntil([&] { return client_.pendingCount() == 0; }));
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(log.contains("boom in the callback"));
    // The log has to name the address as well, so that the message can be traced to its request.
    EXPECT_TRUE(log.contains(url("/echo")));
}

TEST_F(CurlHttpClientTest, CallbacksMayStartAndCancelRequests) {
    std::vector<std::string> order;
    // The first callback reads this by reference. It gets its value only after the first post,
    // which is early enough because no callback runs before a poll.
    platform::HttpRequestId doomed = 0;
    client_.post(url("/echo"), {{"step", "first"}}, [&](const HttpResult& r) {
        order.push_back(r.body);
        client_.cancel(doomed);
        // The inner callback runs after the outer one has returned, so it may use order, a local
        // of the test, but not r.
        client_.post(url("/echo"), {{"step", "second"}},
                     [&](const HttpResult& r2) { order.push_back(r2.body); });
    });
    // The held page cannot answer by itself here, so this request is still open when the first
    // callback cancels it.
    doomed = client_.post(url("/hold"), {}, [&](const HttpResult&) { order.push_back("doomed"); });
    ASSERT_TRUE(pollUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"echo:step=first", "echo:step=second"}));
    EXPECT_EQ(client_.pendingCount(), 0u);
}

}  // namespace
