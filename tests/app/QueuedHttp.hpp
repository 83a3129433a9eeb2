#pragma once
// The common part of the tests' HTTP clients: each request is recorded and
// answered at the next poll, with a result fixed when it was posted or, if
// none was, what answer() gives then. A request given no result is dropped
// unanswered (a time-out); a cancelled one is never answered.

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/HttpClient.hpp"

namespace testing_support {

class QueuedHttp : public platform::HttpClient {
public:
    struct Request {
        platform::HttpRequestId id = 0;
        std::string endpoint;
        platform::FormFields fields;
        std::optional<platform::HttpResult> result;
        platform::HttpCallback callback;
    };

    // The endpoint names asked for, in order, with their forms.
    std::vector<std::string> asked;
    std::vector<platform::FormFields> forms;

    platform::HttpRequestId post(const std::string& url, const platform::FormFields& fields,
                                 platform::HttpCallback callback) final {
        Request r{++lastId_, url.substr(url.find_last_of('/') + 1), fields, std::nullopt,
                  std::move(callback)};
        asked.push_back(r.endpoint);
        forms.push_back(fields);
        posted(r);
        pending_.push_back(std::move(r));
        return lastId_;
    }
    platform::HttpRequestId get(const std::string& url, platform::HttpCallback callback) final {
        return post(url, {}, std::move(callback));
    }
    void cancel(platform::HttpRequestId id) final {
        std::erase_if(pending_, [id](const Request& r) { return r.id == id; });
    }
    void poll() final {
        std::deque<Request> due;
        due.swap(pending_);
        for (Request& r : due) {
            std::optional<platform::HttpResult> result = r.result ? std::move(r.result) : answer(r);
            if (result) r.callback(*result);
        }
    }
    size_t pendingCount() const final { return pending_.size(); }
    size_t count(const std::string& endpoint) const {
        return static_cast<size_t>(std::count(asked.begin(), asked.end(), endpoint));
    }

    static platform::HttpResult ok(std::string body) {
        platform::HttpResult r;
        r.ok = true;
        r.status = 200;
        r.body = std::move(body);
        return r;
    }
    static platform::HttpResult failed(int status, std::string error = "failed") {
        platform::HttpResult r;
        r.status = status;
        r.error = std::move(error);
        return r;
    }

protected:
    // As the request is posted: may fix its result now.
    virtual void posted(Request&) {}
    // The result of a request whose result was not fixed; none leaves it unanswered.
    virtual std::optional<platform::HttpResult> answer(const Request& request) = 0;

private:
    std::deque<Request> pending_;
    platform::HttpRequestId lastId_ = 0;
};

}  // namespace testing_support
