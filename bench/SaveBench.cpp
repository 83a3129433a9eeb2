// Cost of one requested device save of a heavy player's record. The frame's share (the write hooks
// and the copy handed to the saves' thread) and the whole save's wall time, with the pictures'
// PNG kept and with every picture changed since its last save (encoded again on the saves' thread);
// then step by step: the record to JSON (the pictures written as the decimal text of their PNG),
// the cipher, the durable SQLite write, the three end to end, and the read back (decipher, then
// JSON into a fresh record, whose hook decodes the pictures).
//
// The record: 50 cached categories of 20 stages each (words text of about 400 characters) with a
// 128x128 RGBA picture each, all 1,000 stages cleared, 200 suspended plays, 100 best-time plays
// and 20 kept plays. A live system root opens the save gate and holds the record as the main user,
// so the hooks run as they do in the app, cleared counts included.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Texture.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/SaveWriter.hpp"
#include "userdata/User.hpp"

namespace {

constexpr int kCategories = 50;
constexpr int kStagesPerCategory = 20;
constexpr int kPictureSize = 128;
constexpr int kResumes = 200;
constexpr int kBestTimes = 100;
constexpr int kKept = 20;
constexpr const char* kUserDataKey = "USER_DATA";

std::string categoryKey(int c) {
    return "CAT" + std::to_string(10000 + c);
}
std::string stageId(int c, int s) {
    return categoryKey(c) + "_" + std::to_string(s + 1);
}

// A word list in the form of its file: word, reading and clue per line.
std::string wordsText(int c) {
    std::string text;
    for (int i = 0; text.size() < 400; ++i)
        text += "東京タワー" + std::to_string(c * 100 + i) + ",とうきょうたわー,a tall red tower\n";
    return text;
}

// A picture-like image: smooth gradients with a disc and some grain, so PNG cannot squeeze it away.
std::shared_ptr<platform::Texture> picture(int c) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kPictureSize) * kPictureSize * 4);
    uint32_t seed = 2463534242u + static_cast<uint32_t>(c) * 7919u;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            const int grain = static_cast<int>(seed & 15) - 8;
            const int dx = x - 64, dy = y - 64;
            const bool disc = dx * dx + dy * dy < 40 * 40;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kPictureSize + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(x * 2 + c * 5 + grain, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(y * 2 - c * 3 + grain + (disc ? 60 : 0), 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp((x + y) + grain + (disc ? -50 : 0), 0, 255));
            p[3] = 255;
        }
    }
    return std::make_shared<platform::Texture>(kPictureSize, kPictureSize, std::move(rgba));
}

std::shared_ptr<catalogue::CwResumeData> resume(int c, int s, bool cleared) {
    auto r = std::make_shared<catalogue::CwResumeData>();
    r->clStageKey = stageId(c, s);
    r->clearedYmd = cleared ? "20240315" + std::to_string(100000 + c * 100 + s) : "";
    r->userId = "123456789";
    return r;
}

void buildCatalogue() {
    auto list = std::make_shared<catalogue::AppStageCategoryList>();
    for (int c = 0; c < kCategories; ++c) {
        auto cat = std::make_shared<catalogue::CwStageCategory>();
        cat->categoryKey = categoryKey(c);
        cat->categoryNameJpn = "日本の名所 その" + std::to_string(c + 1);
        cat->categoryGenreStr = "地理";
        cat->categoryVersion = 3;
        cat->creatorUserId = "987654321";
        cat->words = wordsText(c);
        cat->addWords = "スカイツリー,すかいつりー,a taller tower\n";
        cat->stages = std::make_shared<catalogue::AppStageList>();
        for (int s = 0; s < kStagesPerCategory; ++s) {
            auto stage = std::make_shared<catalogue::AppStage>();
            stage->stageId = stageId(c, s);
            stage->categoryKey = cat->categoryKey;
            stage->memberKey = std::to_string(s + 1);
            cat->stages->push_back(std::move(stage));
        }
        list->push_back(std::move(cat));
    }
    catalogue::AppStageCategory::stageCategories = std::move(list);
}

std::shared_ptr<userdata::User> buildUser() {
    auto user = userdata::User::initialUser(nullptr, "123456789", "Heavy Player");
    auto& h = user->appHistory;
    h.loadable = true;
    h.loginCount = 900;
    for (int c = 0; c < kCategories; ++c) {
        for (int s = 0; s < kStagesPerCategory; ++s) h.clearedStageIds.push_back(stageId(c, s));
        h.allStageClearedCategoryKeys.push_back(categoryKey(c));
    }
    for (int i = 0; i < kResumes; ++i) {
        const int c = i % kCategories, s = i / kCategories;
        h.resumeDatas.set(stageId(c, s), resume(c, s, i % 3 == 0));
    }
    for (int i = 0; i < kBestTimes; ++i) {
        const int c = i % kCategories, s = kStagesPerCategory - 1 - i / kCategories;
        h.resumeBestTimeDatas.set(stageId(c, s), resume(c, s, true));
    }
    for (int i = 0; i < kKept; ++i) h.resumeSaveDatas.push_back(resume(i, 10, false));
    for (int c = 0; c < kCategories; ++c) user->localOnlySave->textureMap.set(categoryKey(c), picture(c));
    return user;
}

// The live system root, the record as its main user, the catalogue and a settings file.
struct Fixture {
    platform::Scene scene;
    framework::QodSystem* qod = nullptr;
    std::shared_ptr<userdata::User> user;
    std::filesystem::path dir;
    std::unique_ptr<platform::SqliteSettings> settings;
    const std::string password = userdata::AppConfiguration::passwordChars();
    std::string json;
    std::string cipher;

    Fixture() {
        qod = &scene.createObject("QodSystem").addComponent<framework::QodSystem>();
        scene.finishBuild();
        buildCatalogue();
        user = buildUser();
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        framework::Savables::QOD = qod;
        dir = std::filesystem::temp_directory_path() / ("save_bench-" + std::to_string(::getpid()));
        settings = std::make_unique<platform::SqliteSettings>(dir);
        json = framework::toJson(*user);
        cipher = platform::TextCipher::encrypt(json, password);
        settings->setString(kUserDataKey, cipher);
    }
    ~Fixture() {
        settings.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Bytes of the pictures as written: PNG file bytes, and their decimal text.
    std::pair<size_t, size_t> pictureBytes() const {
        size_t png = 0, text = 0;
        for (const auto& written : user->localOnlySave->writtenImageBytes()) {
            text += written.size();
            if (!written.empty()) png += 1 + std::count(written.begin(), written.end(), ',');
        }
        return {png, text};
    }
};

Fixture* fixture = nullptr;

void sizes(benchmark::State& state, bool withCipher) {
    const auto [png, text] = fixture->pictureBytes();
    state.counters["json_bytes"] = static_cast<double>(fixture->json.size());
    state.counters["picture_png_bytes"] = static_cast<double>(png);
    state.counters["picture_text_bytes"] = static_cast<double>(text);
    if (withCipher) state.counters["cipher_bytes"] = static_cast<double>(fixture->cipher.size());
}

// Every picture changed since it was last encoded, as after a download of JPEG pictures.
void changePictures() {
    for (const auto& [key, texture] : fixture->user->localOnlySave->textureMap)
        texture->setPixel(0, 0, texture->pixel(0, 0));
}

// Device saves as the save manager asks for them: the frame's share (writable copy and request),
// then the wait for the saves' thread, timed or not; Arg(1) changes every picture first.
void deviceSaves(benchmark::State& state, bool timeTheWriting) {
    const bool changed = state.range(0) != 0;
    userdata::SaveWriter writer;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            changePictures();
            state.ResumeTiming();
        }
        auto ticket = writer.storeRecord(userdata::SaveManager::writableCopyOf(*fixture->user, false),
                                         fixture->settings.get(), kUserDataKey, fixture->password);
        if (!timeTheWriting) state.PauseTiming();
        writer.waitIdle();
        if (!timeTheWriting) state.ResumeTiming();
        if (!ticket->result().ok) state.SkipWithError(ticket->result().error.c_str());
    }
    state.SetLabel(changed ? "pictures changed" : "pictures kept");
}

// What the frame that asks for a device save spends on it.
void BM_SaveFrameSide(benchmark::State& state) {
    deviceSaves(state, false);
}
// The untimed writing dominates the run, so a fixed count keeps it short.
BENCHMARK(BM_SaveFrameSide)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMicrosecond);

// The whole device save, from the frame's request until the record is stored.
void BM_SaveWallTime(benchmark::State& state) {
    deviceSaves(state, true);
}
BENCHMARK(BM_SaveWallTime)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Json(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fixture->json = framework::toJson(*fixture->user));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->json.size()));
    sizes(state, false);
}
BENCHMARK(BM_Json)->Unit(benchmark::kMillisecond);

// Encoding the pictures to PNG and back, without the decimal text: what pictures changed since
// their last save cost the saves' thread, and what reading costs.
void BM_PicturesToPng(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& [key, texture] : fixture->user->localOnlySave->textureMap)
            benchmark::DoNotOptimize(platform::ImageCodec::encodePng(*texture));
    state.counters["picture_png_bytes"] = static_cast<double>(fixture->pictureBytes().first);
}
BENCHMARK(BM_PicturesToPng)->Unit(benchmark::kMillisecond);

void BM_PicturesFromPng(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> pngs;
    for (const auto& [key, texture] : fixture->user->localOnlySave->textureMap)
        pngs.push_back(platform::ImageCodec::encodePng(*texture));
    for (auto _ : state)
        for (const auto& png : pngs) benchmark::DoNotOptimize(platform::ImageCodec::decode(png));
}
BENCHMARK(BM_PicturesFromPng)->Unit(benchmark::kMillisecond);

void BM_Cipher(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture->cipher =
                                     platform::TextCipher::encrypt(fixture->json, fixture->password));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->json.size()));
    sizes(state, true);
}
BENCHMARK(BM_Cipher)->Unit(benchmark::kMillisecond);

void BM_Store(benchmark::State& state) {
    for (auto _ : state) fixture->settings->setString(kUserDataKey, fixture->cipher);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->cipher.size()));
    state.counters["cipher_bytes"] = static_cast<double>(fixture->cipher.size());
}
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);

void BM_SaveEndToEnd(benchmark::State& state) {
    for (auto _ : state) {
        fixture->json = framework::toJson(*fixture->user);
        fixture->cipher = platform::TextCipher::encrypt(fixture->json, fixture->password);
        fixture->settings->setString(kUserDataKey, fixture->cipher);
    }
    sizes(state, true);
}
BENCHMARK(BM_SaveEndToEnd)->Unit(benchmark::kMillisecond);

void BM_ReadDecipher(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::TextCipher::decrypt(fixture->cipher, fixture->password));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->cipher.size()));
}
BENCHMARK(BM_ReadDecipher)->Unit(benchmark::kMillisecond);

void BM_ReadJson(benchmark::State& state) {
    for (auto _ : state) {
        userdata::User read;
        framework::fromJsonOverwrite(fixture->json, read);
        benchmark::DoNotOptimize(read.localOnlySave);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->json.size()));
}
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMillisecond);

void BM_ReadEndToEnd(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text =
            platform::TextCipher::decrypt(fixture->settings->getString(kUserDataKey), fixture->password);
        userdata::User read;
        framework::fromJsonOverwrite(text, read);
        benchmark::DoNotOptimize(read.localOnlySave);
    }
}
BENCHMARK(BM_ReadEndToEnd)->Unit(benchmark::kMillisecond);

// The record read back must be the record written, or the figures measure something else.
void checkRoundTrip() {
    userdata::User read;
    framework::fromJsonOverwrite(
        platform::TextCipher::decrypt(fixture->settings->getString(kUserDataKey), fixture->password), read);
    const auto& h = read.appHistory;
    auto fail = [](const std::string& what) { throw std::runtime_error("read back differs: " + what); };
    if (h.clearedStageIds != fixture->user->appHistory.clearedStageIds) fail("cleared stages");
    if (h.resumeDatas.size() != kResumes) fail("suspended plays");
    if (h.resumeBestTimeDatas.size() != kBestTimes) fail("best-time plays");
    if (h.resumeSaveDatas.size() != kKept) fail("kept plays");
    const auto& pictures = read.localOnlySave->textureMap;
    if (pictures.size() != kCategories) fail("picture count");
    for (const auto& [key, texture] : fixture->user->localOnlySave->textureMap) {
        auto back = pictures.get(key);
        if (!back || back->pixels() != texture->pixels()) fail("picture " + key);
    }
    for (const auto& [key, count] : read.localOnlySave->category2clearedStagesCount)
        if (count != std::to_string(kStagesPerCategory)) fail("cleared count of " + key);
    if (read.localOnlySave->category2clearedStagesCount.size() != kCategories) fail("cleared counts");
    auto* cw = dynamic_cast<userdata::CwLocalOnlySave*>(read.localOnlySave.get());
    if (!cw || cw->category2words.size() != kCategories) fail("word lists");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Fixture f;
    fixture = &f;
    checkRoundTrip();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}
