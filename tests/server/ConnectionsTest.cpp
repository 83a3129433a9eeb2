// What slow, idle and crowding clients can and cannot do to the server:
// they cost sockets, not service, and are dropped on their deadlines.
// Liveness checks; the patience given is far above what a healthy server needs.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.hpp"
#include "server/OpenFileLimit.hpp"

namespace server_testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kHead =
    "POST /wp/wp-json/cw/get_server_date HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n";

// A client socket bound to a loopback source address, connected to the port; -1 when it fails.
int connectFrom(const std::string& source, int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// 127.0.0.2 and up, `perAddress` sockets to each.
std::string sourceAddress(int index, int perAddress) {
    return "127.0.0." + std::to_string(2 + index / perAddress);
}

bool sendAll(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        ssize_t n = send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

// What arrives until the server closes the socket or `patience` passes.
struct Received {
    std::string text;
    bool closed = false;
};
Received receive(int fd, std::chrono::milliseconds patience, bool untilReply = false) {
    Received r;
    const auto end = Clock::now() + patience;
    while (Clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (poll(&p, 1, std::max(left, 0)) <= 0) break;
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            r.closed = true;
            break;
        }
        r.text.append(buffer, static_cast<size_t>(n));
        if (untilReply && r.text.find("\r\n\r\n") != std::string::npos) break;
    }
    return r;
}

// Whether the server has closed the socket, looking without waiting.
bool closedByServer(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    char c;
    return recv(fd, &c, 1, MSG_DONTWAIT) <= 0;
}

class ConnectionsTest : public ServerFixture {
protected:
    static void SetUpTestSuite() { server::raiseOpenFileLimit(); }
    void TearDown() override {
        for (int fd : sockets_) close(fd);
        ServerFixture::TearDown();
    }
    int open(const std::string& source) {
        int fd = connectFrom(source, port_);
        if (fd >= 0) sockets_.push_back(fd);
        return fd;
    }
    std::vector<int> sockets_;
};

TEST_F(ConnectionsTest, TricklingAndIdleClientsLeaveOthersServedAndAreDroppedOnTheirDeadline) {
    constexpr int kEach = 500, kPerAddress = 25;
    std::vector<int> trickling, idle;
    for (int i = 0; i < kEach; ++i) {
        trickling.push_back(open(sourceAddress(i, kPerAddress)));
        idle.push_back(open(sourceAddress(kEach + i, kPerAddress)));
        ASSERT_GE(trickling.back(), 0) << "connection " << i;
        ASSERT_GE(idle.back(), 0) << "connection " << i;
    }
    const auto opened = Clock::now();

    // One byte of a head a second on each trickling socket, each byte within the idle time-out.
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        for (size_t at = 0; !stop && at < kHead.size(); ++at) {
            for (int fd : trickling) send(fd, &kHead[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(100ms);
        }
    });

    for (int call = 0; call < 20; ++call) {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(8, 0);
        auto res = client.Post("/wp/wp-json/cw/get_server_date", "", "application/x-www-form-urlencoded");
        ASSERT_TRUE(res) << "call " << call << ": " << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body.size(), 14u) << res->body;
        std::this_thread::sleep_for(300ms);
    }

    // Every slow head is past its 5 s by now or soon; none may outlive it by much.
    auto allClosed = [](const std::vector<int>& fds) {
        for (int fd : fds)
            if (!closedByServer(fd)) return false;
        return true;
    };
    while (!(allClosed(trickling) && allClosed(idle)) && Clock::now() < opened + 15s)
        std::this_thread::sleep_for(100ms);
    stop = true;
    trickle.join();
    EXPECT_TRUE(allClosed(trickling)) << "trickling heads are dropped past their deadline";
    EXPECT_TRUE(allClosed(idle)) << "silent connections are dropped past their deadline";
    EXPECT_GE(Clock::now() - opened, 4s) << "nobody is dropped before the deadline";
}

TEST_F(ConnectionsTest, TheThirtyThirdConnectionFromOneAddressIsRefusedWhileAnotherAddressGetsIn) {
    const std::string request = kHead + "Content-Length: 0\r\n\r\n";
    // Each of the 32 is answered once, so the server holds them all; they stay kept alive.
    for (int i = 0; i < 32; ++i) {
        int fd = open("127.0.0.40");
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(fd, request));
        Received r = receive(fd, 3s, true);
        ASSERT_EQ(r.text.rfind("HTTP/1.1 200", 0), 0u) << "connection " << i << ": " << r.text;
    }
    int extra = open("127.0.0.40");
    ASSERT_GE(extra, 0) << "the system accepts; the server closes";
    sendAll(extra, request);
    Received refused = receive(extra, 3s, true);
    EXPECT_TRUE(refused.closed);
    EXPECT_EQ(refused.text, "") << "the 33rd gets no reply";

    int other = open("127.0.0.41");
    ASSERT_GE(other, 0);
    ASSERT_TRUE(sendAll(other, request));
    EXPECT_EQ(receive(other, 3s, true).text.rfind("HTTP/1.1 200", 0), 0u);
}

TEST_F(ConnectionsTest, APostWithoutContentLengthHasAnEmptyBodyAndIsAnsweredAtOnce) {
    int fd = open("127.0.0.1");
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(sendAll(fd, kHead + "\r\n"));
    // Far less than the body deadline the server would otherwise wait out.
    Received r = receive(fd, 2s, true);
    EXPECT_EQ(r.text.rfind("HTTP/1.1 200", 0), 0u) << r.text;
}

TEST_F(ConnectionsTest, ABodyMustKeepUpWithItsDeclaredLength) {
    int fd = open("127.0.0.1");
    ASSERT_GE(fd, 0);
    // 8 KiB declared: 5 s of grace and one more second; one byte is sent.
    ASSERT_TRUE(sendAll(fd, kHead + "Content-Length: 8192\r\n\r\nx"));
    Received r = receive(fd, 12s);
    EXPECT_TRUE(r.closed) << "a stalled body is dropped";
    EXPECT_EQ(r.text, "");
}

// ---- The binary under SIGTERM ----

TEST(ServerBinaryStop, SigtermWithFiveHundredSlowClientsEndsPromptly) {
    server::raiseOpenFileLimit();
    testing_support::TempDirectory dir;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::string data = dir.path().string();
        execl(CROSSWORD_SERVER_BIN, CROSSWORD_SERVER_BIN, "--data", data.c_str(), "--port", "0",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    for (char c; read(out[0], &c, 1) == 1 && c != '\n';) line += c;
    close(out[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));

    std::vector<int> slow;
    for (int i = 0; i < 500; ++i) {
        int fd = connectFrom(sourceAddress(i, 25), port);
        ASSERT_GE(fd, 0);
        // Half a head, the rest never comes.
        send(fd, kHead.data(), kHead.size() / 2, MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    const auto signalled = Clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < signalled + 5s)
        std::this_thread::sleep_for(10ms);
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    for (int fd : slow) close(fd);
    EXPECT_EQ(ended, pid) << "the server was still running 5 s after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace server_testing
