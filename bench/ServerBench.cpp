// Request rates of the web API server on loopback: a read (get_server_date),
// a file (get_file) and a write (save_user_data), by 1, 16 and 64 clients at
// once, each client on one kept-alive connection or on a fresh connection
// per request. Reports requests per second and the 99th percentile latency.
// The per-address limit is lifted: every client here shares 127.0.0.1.

// Debian builds cpp-httplib as a library with these features; the header must
// see the same ones or its classes would not match the compiled code.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/ApiServer.hpp"
#include "server/OfficialCatalogue.hpp"
#include "server/OpenFileLimit.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Requests each client makes in one iteration.
constexpr int kRequestsPerClient = 100;

struct Fixture {
    Fixture() {
        server::raiseOpenFileLimit();
        dir = fs::temp_directory_path() / ("crossword-server-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        server::OfficialCatalogue::seed(server::DataFolder(dir));
        server::ServerOptions options{dir};
        options.connectionsPerAddress = 1024;
        api = std::make_unique<server::ApiServer>(options);
        port = api->start();
        // A record about as large as a player's with a few pictures.
        record = "savedata=" + std::string(48 * 1024, 'A');
    }
    ~Fixture() {
        api->stop();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<server::ApiServer> api;
    int port = 0;
    std::string record;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

enum Endpoint { kRead, kFile, kWrite };

std::string bodyFor(Endpoint e, int client) {
    switch (e) {
        case kRead:
            return "";
        case kFile:
            return "path=category%2Fofficial%2Fofficial_country%2Fstages.txt";
        case kWrite:
            return "id=" + std::to_string(1000 + client) + "&pw=bench" + std::to_string(client) + "&" +
                   fixture().record;
    }
    return "";
}

const char* pathOf(Endpoint e) {
    switch (e) {
        case kRead:
            return "/wp/wp-json/cw/get_server_date";
        case kFile:
            return "/wp/wp-json/cw/get_file";
        case kWrite:
            return "/wp/wp-json/cw/save_user_data";
    }
    return "";
}

// Args: endpoint, clients, kept alive (1) or fresh (0).
void BM_Server(benchmark::State& state) {
    const auto endpoint = static_cast<Endpoint>(state.range(0));
    const int clients = static_cast<int>(state.range(1));
    const bool keptAlive = state.range(2) != 0;
    Fixture& f = fixture();
    std::vector<std::unique_ptr<httplib::Client>> connections;
    std::vector<std::string> bodies;
    for (int c = 0; c < clients; ++c) {
        connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", f.port));
        connections.back()->set_keep_alive(keptAlive);
        // As the game's client does: without it the body waits for the head's
        // acknowledgement, which the server delays, 40 ms a request.
        connections.back()->set_tcp_nodelay(true);
        bodies.push_back(bodyFor(endpoint, c));
    }
    std::vector<double> latencies;
    std::atomic<long> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> each(static_cast<size_t>(clients));
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                auto& mine = each[static_cast<size_t>(c)];
                mine.reserve(kRequestsPerClient);
                for (int i = 0; i < kRequestsPerClient; ++i) {
                    const auto start = Clock::now();
                    auto res = connections[static_cast<size_t>(c)]->Post(pathOf(endpoint), bodies[c],
                                                                         "application/x-www-form-urlencoded");
                    if (!res || res->status != 200) ++failures;
                    mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                }
            });
        }
        for (auto& t : threads) t.join();
        for (auto& mine : each) latencies.insert(latencies.end(), mine.begin(), mine.end());
    }
    if (failures > 0) state.SkipWithError((std::to_string(failures.load()) + " requests failed").c_str());
    std::sort(latencies.begin(), latencies.end());
    const auto requests = static_cast<double>(latencies.size());
    state.counters["req/s"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
    if (!latencies.empty())
        state.counters["p99_us"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    const char* names[] = {"read", "file", "write"};
    state.SetLabel(std::string(names[endpoint]) + (keptAlive ? " kept alive" : " fresh"));
}
BENCHMARK(BM_Server)
    ->ArgsProduct({{kRead, kFile, kWrite}, {1, 16, 64}, {1, 0}})
    ->ArgNames({"endpoint", "clients", "keepalive"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
