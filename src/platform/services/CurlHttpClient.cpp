/*
 * Runs HTTP requests side by side on one curl multi handle and hands each outcome to its callback.
 * start() builds a request, attaches it to the multi handle and files it under its id; poll()
 * moves the transfers along, turns finished ones into results and then runs their callbacks. A
 * request that fails before it is attached joins the same queue of finished ids, so callbacks run
 * from poll() alone. The map owns every request until its callback is due or it is cancelled, and
 * the queue holds only ids, which may outlive their request.
 */
#include "platform/services/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/engine/Log.hpp"

namespace platform {

namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The result is kept because the setup runs a single time: if it failed, every later client throws
// the same error instead of going on with a library that is not set up.
void initCurlOnce() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("cannot set up libcurl: ") + curl_easy_strerror(result));
}

HttpResult failure(std::string error) {
    HttpResult r;
    r.error = std::move(error);
    return r;
}

// One transfer and all the memory curl points into while it runs. curl is given the addresses of
// the request itself, its error buffer, body and header list, so a Request lives on the heap and
// only its unique_ptr is moved around. While attached is true, the easy handle must be taken off
// the multi handle before the request is destroyed.
struct Request {
    HttpRequestId id = 0;
    std::string url;
    HttpCallback callback;
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::unique_ptr<curl_slist, SlistFree> headers;
    // curl reads the body from here until the transfer ends, so it must not move.
    std::string body;
    bool get = false;
    std::string reply;
    bool replyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool attached = false;
    std::optional<HttpResult> result;
};

}  // namespace

struct CurlHttpClient::State {
    std::unique_ptr<CURLM, MultiCleanup> multi;
    std::map<HttpRequestId, std::unique_ptr<Request>> requests;
    // Finished requests in the order they finished, waiting for their callbacks.
    std::vector<HttpRequestId> ready;
    HttpRequestId nextId = 1;
};

namespace {

size_t collectReply(char* data, size_t size, size_t count, void* userData) {
    auto* request = static_cast<Request*>(userData);
    size_t bytes = size * count;
    // Counts bytes after curl has decoded any compression, so a small download that unpacks to
    // more than the limit fails too. A reply of exactly 64 MiB (67108864 bytes) passes; one byte
    // more does not.
    if (request->reply.size() + bytes > CurlHttpClient::maxBodyBytes) {
        request->replyTooLarge = true;
        return 0;  // makes curl abort the transfer
    }
    try {
        request->reply.append(data, bytes);
    } catch (...) {
        return 0;  // no exception may cross curl's C code
    }
    return bytes;
}

// Sets every option; false when curl refused one (the error buffer says which).
bool configure(Request& r) {
    CURL* e = r.easy.get();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // Without this curl waits for a "100 Continue" before sending a large body.
    if (headers) headers = curl_slist_append(headers, "Expect:");
    // curl keeps the list by pointer and does not copy it, so the request has to own it until the
    // transfer ends.
    r.headers.reset(headers);
    if (!headers) return false;
    bool ok = curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer) == CURLE_OK;
    // After the first refusal the remaining options are skipped and ok stays false.
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the exact
    // type its option expects: long for the numbers, hence 1L, and curl_off_t for the body size.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, r.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, CurlHttpClient::maxRedirects);
    if (r.get) {
        set(CURLOPT_HTTPGET, 1L);
    } else {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        set(CURLOPT_POSTFIELDS, r.body.c_str());
    }
    set(CURLOPT_HTTPHEADER, r.headers.get());
    set(CURLOPT_ACCEPT_ENCODING, "");  // any encoding curl can decode
    set(CURLOPT_WRITEFUNCTION, &collectReply);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&r));
    set(CURLOPT_PRIVATE, static_cast<void*>(&r));
    // Signals would reach the game's own handlers; curl resolves names on its own thread instead.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, CurlHttpClient::connectTimeoutSeconds);
    set(CURLOPT_TIMEOUT, CurlHttpClient::totalTimeoutSeconds);
    return ok;
}

// A transfer that broke off yields only an error, and what had arrived of the body is dropped. One
// that completed keeps its status, content type and body even when the status makes it a failure:
// a 404 gives ok false and "HTTP status 404" along with the server's page, while a 204 gives ok
// true.
HttpResult resultOf(Request& r, CURLcode code) {
    if (code != CURLE_OK) {
        // Tested first because curl itself would only report that writing the data failed.
        if (r.replyTooLarge)
            return failure("the reply is larger than " + std::to_string(CurlHttpClient::maxBodyBytes) +
                           " bytes");
        return failure(r.errorBuffer[0] ? r.errorBuffer : curl_easy_strerror(code));
    }
    HttpResult result;
    long status = 0;
    curl_easy_getinfo(r.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    char* contentType = nullptr;
    curl_easy_getinfo(r.easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
    result.status = static_cast<int>(status);
    // The text belongs to the easy handle and goes away with it, so it is copied here.
    if (contentType) result.contentType = contentType;
    result.body = std::move(r.reply);
    result.ok = status > 0 && status < 400;
    if (status <= 0)
        result.error = "no HTTP status in the reply";
    else if (!result.ok)
        result.error = "HTTP status " + std::to_string(status);
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : state_(std::make_unique<State>()) {
    initCurlOnce();
    state_->multi.reset(curl_multi_init());
    if (!state_->multi) throw std::runtime_error("cannot set up libcurl: curl_multi_init failed");
}

CurlHttpClient::~CurlHttpClient() {
    // Transfers still under way are dropped without their callbacks being run. Their handles leave
    // the multi handle first, as curl requires before an easy handle is cleaned up.
    for (auto& [id, r] : state_->requests)
        if (r->attached) curl_multi_remove_handle(state_->multi.get(), r->easy.get());
    state_->requests.clear();
}

HttpRequestId CurlHttpClient::post(const std::string& url, const FormFields& fields, HttpCallback callback) {
    return start(url, encodeForm(fields), false, std::move(callback));
}

HttpRequestId CurlHttpClient::get(const std::string& url, HttpCallback callback) {
    return start(url, "", true, std::move(callback));
}

HttpRequestId CurlHttpClient::start(const std::string& url, std::string body, bool get,
                                    HttpCallback callback) {
    auto r = std::make_unique<Request>();
    r->id = state_->nextId++;
    r->url = url;
    r->callback = std::move(callback);
    r->body = std::move(body);
    r->get = get;
    r->easy.reset(curl_easy_init());
    if (!r->easy) {
        r->result = failure("cannot start a request to " + url);
    } else if (!configure(*r)) {
        r->result = failure("cannot request " + url + ": " +
                            (r->errorBuffer[0] ? r->errorBuffer : "libcurl refused an option"));
    } else if (CURLMcode mc = curl_multi_add_handle(state_->multi.get(), r->easy.get()); mc != CURLM_OK) {
        r->result = failure(std::string("cannot start a request to ") + url + ": " + curl_multi_strerror(mc));
    } else {
        r->attached = true;
    }
    // Only queued here, not reported: the caller does not have the id yet, and its callback must
    // not run inside post() or get().
    if (r->result) state_->ready.push_back(r->id);
    HttpRequestId id = r->id;
    state_->requests.emplace(id, std::move(r));
    return id;
}

// The callback will not run after this. An unknown id, or one whose callback has already begun, is
// ignored. The id of a finished request may stay in the ready queue, where poll() finds no request
// for it and passes over it.
void CurlHttpClient::cancel(HttpRequestId id) {
    auto it = state_->requests.find(id);
    if (it == state_->requests.end()) return;
    if (it->second->attached) curl_multi_remove_handle(state_->multi.get(), it->second->easy.get());
    state_->requests.erase(it);
}

void CurlHttpClient::poll() {
    CURLM* multi = state_->multi.get();
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(multi, &running); mc != CURLM_OK)
        Log::error(std::string("HTTP: curl_multi_perform failed: ") + curl_multi_strerror(mc));
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* r = static_cast<Request*>(owner);
        CURLcode code = message->data.result;  // read before the handle is removed
        curl_multi_remove_handle(multi, r->easy.get());
        r->attached = false;
        r->result = resultOf(*r, code);
        state_->ready.push_back(r->id);
    }

    // Callbacks may post or cancel; requests they add wait for the next poll,
    // and one they cancel is skipped even if it had finished already.
    std::vector<HttpRequestId> ready;
    ready.swap(state_->ready);
    for (HttpRequestId id : ready) {
        // Taking the request out of the map before the call keeps it alive in the node while its
        // callback runs, even if that callback cancels its own id or adds requests to the map. It
        // is freed at the end of this round.
        auto node = state_->requests.extract(id);
        if (node.empty()) continue;
        Request& r = *node.mapped();
        if (!r.callback) continue;
        try {
            r.callback(*r.result);
        } catch (const std::exception& e) {
            Log::error("HTTP: the callback for " + r.url + " threw: " + e.what());
        } catch (...) {
            Log::error("HTTP: the callback for " + r.url + " threw a non-standard exception");
        }
    }
}

// Includes finished requests still waiting for their callbacks, but not the one whose callback is
// running.
size_t CurlHttpClient::pendingCount() const {
    return state_->requests.size();
}

}  // namespace platform
