/*
 * Fills a data folder with a starting catalogue: a genre list, one category's stages and words,
 * and that category's line in the master file. seed() may run on a folder already in use, since it
 * writes the first three only when they are absent and changes the master only when no line there
 * has the category's key. The stage and word lines are compiled in from two .inc files.
 */
#include "OfficialCatalogue.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "FileArea.hpp"

namespace server {

namespace {

constexpr const char* kGenreLine = "言語,01_language,1";
constexpr const char* kCategoryKey = "official_country";
constexpr const char* kCategoryLine = "official_country,国名,地名,15,official,UPLOADED";

const std::vector<std::string>& stageLines() {
    static const std::vector<std::string> lines{
#include "src/catalogue/BuiltInCountryStages.inc"
    };
    return lines;
}

const std::vector<std::string>& words() {
    static const std::vector<std::string> lines{
#include "src/catalogue/BuiltInCountryWords.inc"
    };
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

void writeIfMissing(const std::filesystem::path& file, const std::string& content) {
    // Only existence counts, so an edited or even empty file stays as it is.
    if (std::filesystem::exists(file)) return;
    FileArea::writeAtomically(file, content);
}

}  // namespace

void OfficialCatalogue::seed(const DataFolder& folder) {
    const std::filesystem::path files = folder.files();
    writeIfMissing(files / "genre" / "master.txt", std::string(kGenreLine) + "\n");
    const std::filesystem::path category = files / "category" / "official" / kCategoryKey;
    writeIfMissing(category / "stages.txt", joined(stageLines()));
    writeIfMissing(category / "words.txt", joined(words()));
    // The master comes after the stages and words, so it does not name the category before their
    // turn to be written.
    if (!FileArea::containsLine(folder.categoryMaster(), kCategoryLine)) {
        // A master without the official line gets it first; other lines stay.
        std::string master = std::string(kCategoryLine) + "\n";
        if (auto old = FileArea::read(folder.categoryMaster())) {
            bool hasKey = false;
            for (size_t at = 0; at < old->size();) {
                size_t end = old->find('\n', at);
                std::string line = old->substr(at, end == std::string::npos ? std::string::npos : end - at);
                // The comma is part of the match: a line starting "official_country," has the key,
                // one starting "official_country2," does not.
                if (line.rfind(std::string(kCategoryKey) + ",", 0) == 0) hasKey = true;
                at = end == std::string::npos ? old->size() : end + 1;
            }
            // An operator's own official line of the key is kept as it is.
            if (hasKey) return;
            master += *old;
        }
        FileArea::writeAtomically(folder.categoryMaster(), master);
    }
}

}  // namespace server
