#pragma once
// What an endpoint answers: an HTTP status, a body and its content type.

#include <string>

namespace server {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    static Reply text(std::string body) { return {200, std::move(body)}; }
    static Reply bytes(std::string body, std::string contentType) {
        return {200, std::move(body), std::move(contentType)};
    }
};

}  // namespace server
