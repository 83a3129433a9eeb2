#pragma once
// Asynchronous HTTP for a frame loop: requests start at once, the app calls
// poll() once per frame, and results are handed to callbacks only from inside
// poll(), on the thread that calls it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/FormEncoding.hpp"

namespace platform {

struct HttpResult {
    // True for a reply with a status below 400.
    bool ok = false;
    // The HTTP status, or 0 when no complete reply arrived (the connection
    // failed, broke off or timed out).
    int status = 0;
    // The reply body, byte for byte; kept for error statuses, empty when status is 0.
    std::string body;
    // The Content-Type header as sent, or empty.
    std::string contentType;
    // Why the request failed; empty when ok.
    std::string error;
};

using HttpCallback = std::function<void(const HttpResult&)>;
using HttpRequestId = uint64_t;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a POST of the fields as a form. The callback runs exactly once, in
    // a later poll(), unless the request is cancelled first. Never 0.
    virtual HttpRequestId post(const std::string& url, const FormFields& fields, HttpCallback callback) = 0;
    // Starts a GET of the address, delivered like a POST.
    virtual HttpRequestId get(const std::string& url, HttpCallback callback) = 0;
    // Drops the request: its callback never runs. Unknown or finished ids are ignored.
    virtual void cancel(HttpRequestId id) = 0;
    // Moves every request along without waiting and runs the callbacks of those that finished.
    virtual void poll() = 0;
    // Requests started and neither delivered nor cancelled yet.
    [[nodiscard]] virtual size_t pendingCount() const = 0;
};

}  // namespace platform
