// Cost of the saved-record cipher: a large save enciphered and deciphered, and the key derivation
// that every call pays once whatever the text's size.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/crypto/Pbkdf2.hpp"
#include "platform/crypto/TextCipher.hpp"

namespace {

constexpr std::string_view kPassword = "bench password";

// About 1 MB of save-like JSON, Japanese and ASCII mixed.
std::string jsonText() {
    std::string text = "{\"records\":[";
    for (int i = 0; text.size() < (1 << 20); ++i) {
        if (i) text += ',';
        text += "{\"id\":" + std::to_string(i) +
                R"(,"word":"東京タワー","clue":"a tall red tower","score":)" + std::to_string(i * 37 % 1000) +
                ",\"solved\":true}";
    }
    return text + "]}";
}

void BM_Encrypt1MB(benchmark::State& state) {
    const std::string text = jsonText();
    for (auto _ : state) benchmark::DoNotOptimize(platform::TextCipher::encrypt(text, kPassword));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Encrypt1MB)->Unit(benchmark::kMillisecond);

void BM_Decrypt1MB(benchmark::State& state) {
    const std::string text = jsonText();
    const std::string record = platform::TextCipher::encrypt(text, kPassword);
    for (auto _ : state) benchmark::DoNotOptimize(platform::TextCipher::decrypt(record, kPassword));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Decrypt1MB)->Unit(benchmark::kMillisecond);

void BM_KeyDerivation(benchmark::State& state) {
    std::array<std::uint8_t, platform::TextCipher::kSaltSize> salt{};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::pbkdf2HmacSha1(kPassword, salt, platform::TextCipher::kIterations, 32));
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
