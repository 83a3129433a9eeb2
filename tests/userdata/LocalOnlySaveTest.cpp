// The device-only cache of the catalogue: what a write takes from the
// catalogue and the pictures, when it keeps the last written fields instead,
// the empty server copy, and the pictures restored on reading.

#include <gtest/gtest.h>

#include "userdata/Catalogue.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/SystemRootScene.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/services/ImageCodec.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

using framework::Savables;
using userdata::CwLocalOnlySave;
using userdata::SaveManager;
using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

namespace {

using namespace testcatalogue;

// A category whose stage list has not arrived yet.
std::shared_ptr<catalogue::CwStageCategory> stillLoading(const std::string& key) {
    auto c = category(key, {});
    c->stages = nullptr;
    return c;
}

// A small picture with distinct, partly transparent pixels.
std::shared_ptr<platform::Texture> picture(uint8_t seed) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 3 * 2; ++i)
        rgba.insert(rgba.end(), {uint8_t(seed + i), uint8_t(40 * i), 200, uint8_t(255 - i)});
    return std::make_shared<platform::Texture>(3, 2, rgba);
}

std::string decimalBytes(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) out += (i ? "," : "") + std::to_string(bytes[i]);
    return out;
}

Json jsonOf(CwLocalOnlySave& s) {
    return Json::parse(framework::toJson(s));
}

std::shared_ptr<CwLocalOnlySave> readSave(const std::string& text) {
    auto s = std::make_shared<CwLocalOnlySave>();
    framework::fromJsonOverwrite(text, *s);
    return s;
}

// The entries of a text map (not its lists of the last write).
Strings entryKeys(const framework::SavableMap& m) {
    return static_cast<const framework::Map<std::string, std::string>&>(m).keys();
}

class LocalOnlySaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Savables::QOD = root.qod;
        ASSERT_TRUE(Savables::prepared());
        user->appHistory.clearedStageIds = {"a.2", "b.1", "a.1"};
        root.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    }
    void TearDown() override {
        Savables::QOD = {};
        catalogue::AppStageCategory::stageCategories = nullptr;
        SaveManager::localOnlySaveNoSerialize = false;
    }

    // Two complete categories, and a save with a picture for each of them.
    std::shared_ptr<CwLocalOnlySave> filledSave() {
        setCatalogue({category("a", {"a.1", "a.2", "a.3"}), category("b", {"b.1"})});
        auto s = std::make_shared<CwLocalOnlySave>();
        s->textureMap.set("a", picture(1));
        s->textureMap.set("b", picture(2));
        s->favorKeys = {"b"};
        return s;
    }

    testscene::SystemRootScene root;
    std::shared_ptr<userdata::User> user = std::make_shared<userdata::User>();
};

TEST_F(LocalOnlySaveTest, AWriteTakesEveryCategoryFromTheCatalogue) {
    auto s = filledSave();
    s->textureMap.set("missing", nullptr);
    s->category2stages.set("dropped", "x");
    s->category2words.set("dropped", "x");
    const Json j = jsonOf(*s);

    EXPECT_EQ(j["category2categoryLines"]["keys"], Json::array({"a", "b"}));
    EXPECT_EQ(j["category2categoryLines"]["vals"][0],
              catalogue::AppStageCategory::stageCategories->at(0)->toEscapedLineString());
    EXPECT_EQ(j["category2stages"]["keys"], Json::array({"a", "b"})) << "entries of gone categories go";
    EXPECT_EQ(j["category2stages"]["vals"], Json::array({"a.1;a.2;a.3", "b.1"}));
    EXPECT_EQ(j["category2clearedStagesCount"]["vals"], Json::array({"2", "1"}))
        << "cleared by the main user";
    EXPECT_EQ(j["category2words"]["keys"], Json::array({"a", "b"}));
    EXPECT_EQ(j["category2words"]["vals"], Json::array({"words of a", "words of b"}));
    EXPECT_EQ(j["category2addWords"]["vals"], Json::array({"added to a", "added to b"}));
    EXPECT_EQ(j["favorKeys"], Json::array({"b"}));

    EXPECT_EQ(s->writtenImageKeys(), (Strings{"a", "b", "missing"}));
    ASSERT_EQ(s->writtenImageBytes().size(), 3u);
    EXPECT_EQ(s->writtenImageBytes()[0].rfind("137,80,78,71,", 0), 0u) << "PNG, byte by byte in decimal";
    EXPECT_EQ(s->writtenImageBytes()[0], decimalBytes(platform::ImageCodec::encodePng(*picture(1))));
    EXPECT_EQ(s->writtenImageBytes()[2], "") << "a missing picture";
    EXPECT_EQ(j["imageBytes"][1], s->writtenImageBytes()[1]);
}

// While a category is still loading its stages (or there is no catalogue), a
// write carries the fields of the last complete one.
TEST_F(LocalOnlySaveTest, AWriteWhileTheCatalogueIsIncompleteLeavesEveryWrittenFieldAsItWas) {
    struct Case {
        const char* name;
        void (*change)();
    };
    const std::vector<Case> cases = {
        {"a category whose stages are still loading",
         [] {
             setCatalogue({category("a", {"a.1"}), stillLoading("c")});
         }},
        {"a category with no stages",
         [] {
             setCatalogue({category("c", {}), category("a", {"a.9"})});
         }},
        {"no catalogue", [] { catalogue::AppStageCategory::stageCategories = nullptr; }},
        {"an empty catalogue", [] { setCatalogue({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = filledSave();
        const std::string before = framework::toJson(*s);
        const Strings keysBefore = s->writtenImageKeys();

        c.change();
        s->textureMap.set("new", picture(7));
        s->textureMap.remove("a");
        EXPECT_EQ(framework::toJson(*s), before);
        EXPECT_EQ(s->writtenImageKeys(), keysBefore);
    }

    // A save never written keeps its empty fields.
    setCatalogue({category("a", {"a.1"}), category("c", {})});
    CwLocalOnlySave fresh;
    fresh.textureMap.set("a", picture(1));
    const Json j = jsonOf(fresh);
    for (const char* map : {"category2categoryLines", "category2stages", "category2clearedStagesCount",
                            "category2words", "category2addWords"}) {
        SCOPED_TRACE(map);
        EXPECT_EQ(j[map]["keys"], Json::array());
    }
    EXPECT_EQ(j["keysForImageSave"], Json::array());
}

TEST_F(LocalOnlySaveTest, TheServerCopyCarriesAnEmptyCache) {
    auto real = filledSave();
    real->ncWords = "typed";
    user->localOnlySave = real;
    const std::string realBefore = framework::toJson(*real);

    // As the save manager makes the JSON of a server save.
    SaveManager::localOnlySaveNoSerialize = true;
    user->localOnlySave = userdata::CatalogueLoader::emptyLocalOnlySaveSupplier();
    const Json j = Json::parse(framework::toJson(*user));
    real->textureMap.set("late", picture(9));
    EXPECT_EQ(framework::toJson(*real), realBefore) << "no hook rebuilds a save while the flag is set";
    user->localOnlySave = real;
    SaveManager::localOnlySaveNoSerialize = false;

    const Json& copy = j["localOnlySave"];
    EXPECT_EQ(copy["$type"], "CwLocalOnlySave");
    for (const char* map : {"category2categoryLines", "category2stages", "category2clearedStagesCount",
                            "category2words", "category2addWords"}) {
        SCOPED_TRACE(map);
        EXPECT_EQ(copy[map], Json({{"keys", Json::array()}, {"vals", Json::array()}}));
    }
    for (const char* list : {"keysForImageSave", "imageBytes", "favorKeys"})
        EXPECT_EQ(copy[list], Json::array());
    for (const char* text :
         {"ncWords", "ncAddWords", "ncCategoryKey", "ncCategoryName", "ncCategoryGenre", "ncCategoryQnum"})
        EXPECT_EQ(copy[text], "") << text;

    // With the flag cleared the real cache is written in full again.
    const Json device = Json::parse(framework::toJson(*user));
    EXPECT_EQ(device["localOnlySave"]["keysForImageSave"], Json::array({"a", "b", "late"}));
    EXPECT_EQ(device["localOnlySave"]["ncWords"], "typed");
}

TEST_F(LocalOnlySaveTest, ResetOnVersionUpdatedForgetsOneCategorysCacheButNotItsFavouriteOrCount) {
    auto s = filledSave();
    s->favorKeys = {"a", "b"};
    framework::toJson(*s);
    ASSERT_TRUE(s->category2words.containsKey("a"));

    s->resetOnVersionUpdated("a");
    for (const framework::SavableMap* m :
         {&s->category2categoryLines, &s->category2stages, &s->category2words, &s->category2addWords})
        EXPECT_EQ(entryKeys(*m), Strings{"b"});
    EXPECT_FALSE(s->textureMap.containsKey("a"));
    EXPECT_EQ(entryKeys(s->category2clearedStagesCount), (Strings{"a", "b"}));

    const Json j = jsonOf(*s);
    EXPECT_EQ(j["keysForImageSave"], Json::array({"b"}));
    EXPECT_EQ(j["imageBytes"].size(), 1u);
    EXPECT_EQ(j["favorKeys"], Json::array({"a", "b"}));

    s->resetOnVersionUpdated("not cached");
    EXPECT_EQ(s->textureMap.keys(), Strings{"b"});
}

// The pictures come back whether or not the save gate is open.
TEST_F(LocalOnlySaveTest, ReadingRestoresEachPictureThatLoadsAndDropsTheRest) {
    Savables::QOD = {};
    const std::vector<uint8_t> png = platform::ImageCodec::encodePng(*picture(3));
    ASSERT_FALSE(png.empty());
    std::string brokenSignature = decimalBytes(png);
    brokenSignature.replace(0, 3, "999");  // an out-of-range part reads as byte 0

    struct Case {
        const char* name;
        std::string bytes;
        bool stored;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"empty: a blank picture", "", true, 8, 8},
        {"a PNG", decimalBytes(png), true, 3, 2},
        {"three bytes, no picture", "1,2,3", false, 0, 0},
        {"not numbers", "x,y,z", false, 0, 0},
        {"a part out of range", brokenSignature, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json j = {{"keysForImageSave", {"before", "k", "after"}}, {"imageBytes", {"", c.bytes, ""}}};
        auto s = readSave(j.dump());
        EXPECT_TRUE(s->textureMap.containsKey("before"));
        EXPECT_TRUE(s->textureMap.containsKey("after")) << "one bad entry drops only itself";
        ASSERT_EQ(s->textureMap.containsKey("k"), c.stored);
        if (!c.stored) continue;
        auto t = s->textureMap.get("k");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.width);
        EXPECT_EQ(t->height(), c.height);
        if (c.bytes.empty())
            EXPECT_EQ(t->pixels(), std::vector<uint8_t>(8 * 8 * 4, 0)) << "transparent black";
        else
            EXPECT_EQ(t->pixels(), picture(3)->pixels());
    }
}

TEST_F(LocalOnlySaveTest, AWrittenCacheReadsBackWithItsMapsPicturesAndForm) {
    auto s = filledSave();
    s->ncCategoryName = "new one";
    s->ncCategoryQnum = "12";
    const std::string written = framework::toJson(*s);

    auto r = readSave(written);
    EXPECT_EQ(entryKeys(r->category2stages), (Strings{"a", "b"}));
    EXPECT_EQ(r->category2stages.get("a"), "a.1;a.2;a.3");
    EXPECT_EQ(r->category2words.get("b"), "words of b");
    EXPECT_EQ(r->category2clearedStagesCount.get("a"), "2");
    EXPECT_EQ(r->favorKeys, Strings{"b"});
    EXPECT_EQ(r->ncCategoryName, "new one");
    EXPECT_EQ(r->ncCategoryQnum, "12");
    EXPECT_EQ(r->ncWords, "") << "a null text comes back empty";
    ASSERT_EQ(r->textureMap.keys(), (Strings{"a", "b"}));
    for (const auto& [key, seed] : std::vector<std::pair<std::string, uint8_t>>{{"a", 1}, {"b", 2}}) {
        auto t = r->textureMap.get(key);
        ASSERT_NE(t, nullptr) << key;
        EXPECT_EQ(t->width(), 3);
        EXPECT_EQ(t->pixels(), picture(seed)->pixels()) << key;
    }
    EXPECT_EQ(framework::toJson(*r), written);
}

TEST_F(LocalOnlySaveTest, NcResetEmptiesTheFormWithTheOtherGenre) {
    CwLocalOnlySave s;
    s.ncWords = "w";
    s.ncAddWords = "aw";
    s.ncCategoryKey = "k";
    s.ncCategoryName = "n";
    s.ncCategoryGenre = "g";
    s.ncCategoryQnum = "3";
    s.ncReset();
    EXPECT_EQ(s.ncCategoryGenre, "その他");
    for (const auto* text :
         {&s.ncWords, &s.ncAddWords, &s.ncCategoryKey, &s.ncCategoryName, &s.ncCategoryQnum})
        EXPECT_EQ(*text, framework::OptText("")) << "an empty text, not an absent one";
}

// A save's worker writes a copy taken on the frame; the game goes on
// changing the record meanwhile.
TEST_F(LocalOnlySaveTest, APreparedCopyWritesTheRecordAsItWasAndKeepsThePicturesEncoding) {
    auto fill = [this](userdata::User& u) {
        u.localOnlySave = filledSave();
        u.appHistory.clearedStageIds = user->appHistory.clearedStageIds;
        auto r = std::make_shared<catalogue::CwResumeData>();
        r->clStageKey = "a.3";
        u.appHistory.resumeDatas.set("a.3", r);
        u.appHistory.resumeSaveDatas.push_back(r->clone());
    };
    userdata::User twin;
    fill(twin);
    fill(*user);
    const std::string expected = framework::toJson(twin);

    auto copy = SaveManager::writableCopyOf(*user, false);
    auto a = user->localOnlySave->textureMap.get("a"), b = user->localOnlySave->textureMap.get("b");
    a->setPixel(0, 0, platform::Color::rgb8(9, 9, 9));
    user->appHistory.clearedStageIds.push_back("a.3");
    user->appHistory.resumeDatas.get("a.3")->clearedYmd = "20260101000000";
    user->appHistory.resumeSaveDatas[0]->retired = true;
    user->localOnlySave->favorKeys.push_back("a");
    user->localOnlySave->textureMap.set("b", picture(5));
    EXPECT_EQ(framework::toJson(*copy, false), expected);

    ASSERT_TRUE(b->encodedPng()) << "the copy's encoding is kept on the picture";
    EXPECT_EQ(*b->encodedPng(), platform::ImageCodec::encodePng(*b));
    EXPECT_FALSE(a->encodedPng()) << "not for pixels changed since";
}

}  // namespace
