// The official category written into a new data folder, and left alone after.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "server/DataFolder.hpp"
#include "server/FileArea.hpp"
#include "server/OfficialCatalogue.hpp"

namespace {

namespace fs = std::filesystem;

int lines(const fs::path& p) {
    return server::FileArea::countLines(p);
}

TEST(OfficialCatalogueTest, ANewFolderGetsTheGenreTheMasterLineTheTenStagesAndTheWords) {
    const fs::path dir = fs::temp_directory_path() / ("crossword-seed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    server::DataFolder folder(dir);
    server::OfficialCatalogue::seed(folder);
    const fs::path category = folder.files() / "category" / "official" / "official_country";
    EXPECT_EQ(server::FileArea::read(folder.files() / "genre" / "master.txt"), "言語,01_language,1\n");
    EXPECT_EQ(server::FileArea::read(folder.categoryMaster()),
              "official_country,国名,地名,15,official,UPLOADED\n");
    EXPECT_EQ(lines(category / "stages.txt"), 10);
    EXPECT_EQ(lines(category / "words.txt"), 197);

    // The operator's or players' changes survive the next start.
    server::FileArea::writeAtomically(category / "stages.txt", "01,4:3:f:イ*4:4:e:ン\n");
    server::FileArea::appendLine(folder.categoryMaster(), "cat1,猫,動物,1,123,UPLOADED");
    server::OfficialCatalogue::seed(folder);
    EXPECT_EQ(lines(category / "stages.txt"), 1);
    EXPECT_EQ(lines(folder.categoryMaster()), 2);

    // A master that lacks the official line gets it first; one with its own
    // line for the key keeps that line.
    server::FileArea::writeAtomically(folder.categoryMaster(), "cat1,猫,動物,1,123,UPLOADED\n");
    server::OfficialCatalogue::seed(folder);
    EXPECT_EQ(server::FileArea::read(folder.categoryMaster()),
              "official_country,国名,地名,15,official,UPLOADED\ncat1,猫,動物,1,123,UPLOADED\n");
    server::FileArea::writeAtomically(folder.categoryMaster(),
                                      "official_country,国名,地名,16,official,UPLOADED\n");
    server::OfficialCatalogue::seed(folder);
    EXPECT_EQ(server::FileArea::read(folder.categoryMaster()),
              "official_country,国名,地名,16,official,UPLOADED\n");
    fs::remove_all(dir);
}

}  // namespace
