#include "userdata/AppLocalOnlySave.hpp"

#include <string_view>
#include <unordered_set>

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/services/ImageCodec.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

std::shared_ptr<AppLocalOnlySave> AppLocalOnlySave::jsonCreate(const std::string& typeName) {
    if (typeName == "CwLocalOnlySave") return std::make_shared<CwLocalOnlySave>();
    return nullptr;
}

bool AppLocalOnlySave::catalogueComplete() {
    const auto& c = catalogue::AppStageCategory::stageCategories;
    if (!c || c->empty()) return false;
    for (const auto& cat : *c)
        if (!cat || !cat->stages || cat->stages->empty()) return false;
    return true;
}

namespace {

// "137,80,78,71,..." as the record has always written pictures.
std::string decimalText(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 4);
    char digits[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text += ',';
        unsigned v = bytes[i];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        while (n) text += digits[--n];
    }
    return text;
}

}  // namespace

std::shared_ptr<AppLocalOnlySave> AppLocalOnlySave::writableCopy() const {
    auto copy = std::make_shared<AppLocalOnlySave>(*this);
    copy->textureMap = {};
    return copy;
}

std::shared_ptr<AppLocalOnlySave> CwLocalOnlySave::writableCopy() const {
    auto copy = std::make_shared<CwLocalOnlySave>(*this);
    copy->textureMap = {};
    return copy;
}

void AppLocalOnlySave::fields(framework::JsonIO& io) {
    if (io.writing() && picturesToWrite) {
        imageBytes.clear();
        for (const PictureToWrite& p : *picturesToWrite) {
            platform::Texture::Encoded png = p.png;
            if (!png && p.pixels) {
                auto bytes = platform::ImageCodec::encodePng(*p.pixels);
                if (!bytes.empty()) {
                    png = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
                    if (auto source = p.source.lock()) source->keepEncodedPng(p.version, png);
                }
            }
            imageBytes.push_back(png ? decimalText(*png) : std::string());
        }
        picturesToWrite.reset();
    }
    io("category2categoryLines", category2categoryLines);
    io("category2stages", category2stages);
    io("category2clearedStagesCount", category2clearedStagesCount);
    io("keysForImageSave", keysForImageSave);
    io("imageBytes", imageBytes);
    io("favorKeys", favorKeys);
}

void AppLocalOnlySave::onBeforeSerialize() {
    if (SaveManager::localOnlySaveNoSerialize || !catalogueComplete()) return;
    keysForImageSave.clear();
    picturesToWrite.emplace();
    for (const auto& [key, texture] : textureMap) {
        keysForImageSave.push_back(key);
        PictureToWrite& p = picturesToWrite->emplace_back();
        if (!texture) continue;
        p.png = texture->encodedPng();
        if (!p.png) {
            p.pixels = std::make_shared<const platform::Texture>(texture->width(), texture->height(),
                                                                 texture->pixels());
            p.source = texture;
            p.version = texture->version();
        }
    }
    std::shared_ptr<User> user;
    if (framework::Savables::prepared()) user = framework::Savables::QOD->usr();
    // Replaced whole, so categories gone from the catalogue go from the save;
    // should two categories ever share a key, the later one is kept.
    // A set, so counting stays linear with a thousand cleared stages.
    std::unordered_set<std::string_view> cleared;
    if (user) cleared.insert(user->appHistory.clearedStageIds.begin(), user->appHistory.clearedStageIds.end());
    framework::SavableMap lines, stagesByKey, clearedCounts;
    for (const auto& c : *catalogue::AppStageCategory::stageCategories) {
        lines.set(c->categoryKey, c->toEscapedLineString());
        std::string joined;
        int clearedCount = 0;
        for (size_t i = 0; i < c->stages->size(); ++i) {
            const auto& s = (*c->stages)[i];
            if (i) joined += ";";
            joined += s ? s->toEscapedLineString() : "";
            if (s && cleared.contains(s->stageId)) ++clearedCount;
        }
        stagesByKey.set(c->categoryKey, joined);
        clearedCounts.set(c->categoryKey, std::to_string(clearedCount));
    }
    category2categoryLines = std::move(lines);
    category2stages = std::move(stagesByKey);
    category2clearedStagesCount = std::move(clearedCounts);
}

void AppLocalOnlySave::onAfterDeserialize() {
    for (size_t i = 0; i < keysForImageSave.size(); ++i) {
        std::shared_ptr<platform::Texture> texture = std::make_shared<platform::Texture>(8, 8);
        const std::string& written = i < imageBytes.size() ? imageBytes[i] : std::string();
        if (!written.empty()) {
            std::vector<uint8_t> bytes;
            for (const auto& part : T::split(written, ",")) bytes.push_back(T::toByte(part));
            texture = platform::ImageCodec::decode(bytes);
            if (!texture) continue;  // not a picture: fetched again when needed
        }
        textureMap.set(keysForImageSave[i], texture);
    }
}

void CwLocalOnlySave::fields(framework::JsonIO& io) {
    AppLocalOnlySave::fields(io);
    io("category2words", category2words);
    io("category2addWords", category2addWords);
    io("ncWords", ncWords);
    io("ncAddWords", ncAddWords);
    io("ncCategoryKey", ncCategoryKey);
    io("ncCategoryName", ncCategoryName);
    io("ncCategoryGenre", ncCategoryGenre);
    io("ncCategoryQnum", ncCategoryQnum);
}

void CwLocalOnlySave::onBeforeSerialize() {
    if (SaveManager::localOnlySaveNoSerialize) return;
    AppLocalOnlySave::onBeforeSerialize();
    if (!catalogueComplete()) return;
    framework::SavableMap words, addWords;
    for (const auto& c : *catalogue::AppStageCategory::stageCategories) {
        if (auto* cw = dynamic_cast<const catalogue::CwStageCategory*>(c.get())) {
            words.set(c->categoryKey, cw->words);
            addWords.set(c->categoryKey, cw->addWords);
        }
    }
    category2words = std::move(words);
    category2addWords = std::move(addWords);
}

void CwLocalOnlySave::ncReset() {
    ncCategoryGenre = "その他";
    ncWords = "";
    ncAddWords = "";
    ncCategoryKey = "";
    ncCategoryName = "";
    ncCategoryQnum = "";
}

void CwLocalOnlySave::resetOnVersionUpdated(const std::string& key) {
    category2categoryLines.remove(key);
    category2stages.remove(key);
    category2words.remove(key);
    category2addWords.remove(key);
    textureMap.remove(key);
}

}  // namespace userdata
