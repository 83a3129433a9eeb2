#include "stages/crossword/CwStageCategory.hpp"

#include "framework/QodSystem.hpp"
#include "framework/StringUtility.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"
#include "stages/crossword/CwStage.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace stages {

namespace T = framework::Tamvoks;

const std::string& CwStageCategory::wordsHiragana() const {
    if (!wordsHiraganaMade_ || wordsHiraganaOf_ != words) {
        _wordsHiragana = framework::StringUtility::convertKanaAndRepete(";" + words + ";");
        wordsHiraganaOf_ = words;
        wordsHiraganaMade_ = true;
    }
    return _wordsHiragana;
}

const std::string& CwStageCategory::allWordsHiragana() const {
    if (!allWordsHiraganaMade_ || allWordsOf_ != words || allAddWordsOf_ != addWords) {
        _allWordsHiragana =
            framework::StringUtility::convertKanaAndRepete(";" + words + ";" + addWords + ";");
        allWordsOf_ = words;
        allAddWordsOf_ = addWords;
        allWordsHiraganaMade_ = true;
    }
    return _allWordsHiragana;
}

int CwStageCategory::allPoints() {
    if (_allPoints != 0) return _allPoints;
    int sum = 0;
    if (stages)
        for (const auto& s : *stages)
            if (auto* cw = dynamic_cast<CwStage*>(s.get())) sum += cw->stagePointType()->bonusPoint;
    return _allPoints = sum;
}

platform::Task CwStageCategory::subLoad(framework::QodSystem* QOD, bool forceRemote) {
    std::shared_ptr<userdata::User> user = QOD ? QOD->usr() : nullptr;
    auto save = user ? std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(user->localOnlySave) : nullptr;
    userdata::SaveManager* saveManager = QOD ? QOD->saveManager.get() : nullptr;

    struct List {
        std::string* text;
        framework::SavableMap* cache;
        std::string path;
    };
    const List lists[] = {{&words, save ? &save->category2words : nullptr, wordsPath()},
                          {&addWords, save ? &save->category2addWords : nullptr, addWordsPath()}};
    for (const List& list : lists) {
        const std::string cached = !forceRemote && list.cache ? list.cache->get(categoryKey) : std::string();
        if (!cached.empty()) {
            *list.text = cached;
            continue;
        }
        userdata::SaveManager::Lines lines;
        if (saveManager) {
            platform::Task fetch = saveManager->getRemoteText(
                [&](userdata::SaveManager::Lines l) { lines = std::move(l); }, list.path);
            co_await fetch;
        } else {
            platform::Log::write("subLoad: no server client, " + list.path + " is not loaded");
        }
        *list.text = T::joining(lines, ";");
    }
}

}  // namespace stages
