#pragma once
// The crossword category: a category with its word list, from which its
// stages are built, and its added words, which the word check also accepts.

#include <string>

#include "catalogue/AppStageCategory.hpp"

namespace catalogue {

class CwStageCategory : public AppStageCategory {
public:
    CwStageCategory() = default;
    explicit CwStageCategory(const std::string& line) : AppStageCategory(line) {}
    CwStageCategory(std::string categoryKey, std::string categoryNameJpn, std::string categoryGenreStr,
                    int categoryVersion, std::string creatorUserId,
                    const AppStageCategoryPublishState* publishState)
        : AppStageCategory(std::move(categoryKey), std::move(categoryNameJpn), std::move(categoryGenreStr),
                           categoryVersion, std::move(creatorUserId), publishState) {}

    // The word list and the added-word list, words joined by ";"; empty until loaded.
    std::string words;
    std::string addWords;

    // ";" + words + ";", kana normalised; made again whenever words changes.
    const std::string& wordsHiragana() const;
    // ";" + words + ";" + addWords + ";", kana normalised; made again whenever either changes.
    const std::string& allWordsHiragana() const;
    // The bonus points of all stages; kept once it is not 0.
    int allPoints();

    // "category/{creator}/{key}/words.txt" and "addWords.txt".
    std::string wordsPath() const { return serverFolder() + "words.txt"; }
    std::string addWordsPath() const { return serverFolder() + "addWords.txt"; }

    // Both word lists are loaded by the user data's CatalogueLoader::subLoad.

private:
    // Each cache remembers the lists it was made from.
    mutable std::string _wordsHiragana;
    mutable std::string wordsHiraganaOf_;
    mutable bool wordsHiraganaMade_ = false;
    mutable std::string _allWordsHiragana;
    mutable std::string allWordsOf_, allAddWordsOf_;
    mutable bool allWordsHiraganaMade_ = false;
    int _allPoints = 0;
};

}  // namespace catalogue
