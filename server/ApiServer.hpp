#pragma once
// The game's web API over HTTP: form posts to the app root
// "/wp/wp-json/cw/<endpoint>" and, for get_remote_prop only, the web root
// "/web/wp-json/cw/<endpoint>". Serves on background threads from start()
// to stop(). For tests each endpoint can be made slow, failing or answering
// a fixed text, and the clock can be set.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Reply.hpp"
#include "ServerClock.hpp"
#include "ServerOptions.hpp"

namespace server {

class GameApi;

class ApiServer {
public:
    // Forms above this size are refused with HTTP 413; the largest real
    // category upload is far below it.
    static constexpr std::size_t kMaxFormBytes = 4 * 1024 * 1024;

    // Opens the data folder; throws when it cannot be made or opened.
    explicit ApiServer(ServerOptions options);
    ~ApiServer();
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    // Binds, serves on a background thread and returns the port. Throws when
    // the address cannot be bound or the server was started before.
    int start();
    // Ends waiting delays, stops serving and joins the thread; idempotent.
    void stop();

    // "http://HOST:PORT/wp/wp-json/cw/"
    std::string appRoot() const;
    // "http://HOST:PORT/web/wp-json/cw/"
    std::string webRoot() const;

    // Test hooks, by endpoint name under its own root. A delay holds the
    // request that long and then handles it as usual (stop() ends the wait
    // with HTTP 503); a failure answers the HTTP status with an empty body;
    // an answer replies 200 with the text. A failure wins over an answer.
    // Neither touches the server's state.
    void delay(const std::string& endpoint, std::chrono::milliseconds duration);
    void failWith(const std::string& endpoint, int status);
    void answer(const std::string& endpoint, std::string text);
    void clearHooks();
    // Once recording is on, every request that reaches an endpoint is kept,
    // in arrival order, with its form body as posted; clearHooks() empties
    // the record. Off by default, so a long-running server keeps nothing.
    void recordRequests(bool on);
    struct Received {
        std::string endpoint;
        std::string body;
        // The decoded value of a posted field; null when it was not posted.
        std::optional<std::string> field(const std::string& name) const;
    };
    std::vector<Received> received() const;
    std::vector<std::string> receivedEndpoints() const;

    // A fixed server time "yyyyMMddHHmmss"; empty goes back to the real
    // clock. Throws std::invalid_argument for any other text.
    void setClock(std::string yyyyMMddHHmmss);

    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    int port() const { return port_; }

private:
    struct Http;
    Reply respond(const std::string& endpoint, const std::string& body);
    std::string root(const char* path) const;

    ServerOptions options_;
    ServerClock clock_;
    std::unique_ptr<GameApi> api_;
    std::unique_ptr<Http> http_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex hookMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, std::chrono::milliseconds> delays_;
    std::map<std::string, int> failures_;
    std::map<std::string, std::string> answers_;
    std::vector<Received> received_;
    bool recording_ = false;
};

}  // namespace server
