/*
 * Builds the built-in tips once from rows included as macro calls, and makes a Property for each
 * file, handing it to the callback only after its load has ended.
 */
#include "framework/PropertyAssets.hpp"

namespace framework {

const std::shared_ptr<const Property>& PropertyAssets::DEFAULT_TIPS_PROPERTY() {
    static const std::shared_ptr<const Property> tips = [] {
        TextMap rows;
// Each row's key is turned into text and its value is passed as written.
#define TIPS_ROW(KEY, VALUE) rows.set(#KEY, VALUE);
#include "framework/DefaultTipsRows.inc"
#undef TIPS_ROW
        auto property = std::make_shared<Property>(std::move(rows));
        property->createChain();
        return std::shared_ptr<const Property>(std::move(property));
    }();
    return tips;
}

const TipsMap& PropertyAssets::DEFAULT_TIPS_MAP() {
    static const TipsMap tips = DEFAULT_TIPS_PROPERTY()->toTipsMap();
    return tips;
}

platform::Task PropertyAssets::CreateInstance(std::string fileFullPath, ElementCallback callback) {
    auto property = std::make_shared<Property>(std::move(fileFullPath));
    co_await property->load(reader());
    if (callback) callback(property);
}

}  // namespace framework
