#pragma once
// A fresh server on loopback over an empty data folder for each test, and a
// cpp-httplib client that posts URL-encoded forms to it.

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

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/services/FormEncoding.hpp"
#include "platform/services/TempDirectory.hpp"
#include "server/ApiServer.hpp"

namespace server_testing {

using platform::FormFields;

struct Answer {
    int status = 0;
    std::string body;
    std::string contentType;
};

class ServerFixture : public testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<server::ApiServer>(server::ServerOptions{dir_.path()});
        port_ = server_->start();
    }
    void TearDown() override { server_->stop(); }

    // Posts to the app root, or to the web root.
    Answer post(const std::string& endpoint, const FormFields& fields = {}, bool webRoot = false) const {
        return postBody(endpoint, platform::encodeForm(fields), webRoot);
    }
    Answer postBody(const std::string& endpoint, const std::string& body, bool webRoot = false) const {
        httplib::Client client("127.0.0.1", port_);
        std::string path = std::string(webRoot ? "/web" : "/wp") + "/wp-json/cw/" + endpoint;
        auto res = client.Post(path, body, "application/x-www-form-urlencoded");
        if (!res) {
            ADD_FAILURE() << endpoint << ": no reply (" << httplib::to_string(res.error()) << ")";
            return {};
        }
        return {res->status, res->body, res->get_header_value("Content-Type")};
    }
    // The body of a reply that must come with HTTP 200.
    std::string ask(const std::string& endpoint, const FormFields& fields = {}) const {
        Answer a = post(endpoint, fields);
        EXPECT_EQ(a.status, 200) << endpoint << " answered " << a.body;
        return a.body;
    }

    std::filesystem::path files() const { return dir_.path() / "files"; }
    void writeFile(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    testing_support::TempDirectory dir_;
    std::unique_ptr<server::ApiServer> server_;
    int port_ = 0;
};

}  // namespace server_testing
