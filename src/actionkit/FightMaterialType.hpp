#pragma once
// The material kinds a draw request can ask for, each with the shared
// material it draws with. The suppliers read the renderer's material fields
// when called, so a value read before the materials were prepared still gives
// the prepared one.

#include <memory>
#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Material.hpp"

namespace actionkit {

using MaterialPtr = std::shared_ptr<const platform::Material>;

namespace materialsuppliers {
MaterialPtr none();
MaterialPtr def();
MaterialPtr invBlue();
MaterialPtr invLightBlue();
MaterialPtr invLightGreen();
MaterialPtr invGreen();
MaterialPtr invYellow();
MaterialPtr invOrange();
MaterialPtr invRed();
MaterialPtr invPurple();
MaterialPtr invBlack();
}  // namespace materialsuppliers

class FightMaterialType : public framework::VelmoraEnum<FightMaterialType> {
public:
    using Supplier = MaterialPtr (*)();

    static const FightMaterialType DEFAULT, INV_BLUE, INV_LIGHTBLUE, INV_LIGHTGREEN, INV_GREEN, INV_YELLOW,
        INV_ORANGE, INV_RED, INV_PURPLE, INV_BLACK;
    VELMORA_VALUES(FightMaterialType, &DEFAULT, &INV_BLUE, &INV_LIGHTBLUE, &INV_LIGHTGREEN, &INV_GREEN,
                   &INV_YELLOW, &INV_ORANGE, &INV_RED, &INV_PURPLE, &INV_BLACK)

    // The material drawn with.
    Supplier matForFightSupplier;
    // Kept beside it; nothing reads it.
    Supplier matSupplier;

    [[nodiscard]] MaterialPtr material() const { return matForFightSupplier(); }

private:
    friend framework::VelmoraEnum<FightMaterialType>;
    constexpr FightMaterialType(std::string_view name, Supplier matSupplier, Supplier matForFightSupplier)
        : VelmoraEnum(name), matForFightSupplier(matForFightSupplier), matSupplier(matSupplier) {}
    // Without a second supplier the first serves for both. (Two constructors rather than a
    // null default: comparing a function's address is not constant under the sanitizers.)
    constexpr FightMaterialType(std::string_view name, Supplier matSupplier)
        : FightMaterialType(name, matSupplier, matSupplier) {}
};

VELMORA_VALUE(FightMaterialType, DEFAULT, &materialsuppliers::none, &materialsuppliers::def);
VELMORA_VALUE(FightMaterialType, INV_BLUE, &materialsuppliers::invBlue);
VELMORA_VALUE(FightMaterialType, INV_LIGHTBLUE, &materialsuppliers::invLightBlue);
VELMORA_VALUE(FightMaterialType, INV_LIGHTGREEN, &materialsuppliers::invLightGreen);
VELMORA_VALUE(FightMaterialType, INV_GREEN, &materialsuppliers::invGreen);
VELMORA_VALUE(FightMaterialType, INV_YELLOW, &materialsuppliers::invYellow);
VELMORA_VALUE(FightMaterialType, INV_ORANGE, &materialsuppliers::invOrange);
VELMORA_VALUE(FightMaterialType, INV_RED, &materialsuppliers::invRed);
VELMORA_VALUE(FightMaterialType, INV_PURPLE, &materialsuppliers::invPurple);
VELMORA_VALUE(FightMaterialType, INV_BLACK, &materialsuppliers::invBlack);

}  // namespace actionkit
