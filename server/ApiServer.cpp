#include "ApiServer.hpp"

#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "Form.hpp"
#include "GameApi.hpp"
#include "ResultCodes.hpp"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

const char* kWebOnlyEndpoint = "get_remote_prop";
// The slowest body a client may send, past the head's grace.
constexpr std::uint64_t kBodyBytesPerSecond = 8 * 1024;
// The most of a refused body that is read before the refusal is sent.
constexpr std::uint64_t kMaxDrainedBytes = 2 * ApiServer::kMaxFormBytes;
// How often the deadlines are looked at.
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
// How long stop() lets requests being answered finish.
constexpr auto kStopGrace = std::chrono::milliseconds(300);

// The endpoint a path names under one of the two roots.
struct Route {
    bool webRoot = false;
    std::string endpoint;
};

std::optional<Route> routeOf(std::string_view path) {
    for (bool web : {false, true}) {
        std::string_view prefix = web ? "/web/wp-json/cw/" : "/wp/wp-json/cw/";
        if (!path.starts_with(prefix)) continue;
        std::string_view name = path.substr(prefix.size());
        if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
        return Route{web, std::string(name)};
    }
    return std::nullopt;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// One TCP connection and the deadline its client must meet next.
struct Link {
    int fd = -1;
    Clock::time_point deadline = Clock::time_point::max();
    bool cut = false;
};

}  // namespace

// One request, from its head to its reply.
struct ApiServer::Exchange {
    MHD_Connection* connection = nullptr;
    Link* link = nullptr;
    Clock::time_point headAt;
    Route route;
    std::optional<std::uint64_t> length;
    std::uint64_t received = 0;
    bool multipart = false;
    bool tooLarge = false;
    std::string body;
    // Set by a worker (or by stop()) before the connection is resumed.
    std::optional<Reply> reply;
};

struct ApiServer::Http {
    explicit Http(ApiServer& owner) : owner(owner) {}

    ApiServer& owner;
    MHD_Daemon* daemon = nullptr;
    std::atomic<bool> refusing{false};

    // Every open connection, for the deadline sweep; a link is removed under
    // this lock before its socket is closed, so the sweep never shuts another's.
    std::mutex linkMutex;
    std::unordered_set<Link*> links;
    std::condition_variable sweepWake;
    bool sweepQuit = false;
    std::thread sweeper;

    std::mutex jobMutex;
    std::condition_variable jobWake, jobsDone;
    std::deque<Exchange*> jobs;
    std::size_t busy = 0;
    bool workersQuit = false;
    std::vector<std::thread> workers;

    // Requests taken in and not yet completed, for the grace of stop().
    std::size_t open = 0;
    std::condition_variable openChanged;

    void setDeadline(Link* link, Clock::time_point at) {
        if (!link) return;
        std::lock_guard lock(linkMutex);
        link->deadline = at;
    }

    void sweep() {
        std::unique_lock lock(linkMutex);
        while (!sweepQuit) {
            sweepWake.wait_for(lock, kSweepEvery);
            const auto now = Clock::now();
            for (Link* link : links) {
                if (link->cut || link->deadline > now) continue;
                // The daemon sees the connection end and closes it.
                ::shutdown(link->fd, SHUT_RDWR);
                link->cut = true;
            }
        }
    }

    void submit(Exchange* exchange) {
        {
            std::lock_guard lock(jobMutex);
            jobs.push_back(exchange);
        }
        jobWake.notify_one();
    }

    void work() {
        std::unique_lock lock(jobMutex);
        while (true) {
            jobWake.wait(lock, [&] { return workersQuit || !jobs.empty(); });
            if (jobs.empty()) return;
            Exchange* exchange = jobs.front();
            jobs.pop_front();
            ++busy;
            lock.unlock();
            exchange->reply = owner.respond(exchange->route.endpoint, exchange->body);
            // The daemon may complete and free the exchange from here on.
            MHD_resume_connection(exchange->connection);
            lock.lock();
            --busy;
            if (jobs.empty() && busy == 0) jobsDone.notify_all();
        }
    }

    static MHD_Result queue(MHD_Connection* connection, Reply reply) {
        // The body is handed over, not copied; the response lets it go.
        auto* body = reply.sharedBody ? new std::shared_ptr<const std::string>(std::move(reply.sharedBody))
                                      : new std::shared_ptr<const std::string>(
                                            std::make_shared<const std::string>(std::move(reply.body)));
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            (*body)->size(), const_cast<char*>((*body)->data()),
            [](void* held) { delete static_cast<std::shared_ptr<const std::string>*>(held); }, body);
        if (!response) {
            delete body;
            return MHD_NO;
        }
        if (!reply.contentType.empty())
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
        MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    static MHD_Result onAccept(void* cls, const sockaddr*, socklen_t) {
        return static_cast<Http*>(cls)->refusing ? MHD_NO : MHD_YES;
    }

    static Link* linkOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Link*>(info->socket_context) : nullptr;
    }

    static void onConnection(void* cls, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
        auto* http = static_cast<Http*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            auto* link =
                new Link{info ? info->connect_fd : -1, Clock::now() + http->owner.options_.headTimeout};
            std::lock_guard lock(http->linkMutex);
            http->links.insert(link);
            *socketContext = link;
        } else if (auto* link = static_cast<Link*>(*socketContext)) {
            std::lock_guard lock(http->linkMutex);
            http->links.erase(link);
            delete link;
            *socketContext = nullptr;
        }
    }

    static void onCompleted(void* cls, MHD_Connection*, void** requestContext, MHD_RequestTerminationCode) {
        auto* http = static_cast<Http*>(cls);
        auto* exchange = static_cast<Exchange*>(*requestContext);
        if (!exchange) return;
        // A kept-alive connection owes the next head as a new one does.
        http->setDeadline(exchange->link, Clock::now() + http->owner.options_.headTimeout);
        delete exchange;
        *requestContext = nullptr;
        std::lock_guard lock(http->jobMutex);
        --http->open;
        http->openChanged.notify_all();
    }

    static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                                const char*, const char* data, size_t* size, void** requestContext) {
        auto* http = static_cast<Http*>(cls);
        auto* exchange = static_cast<Exchange*>(*requestContext);
        if (!exchange) return http->begin(connection, url, method, requestContext);
        if (*size > 0) return http->take(*exchange, data, size);
        if (exchange->reply) return queue(connection, std::move(*exchange->reply));
        return http->finish(*exchange);
    }

    // The head is in.
    MHD_Result begin(MHD_Connection* connection, const char* url, const char* method, void** requestContext) {
        auto* exchange = new Exchange;
        exchange->connection = connection;
        exchange->link = linkOf(connection);
        exchange->headAt = Clock::now();
        *requestContext = exchange;
        {
            std::lock_guard lock(jobMutex);
            ++open;
        }
        setDeadline(exchange->link, Clock::time_point::max());

        auto route = routeOf(url);
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0 || !route) return queue(connection, {404, "", ""});
        exchange->route = std::move(*route);
        if (const char* length =
                MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
            std::uint64_t value = 0;
            const char* end = length + std::strlen(length);
            auto [at, ec] = std::from_chars(length, end, value);
            if (ec == std::errc() && at == end) exchange->length = value;
        }
        // A body a little too large is read and dropped, so that a client that
        // reads only after writing still sees the refusal; a far larger one is
        // refused at once and the connection closed.
        if (exchange->length && *exchange->length > kMaxDrainedBytes)
            return queue(connection, {413, codes::kTooLarge});
        exchange->tooLarge = exchange->length && *exchange->length > kMaxFormBytes;
        const char* type =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
        exchange->multipart = type && startsWithNoCase(type, "multipart/form-data");
        setDeadline(exchange->link, bodyDeadline(*exchange));
        return MHD_YES;
    }

    Clock::time_point bodyDeadline(const Exchange& exchange) const {
        const std::uint64_t bytes = std::max(exchange.length.value_or(0), exchange.received);
        return exchange.headAt + owner.options_.headTimeout +
               std::chrono::milliseconds(bytes * 1000 / kBodyBytesPerSecond);
    }

    // A piece of the body.
    MHD_Result take(Exchange& exchange, const char* data, size_t* size) {
        exchange.received += *size;
        // Past the limit without a declared length: no reply can be queued
        // in the middle of a body, so the connection is closed.
        if (exchange.received > (exchange.length ? kMaxDrainedBytes : kMaxFormBytes)) return MHD_NO;
        if (Clock::now() > bodyDeadline(exchange)) return MHD_NO;
        // A multipart form is read and dropped: the API takes URL-encoded forms only.
        if (!exchange.multipart && !exchange.tooLarge) exchange.body.append(data, *size);
        if (!exchange.length) setDeadline(exchange.link, bodyDeadline(exchange));
        *size = 0;
        return MHD_YES;
    }

    // The whole request is in.
    MHD_Result finish(Exchange& exchange) {
        setDeadline(exchange.link, Clock::time_point::max());
        if (exchange.tooLarge) return queue(exchange.connection, {413, codes::kTooLarge});
        if (exchange.multipart) return queue(exchange.connection, {400, codes::kBadRequest});
        if (exchange.route.webRoot != (exchange.route.endpoint == kWebOnlyEndpoint))
            return queue(exchange.connection, {404, ""});
        {
            std::lock_guard lock(owner.hookMutex_);
            if (owner.stopping_) return queue(exchange.connection, {503, ""});
            if (owner.recording_) owner.received_.push_back({exchange.route.endpoint, exchange.body});
            if (owner.holds_.contains(exchange.route.endpoint)) {
                // Suspended under the lock, so no release can resume it first.
                MHD_suspend_connection(exchange.connection);
                owner.parked_.emplace_back(exchange.route.endpoint, &exchange);
                owner.wake_.notify_all();
                return MHD_YES;
            }
        }
        MHD_suspend_connection(exchange.connection);
        submit(&exchange);
        return MHD_YES;
    }
};

ApiServer::ApiServer(ServerOptions options)
    : options_(std::move(options)), api_(std::make_unique<GameApi>(options_.dataDir, clock_)) {}

ApiServer::~ApiServer() {
    stop();
}

int ApiServer::start() {
    if (http_) throw std::logic_error("the server was started before");
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(options_.host.c_str(), nullptr, &hints, &found) != 0 || !found)
        throw std::runtime_error("cannot bind " + options_.host + ":" + std::to_string(options_.port) +
                                 ": unknown address");
    sockaddr_storage address{};
    std::memcpy(&address, found->ai_addr, found->ai_addrlen);
    const bool ipv6 = found->ai_family == AF_INET6;
    freeaddrinfo(found);
    const auto port = static_cast<std::uint16_t>(options_.port);
    if (ipv6)
        reinterpret_cast<sockaddr_in6*>(&address)->sin6_port = htons(port);
    else
        reinterpret_cast<sockaddr_in*>(&address)->sin_port = htons(port);

    http_ = std::make_unique<Http>(*this);
    Http* http = http_.get();
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (ipv6) flags |= MHD_USE_IPv6;
    http->daemon = MHD_start_daemon(
        flags, port, &Http::onAccept, http, &Http::onRequest, http, MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT, options_.connections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, options_.connectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(options_.idleTimeout.count()), MHD_OPTION_NOTIFY_COMPLETED, &Http::onCompleted,
        http, MHD_OPTION_NOTIFY_CONNECTION, &Http::onConnection, http, MHD_OPTION_END);
    if (!http->daemon) {
        http_.reset();
        throw std::runtime_error("cannot bind " + options_.host + ":" + std::to_string(options_.port));
    }
    const MHD_DaemonInfo* info = MHD_get_daemon_info(http->daemon, MHD_DAEMON_INFO_BIND_PORT);
    port_ = info ? info->port : options_.port;
    // The endpoints share one lock inside the game API; two workers keep one
    // ready while the other waits for it.
    for (int i = 0; i < 2; ++i) http->workers.emplace_back([http] { http->work(); });
    http->sweeper = std::thread([http] { http->sweep(); });
    return port_;
}

void ApiServer::stop() {
    if (!http_) return;
    Http& http = *http_;
    // From here every new connection is closed as it is accepted, until the
    // daemon and its listening socket close. (Quiescing the daemon instead
    // races with its epoll threads, which then abort the process.)
    http.refusing = true;
    std::vector<Exchange*> parked;
    {
        std::lock_guard lock(hookMutex_);
        stopping_ = true;
        for (auto& [endpoint, exchange] : parked_) parked.push_back(exchange);
        parked_.clear();
    }
    wake_.notify_all();
    for (Exchange* exchange : parked) {
        exchange->reply = Reply{503, ""};
        MHD_resume_connection(exchange->connection);
    }
    {
        std::unique_lock lock(http.jobMutex);
        // Every job ends soon: no endpoint waits on a client.
        http.jobsDone.wait(lock, [&] { return http.jobs.empty() && http.busy == 0; });
        http.workersQuit = true;
        http.jobWake.notify_all();
        // Replies already on their way get a moment to leave.
        http.openChanged.wait_for(lock, kStopGrace, [&] { return http.open == 0; });
    }
    for (auto& worker : http.workers) worker.join();
    MHD_stop_daemon(http.daemon);
    {
        std::lock_guard lock(http.linkMutex);
        http.sweepQuit = true;
    }
    http.sweepWake.notify_all();
    http.sweeper.join();
    http_.reset();
}

Reply ApiServer::respond(const std::string& endpoint, const std::string& body) {
    {
        std::lock_guard lock(hookMutex_);
        if (auto it = failures_.find(endpoint); it != failures_.end()) return {it->second, ""};
        if (auto it = answers_.find(endpoint); it != answers_.end()) return Reply::text(it->second);
    }
    if (!GameApi::serves(endpoint)) return {404, ""};
    auto form = Form::parse(body);
    if (!form) return {400, codes::kBadRequest};
    try {
        return api_->handle(endpoint, *form);
    } catch (const std::filesystem::filesystem_error& e) {
        // Its text names the data folder's paths; the code is enough.
        std::fprintf(stderr, "crossword-server: %s failed: %s\n", endpoint.c_str(),
                     e.code().message().c_str());
        return {500, codes::kServerError};
    } catch (const std::exception& e) {
        // The message names the failing step; it never holds a posted field.
        std::fprintf(stderr, "crossword-server: %s failed: %s\n", endpoint.c_str(), e.what());
        return {500, codes::kServerError};
    }
}

std::string ApiServer::root(const char* path) const {
    return "http://" + options_.host + ":" + std::to_string(port_) + path;
}

std::string ApiServer::appRoot() const {
    return root("/wp/wp-json/cw/");
}

std::string ApiServer::webRoot() const {
    return root("/web/wp-json/cw/");
}

void ApiServer::hold(const std::string& endpoint) {
    std::lock_guard lock(hookMutex_);
    holds_.insert(endpoint);
}

void ApiServer::release(const std::string& endpoint) {
    std::vector<Exchange*> going;
    {
        std::lock_guard lock(hookMutex_);
        holds_.erase(endpoint);
        auto stays = std::stable_partition(parked_.begin(), parked_.end(),
                                           [&](const auto& p) { return p.first != endpoint; });
        for (auto it = stays; it != parked_.end(); ++it) going.push_back(it->second);
        parked_.erase(stays, parked_.end());
    }
    // Still suspended: they go on as if they had just arrived.
    for (Exchange* exchange : going) http_->submit(exchange);
}

std::size_t ApiServer::heldCount(const std::string& endpoint) const {
    std::lock_guard lock(hookMutex_);
    return std::count_if(parked_.begin(), parked_.end(),
                         [&](const auto& p) { return endpoint.empty() || p.first == endpoint; });
}

bool ApiServer::waitUntilHeld(const std::string& endpoint, std::size_t count,
                              std::chrono::milliseconds patience) {
    std::unique_lock lock(hookMutex_);
    return wake_.wait_for(lock, patience, [&] {
        return static_cast<std::size_t>(std::count_if(parked_.begin(), parked_.end(), [&](const auto& p) {
                   return p.first == endpoint;
               })) >= count;
    });
}

void ApiServer::failWith(const std::string& endpoint, int status) {
    std::lock_guard lock(hookMutex_);
    failures_[endpoint] = status;
}

void ApiServer::answer(const std::string& endpoint, std::string text) {
    std::lock_guard lock(hookMutex_);
    answers_[endpoint] = std::move(text);
}

void ApiServer::clearHooks() {
    std::vector<Exchange*> going;
    {
        std::lock_guard lock(hookMutex_);
        holds_.clear();
        for (auto& [endpoint, exchange] : parked_) going.push_back(exchange);
        parked_.clear();
        failures_.clear();
        answers_.clear();
        received_.clear();
    }
    for (Exchange* exchange : going) http_->submit(exchange);
}

std::optional<std::string> ApiServer::Received::field(const std::string& name) const {
    auto form = Form::parse(body);
    const std::string* value = form ? form->find(name) : nullptr;
    if (!value) return std::nullopt;
    return *value;
}

void ApiServer::recordRequests(bool on) {
    std::lock_guard lock(hookMutex_);
    recording_ = on;
}

std::vector<ApiServer::Received> ApiServer::received() const {
    std::lock_guard lock(hookMutex_);
    return received_;
}

std::vector<std::string> ApiServer::receivedEndpoints() const {
    std::lock_guard lock(hookMutex_);
    std::vector<std::string> names;
    for (const auto& r : received_) names.push_back(r.endpoint);
    return names;
}

void ApiServer::setClock(std::string yyyyMMddHHmmss) {
    clock_.set(yyyyMMddHHmmss);
}

}  // namespace server
