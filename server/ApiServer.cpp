#include "ApiServer.hpp"

// Debian builds cpp-httplib as a library with these features; the header must
// see the same ones or its classes would not match the compiled code.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "Form.hpp"
#include "GameApi.hpp"
#include "ResultCodes.hpp"

namespace server {

namespace {

// Both roots; the endpoint name is the last part.
const char* kRoutePattern = R"(/(wp|web)/wp-json/cw/([^/]+))";
const char* kWebOnlyEndpoint = "get_remote_prop";

}  // namespace

struct ApiServer::Http {
    httplib::Server server;
};

ApiServer::ApiServer(ServerOptions options)
    : options_(std::move(options)), api_(std::make_unique<GameApi>(options_.dataDir, clock_)) {}

ApiServer::~ApiServer() {
    stop();
}

int ApiServer::start() {
    if (http_) throw std::logic_error("the server was started before");
    http_ = std::make_unique<Http>();
    httplib::Server& s = http_->server;
    s.set_payload_max_length(kMaxFormBytes);
    // httplib parses URL-encoded forms only up to 8 KiB, so the body is read
    // here and decoded by Form.
    s.Post(kRoutePattern, [this](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        auto collect = [&](const char* data, size_t length) {
            if (body.size() + length > kMaxFormBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        };
        Reply reply;
        if (req.is_multipart_form_data()) {
            // The API takes URL-encoded forms only; the parts are read and dropped.
            bool read = reader([](const httplib::MultipartFormData&) { return true; }, collect);
            reply = !read && tooLarge ? Reply{413, codes::kTooLarge} : Reply{400, codes::kBadRequest};
        } else if (!reader(collect)) {
            bool overLimit = tooLarge || req.get_header_value<uint64_t>("Content-Length") > kMaxFormBytes;
            reply = overLimit ? Reply{413, codes::kTooLarge} : Reply{400, codes::kBadRequest};
        } else {
            std::string rootName = req.matches[1];
            std::string endpoint = req.matches[2];
            bool underWebRoot = rootName == "web";
            if (underWebRoot != (endpoint == kWebOnlyEndpoint))
                reply = Reply{404, ""};
            else
                reply = respond(endpoint, body);
        }
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(codes::kServerError, "text/plain; charset=utf-8");
    });

    if (options_.port == 0) {
        port_ = s.bind_to_any_port(options_.host);
    } else {
        port_ = s.bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        http_.reset();
        port_ = 0;
        throw std::runtime_error("cannot bind " + options_.host + ":" + std::to_string(options_.port));
    }
    thread_ = std::thread([this] { http_->server.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!s.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            stop();
            throw std::runtime_error("the server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

void ApiServer::stop() {
    {
        std::lock_guard lock(hookMutex_);
        stopping_ = true;
        held_.clear();
    }
    wake_.notify_all();
    if (http_) http_->server.stop();
    if (thread_.joinable()) thread_.join();
}

Reply ApiServer::respond(const std::string& endpoint, const std::string& body) {
    {
        std::unique_lock lock(hookMutex_);
        if (recording_) received_.push_back({endpoint, body});
        if (holds_.contains(endpoint)) {
            if (stopping_) return {503, ""};
            // Whoever ends the hold takes the request off the count, so the
            // count never shows a released request as still held.
            const std::uint64_t releasesBefore = releases_[endpoint];
            ++held_[endpoint];
            wake_.notify_all();
            wake_.wait(lock, [&] { return stopping_ || releases_[endpoint] != releasesBefore; });
            if (stopping_) return {503, ""};
        }
        if (auto it = failures_.find(endpoint); it != failures_.end()) return {it->second, ""};
        if (auto it = answers_.find(endpoint); it != answers_.end()) return Reply::text(it->second);
    }
    if (!GameApi::serves(endpoint)) return {404, ""};
    auto form = Form::parse(body);
    if (!form) return {400, codes::kBadRequest};
    try {
        return api_->handle(endpoint, *form);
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
    {
        std::lock_guard lock(hookMutex_);
        holds_.erase(endpoint);
        ++releases_[endpoint];
        held_.erase(endpoint);
    }
    wake_.notify_all();
}

std::size_t ApiServer::heldCount(const std::string& endpoint) const {
    std::lock_guard lock(hookMutex_);
    if (!endpoint.empty()) {
        auto it = held_.find(endpoint);
        return it == held_.end() ? 0 : it->second;
    }
    std::size_t all = 0;
    for (const auto& [name, count] : held_) all += count;
    return all;
}

bool ApiServer::waitUntilHeld(const std::string& endpoint, std::size_t count,
                              std::chrono::milliseconds patience) {
    std::unique_lock lock(hookMutex_);
    return wake_.wait_for(lock, patience, [&] { return held_[endpoint] >= count; });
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
    std::lock_guard lock(hookMutex_);
    for (const std::string& endpoint : holds_) ++releases_[endpoint];
    holds_.clear();
    held_.clear();
    wake_.notify_all();
    failures_.clear();
    answers_.clear();
    received_.clear();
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
