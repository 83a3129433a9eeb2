#pragma once
// What an endpoint answers: an HTTP status, a body and its content type.

#include <memory>
#include <string>

namespace server {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    // When set, the body instead: a large text many replies share, sent
    // without a copy per reply.
    std::shared_ptr<const std::string> sharedBody;

    static Reply text(std::string body) { return {200, std::move(body)}; }
    static Reply shared(std::shared_ptr<const std::string> body) {
        Reply r;
        r.sharedBody = std::move(body);
        return r;
    }
    static Reply bytes(std::string body, std::string contentType) {
        return {200, std::move(body), std::move(contentType)};
    }
};

}  // namespace server
