#pragma once
// The crossword category: a category with its word lists.

#include <string>

#include "stages/AppStageCategory.hpp"

namespace stages {

class CwStageCategory : public AppStageCategory {
public:
    // The word list and the added-word list, in the form of their files.
    std::string words;
    std::string addWords;
};

}  // namespace stages
