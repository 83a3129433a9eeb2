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

#include "framework/Locale.hpp"
#include "framework/Map.hpp"

namespace catalogue {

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
    // Japanese for system languages other than Japanese and English; the
    // locale, below the catalogue, keeps it.
    static inline bool& forceJPN = framework::Locales::forceJPN;
    static inline bool retireButtonOn = false;
    static inline bool suspendButtonOn = true;
    // The best record handed to the point rule for a stage's best points.
    static inline float maxRecord = 999.0f;
    static inline bool showBestRecord = false;
    // The main menu and the stage select go through the category select.
    static inline bool categorySelectPageOn = true;
    // Where the game pages leave to: the name of a page type of the page
    // shell (VPT::valueOf).
    static constexpr std::string_view goStageVPT = "APP_STAGE_CATEGORY_SEL";
    // Whether the start-up load waits for the network-reload task.
    static inline bool WaitingWhenLoad = false;

    // ---- hooks; each read gives the same function
    // A new crossword category read from a category line.
    static const CategorySupplier& categorySupplyFromLine();
    // A new crossword stage of the category read from a stage line.
    static const StageSupplier& stageSupplyFromCategoryAndLine();
    // The points of a stage for a best record: the crossword rule.
    static PointRule pointCalculation;
    // The catalogue's loads and the edition's reload hooks, which need the
    // server client and the device cache, are the user data's CatalogueLoader.

    // ---- views of the catalogue
    static const std::vector<std::shared_ptr<AppStageGenre>>& genres();
    static std::shared_ptr<std::vector<std::shared_ptr<AppStageCategory>>> categories();
    // The catalogue's first category holds at least one stage.
    static bool firstCategoryHasStages();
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

}  // namespace catalogue
