#pragma once
// The game's web API over HTTP: form posts to the app root
// "/wp/wp-json/cw/<endpoint>" and, for get_remote_prop only, the web root
// "/web/wp-json/cw/<endpoint>". Serves from start() to stop() on a few
// event-driven threads, where a connection costs a socket, not a thread;
// the endpoints run on worker threads of their own, so a slow one stalls no
// connection. For tests each endpoint can be held, failing or answering a
// fixed text, and the clock can be set.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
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

    // Binds, serves in the background and returns the port. Throws when
    // the address cannot be bound or the server was started before.
    int start();
    // Refuses new connections at once, answers held requests 503, lets requests
    // being answered finish for a moment, then closes every connection and
    // joins the threads, whatever the clients do; idempotent.
    void stop();

    // "http://HOST:PORT/wp/wp-json/cw/"
    std::string appRoot() const;
    // "http://HOST:PORT/web/wp-json/cw/"
    std::string webRoot() const;

    // Test hooks, by endpoint name under its own root. A hold keeps each
    // request to the endpoint unanswered from its arrival until release()
    // or clearHooks(), then it goes on as usual (failure, answer or the real
    // handler); stop() answers it 503 instead. Requests arriving after the
    // release are not held. A failure answers the HTTP status with an empty
    // body; an answer replies 200 with the text. A failure wins over an
    // answer. No hook touches the server's state.
    void hold(const std::string& endpoint);
    void release(const std::string& endpoint);
    void failWith(const std::string& endpoint, int status);
    void answer(const std::string& endpoint, std::string text);
    void clearHooks();
    // Requests held now at the endpoint, or at every endpoint for "".
    std::size_t heldCount(const std::string& endpoint = "") const;
    // Waits until at least `count` requests are held at the endpoint, at
    // most `patience`; false when they are not by then.
    bool waitUntilHeld(const std::string& endpoint, std::size_t count, std::chrono::milliseconds patience);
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
    struct Exchange;
    // The reply after the hooks: a failure, an answer or the endpoint's own.
    Reply respond(const std::string& endpoint, const std::string& body);
    std::string root(const char* path) const;

    ServerOptions options_;
    ServerClock clock_;
    std::unique_ptr<GameApi> api_;
    std::unique_ptr<Http> http_;
    int port_ = 0;

    mutable std::mutex hookMutex_;
    // Signalled whenever a request is taken into a hold.
    std::condition_variable wake_;
    bool stopping_ = false;
    std::set<std::string> holds_;
    // Held requests by endpoint, in arrival order.
    std::vector<std::pair<std::string, Exchange*>> parked_;
    std::map<std::string, int> failures_;
    std::map<std::string, std::string> answers_;
    std::vector<Received> received_;
    bool recording_ = false;
};

}  // namespace server
