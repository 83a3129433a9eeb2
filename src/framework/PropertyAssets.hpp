#pragma once
// The library of property files: every ".txt" file at any depth below
// "property/", each kept as a Property under its path below that folder
// without the extension ("property/sub/a.txt" is "sub/a"). Also holds the
// built-in loading tips that stand in when no tips file was loaded.

#include <memory>
#include <string>

#include "framework/LoadedAssets.hpp"
#include "framework/Property.hpp"
#include "framework/Tips.hpp"

namespace framework {

class PropertyAssets : public LoadedAssets<PropertyAssets, std::shared_ptr<Property>> {
public:
    // The keys of the two named entries.
    static inline const std::string LOADING_TIPS_KEY = "loadingTips";
    static inline const std::string TOTAL_BONUSES_KEY = "loginBonus_total";

    PropertyAssets() {
        keyIsAssetsPath = true;
        recursiveLoadMode = true;
    }

    // The loaded loading tips, or null when no such file was loaded.
    std::shared_ptr<Property> loadingTips() const { return get(LOADING_TIPS_KEY); }
    // The loaded total login bonuses, or null.
    std::shared_ptr<Property> totalBonuses() const { return get(TOTAL_BONUSES_KEY); }

    // The 34 built-in tips "Tips01" to "Tips34", chained; made on first use
    // and the same object for the whole run.
    static const std::shared_ptr<const Property>& DEFAULT_TIPS_PROPERTY();
    // The tips of DEFAULT_TIPS_PROPERTY, made on first use and kept.
    static const TipsMap& DEFAULT_TIPS_MAP();

    // A Property of the file, loaded through the system root's reader inside this task.
    platform::Task CreateInstance(std::string fileFullPath, ElementCallback callback) override;
    std::string ggetAssetPath() override { return "property/"; }
    ExtenType ggetExtenType() override { return ExtenType::TXT; }
};

}  // namespace framework
