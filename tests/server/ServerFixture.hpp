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
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

    // Binds the id to the pass ("p" + id unless given) with a first save, as
    // the game does before any other write.
    void bind(const std::string& id, const std::string& pass = "") const {
        ASSERT_EQ(
            ask("save_user_data", {{"id", id}, {"pw", pass.empty() ? "p" + id : pass}, {"savedata", ""}}),
            "QZ0000")
            << id;
    }
    // A new server over the same data folder, which reads what it reads at
    // start (the category master) again.
    void restart() {
        server_->stop();
        server_ = std::make_unique<server::ApiServer>(server::ServerOptions{dir_.path()});
        port_ = server_->start();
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

    // Every row of every table and every file of the data folder, to show
    // that a refused request stored nothing.
    std::string state() const {
        std::string out;
        sqlite3* db = nullptr;
        const std::string file = (dir_.path() / "server.sqlite3").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot read the database";
            sqlite3_close(db);
            return out;
        }
        auto rows = [&](const std::string& sql) {
            std::vector<std::string> found;
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                ADD_FAILURE() << sqlite3_errmsg(db);
                return found;
            }
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row +=
                        text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))) : "NULL";
                    row += '|';
                }
                found.push_back(row);
            }
            sqlite3_finalize(stmt);
            return found;
        };
        for (const std::string& table :
             rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            std::string name = table.substr(0, table.size() - 1);
            out += "table " + name + "\n";
            for (const std::string& row : rows("SELECT * FROM \"" + name + "\" ORDER BY rowid"))
                out += row + "\n";
        }
        sqlite3_close(db);
        std::vector<std::filesystem::path> paths;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path()))
            if (e.path().filename().string().find("server.sqlite3") == std::string::npos)
                paths.push_back(e.path());
        std::sort(paths.begin(), paths.end());
        for (const auto& p : paths)
            out +=
                "file " + p.string() + "\n" + (std::filesystem::is_regular_file(p) ? readFile(p) : "") + "\n";
        return out;
    }

    testing_support::TempDirectory dir_;
    std::unique_ptr<server::ApiServer> server_;
    int port_ = 0;
};

}  // namespace server_testing
