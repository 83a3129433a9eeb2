#pragma once
// HttpClient on libcurl's multi interface: every transfer is driven from
// poll(), without blocking and without threads of our own.
//
// Transfers time out only after connectTimeoutSeconds to connect or
// totalTimeoutSeconds in all; callers that want a shorter wait keep their own
// watch and simply ignore, or cancel, a reply that comes too late. Redirects
// are followed (at most maxRedirects; a 301, 302 or 303 turns the POST into
// a GET, as browsers do) and only http and https URLs are fetched; any other
// URL fails like a connection error.
// Do not destroy the client from inside one of its callbacks.

#include <memory>

#include "platform/services/HttpClient.hpp"

namespace platform {

class CurlHttpClient final : public HttpClient {
public:
    static constexpr long connectTimeoutSeconds = 30;
    static constexpr long totalTimeoutSeconds = 120;
    static constexpr long maxRedirects = 5;
    // A larger reply fails rather than filling memory.
    static constexpr size_t maxBodyBytes = 64u << 20;

    // Throws std::runtime_error when libcurl cannot be set up.
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Failures found at once (a URL curl refuses) still reach the callback in a later poll().
    HttpRequestId post(const std::string& url, const FormFields& fields, HttpCallback callback) override;
    HttpRequestId get(const std::string& url, HttpCallback callback) override;
    void cancel(HttpRequestId id) override;
    // A callback that throws is logged through Log::error; the other requests go on.
    void poll() override;
    size_t pendingCount() const override;

private:
    HttpRequestId start(const std::string& url, std::string body, bool get, HttpCallback callback);
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
