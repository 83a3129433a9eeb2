#pragma once
// The edition settings: the one place that binds the generic stage model to
// the crossword. Compile-time constants, static settings, the hooks through
// which the model builds and scores crossword objects, and the built-in rows
// the catalogue falls back on when the server gives nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Map.hpp"
#include "platform/engine/Task.hpp"

namespace framework {
class QodSystem;
}
namespace userdata {
class AppLocalOnlySave;
}
namespace shell {
class VPT;
}

namespace stages {

class AppStage;
class AppStageCategory;
class AppStageGenre;

class AppSettings {
public:
    using CategorySupplier = std::function<std::shared_ptr<AppStageCategory>(const std::string& line)>;
    using StageSupplier = std::function<std::shared_ptr<AppStage>(const std::shared_ptr<AppStageCategory>&,
                                                                  const std::string& line)>;
    using PointRule = std::function<int(const std::shared_ptr<AppStage>&, float bestRecord)>;

    // ---- compile-time constants
    static constexpr std::string_view folderName = "cw";
    static constexpr std::string_view appKey = "cw";
    static constexpr std::string_view appName = "CrossWord";
    static constexpr std::string_view appNameJ = "クエラーラクロスワード";
    static constexpr std::string_view appTitleEng = "Quellara<br>CrossWord";
    static constexpr std::string_view appTitleJpn = "クエラーラクロスワード";
    // The stage select's grid of icons: rows and columns per page, first icon.
    static constexpr int stageRows = 2;
    static constexpr int stageColumns = 5;
    static constexpr int stageIconLTX = 50;
    static constexpr int stageIconLTY = -43;
    // The game page keeps its time sliders hidden.
    static constexpr bool timeSliderOn = false;

    // The advertising service's application and unit ids per platform: the
    // publisher's account values, set by the deployment.
    static inline std::string adAppIdIos, adUnitIdIos, adRewardUnitIdIos;
    static inline std::string adAppIdAndroid, adUnitIdAndroid, adRewardUnitIdAndroid;

    // ---- static settings
    // Japanese for system languages other than Japanese and English.
    static inline bool forceJPN = true;
    static inline bool retireButtonOn = false;
    static inline bool suspendButtonOn = true;
    // The best record handed to the point rule for a stage's best points.
    static inline float maxRecord = 999.0f;
    static inline bool showBestRecord = false;
    // The main menu and the stage select go through the category select.
    static inline bool categorySelectPageOn = true;
    // Where the game pages leave to.
    static const shell::VPT* goStageVPT;
    // Whether the start-up load waits for the network-reload task.
    static inline bool WaitingWhenLoad = false;

    // ---- hooks; each read gives the same function
    // A new crossword category read from a category line.
    static const CategorySupplier& categorySupplyFromLine();
    // A new crossword stage of the category read from a stage line.
    static const StageSupplier& stageSupplyFromCategoryAndLine();
    // A new, empty local-only save of the edition.
    static std::shared_ptr<userdata::AppLocalOnlySave> emptyLocalOnlySaveSupplier();
    // The points of a stage for a best record: the crossword rule.
    static PointRule pointCalculation;
    // The edition's catalogue reload; the callback says whether the genre list
    // came from the server. Empties the searched categories and the server
    // client's category master first, then runs STAGES_AND_CATEGORIES_INIT_UPDATE.
    using ReloadTask =
        std::function<platform::Task(std::function<void(bool)> successCallback, framework::QodSystem* QOD)>;
    static ReloadTask NETWORK_RELOAD_TASK;
    // The catalogue (re)load: genres, then categories with their stages; then
    // the device cache copies the catalogue and every page is asked to redraw.
    static platform::Task STAGES_AND_CATEGORIES_INIT_UPDATE(framework::QodSystem* QOD);
    // The edition's extra per-category load: the category picture.
    static platform::Task CATEGORY_LOAD_OTHER(framework::QodSystem* QOD,
                                              std::shared_ptr<AppStageCategory> category);
    // Drops the device cache of a category whose server version changed.
    static void CATEGORY_VERSION_UPDATED(framework::QodSystem* QOD, const std::string& categoryKey);

    // ---- views of the catalogue
    static const std::vector<std::shared_ptr<AppStageGenre>>& genres();
    static std::shared_ptr<std::vector<std::shared_ptr<AppStageCategory>>> categories();
    // The first stage of the first category; throws IndexOutOfRangeException
    // when there is none.
    static std::shared_ptr<AppStage> firstSelectedStage();

    // ---- built-in rows
    // "言語,01_language,1".
    static const std::vector<std::string>& builtInGenreMaster();
    // "official_country,国名,地名,15,official,UPLOADED".
    static const std::vector<std::string>& builtInCategoryMaster();
    // "official_country" -> its ten stage lines.
    static const framework::Map<std::string, std::vector<std::string>>& builtInStages();
    // "official_country" -> its 197 words.
    static const framework::Map<std::string, std::vector<std::string>>& builtInWords();
};

}  // namespace stages
