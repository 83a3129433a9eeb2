#pragma once
// Where the server keeps its state, where it listens and how much it lets
// clients hold.

#include <chrono>
#include <filesystem>
#include <string>

namespace server {

struct ServerOptions {
    // Made when missing; see DataFolder for what it holds.
    std::filesystem::path dataDir;
    std::string host = "127.0.0.1";
    // 0 lets the system pick a free port.
    int port = 0;

    // Open connections from one client address; more are closed on accept.
    // Every player on this machine shares the address 127.0.0.1.
    unsigned connectionsPerAddress = 32;
    // Open connections in all.
    unsigned connections = 4096;
    // A connection that moves no byte for this long is closed, whatever it is doing.
    std::chrono::seconds idleTimeout{15};
    // A request's head must be complete this long after the connection opened
    // or after the previous reply on it; its body gets as long again plus one
    // second for every 8 KiB it declares.
    std::chrono::milliseconds headTimeout{5000};
};

}  // namespace server
