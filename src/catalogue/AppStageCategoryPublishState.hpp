/*
 * Models a category's publish state as three fixed objects, each with a name, display texts in two
 * languages and a colour. Categories point to these objects, and code tells states apart by
 * address. The enum name is what a category line stores, so renaming a constant makes older lines
 * fall back to UPLOADED when read.
 */
#pragma once
// Whether a category is on the server.

#include <string>
#include <string_view>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class AppStageCategoryPublishState : public framework::VelmoraEnum<AppStageCategoryPublishState> {
public:
    static const AppStageCategoryPublishState UPLOADED, LOCAL, LOCAL_UPDATED;
    VELMORA_VALUES(AppStageCategoryPublishState, &UPLOADED, &LOCAL, &LOCAL_UPDATED)

    std::string_view stateName;
    // The state's name in English mode, kept beside the given one.
    std::string_view stateNameEng;
    // Both unpublished states have the same colour, so only the text tells them apart on screen.
    platform::Color color;
    // True for every state but LOCAL.
    bool atLeastOnceUploaded() const { return this != &LOCAL; }
    // Copies the views into strings on every call, so the result does not depend on this object.
    framework::Lstring stateNameLocalized() const {
        return framework::Lstring(std::string(stateName), std::string(stateNameEng));
    }

private:
    friend framework::VelmoraEnum<AppStageCategoryPublishState>;
    // The views do not own their text, so pass string literals or other text that lives as long as
    // the program.
    constexpr AppStageCategoryPublishState(std::string_view name, std::string_view stateName,
                                           std::string_view stateNameEng, platform::Color color)
        : VelmoraEnum(name), stateName(stateName), stateNameEng(stateNameEng), color(color) {}
};
VELMORA_VALUE(AppStageCategoryPublishState, UPLOADED, "公開中", "Published",
              platform::Color{0.58f, 1, 0.62f, 1});
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL, "未公開", "Unpublished",
              platform::Color{1, 0.58f, 0.82f, 1});
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL_UPDATED, "更新後 未公開", "Updated, unpublished",
              platform::Color{1, 0.58f, 0.82f, 1});

}  // namespace catalogue
