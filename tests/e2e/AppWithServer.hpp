#pragma once
// The app's runs against an in-process server seeded with the official
// category, each test in a fresh directory of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "AppProcess.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "server/ApiServer.hpp"
#include "server/DataFolder.hpp"
#include "server/OfficialCatalogue.hpp"
#include "userdata/AppConfiguration.hpp"

namespace e2e {

class AppWithServer : public ::testing::Test {
protected:
    void SetUp() override {
        dir = e2e::scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
        server::OfficialCatalogue::seed(server::DataFolder(dir / "server"));
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dir / "server"});
        api->recordRequests(true);
        port = api->start();
    }
    void TearDown() override { api->stop(); }
    std::string serverUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/wp/wp-json/cw/"; }
    std::filesystem::path writeScript(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    // The id of the last record the server was asked to save.
    std::string savedUserId() const {
        std::string id;
        for (const auto& r : api->received())
            if (r.endpoint == "save_user_data")
                if (auto v = r.field("id")) id = *v;
        return id;
    }
    // The JSON of the last record the server was asked to save, deciphered
    // with the default password; absent when none was sent.
    std::optional<std::string> lastSavedRecord() const {
        std::optional<std::string> cipher;
        for (const auto& r : api->received())
            if (r.endpoint == "save_user_data")
                if (auto v = r.field("savedata")) cipher = *v;
        if (!cipher) return std::nullopt;
        return platform::TextCipher::decrypt(*cipher, userdata::AppConfiguration::passwordChars());
    }

    std::filesystem::path dir;
    std::unique_ptr<server::ApiServer> api;
    int port = 0;
};

}  // namespace e2e
