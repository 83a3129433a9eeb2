#pragma once
// The library of property files.

#include <memory>
#include <string>

#include "framework/TreeLoader.hpp"

namespace framework {

class Property;

class PropertyAssets : public MasterLibrary<PropertyAssets, std::string, std::shared_ptr<Property>> {
public:
    platform::Task load() override { co_return; }
};

}  // namespace framework
