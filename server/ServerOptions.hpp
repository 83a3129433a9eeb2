#pragma once
// Where the server keeps its state and where it listens.

#include <filesystem>
#include <string>

namespace server {

struct ServerOptions {
    // Made when missing; see DataFolder for what it holds.
    std::filesystem::path dataDir;
    std::string host = "127.0.0.1";
    // 0 lets the system pick a free port.
    int port = 0;
};

}  // namespace server
