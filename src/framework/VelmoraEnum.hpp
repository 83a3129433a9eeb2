#pragma once
// The base of every enum class: each value is one object of its class that
// carries data and behaviour of its own, compared by identity (values are
// handled as `const T*`, null meaning none).
//
// A class T lists its values in declaration order with VELMORA_VALUES, and
// defines each with VELMORA_VALUE, which passes the value's identifier as its
// name. Values are constant-initialised objects, so no value depends on the
// order in which translation units start; the list of values, the ordinals
// and the names are looked up on first use. Asking for them while the list is
// being built (from the construction of a lazily built value) fails with
// IllegalStateException.
//
//   class Locale : public VelmoraEnum<Locale> {
//   public:
//       static const Locale JA, EN;
//       VELMORA_VALUES(Locale, &JA, &EN)
//   private:
//       friend VelmoraEnum<Locale>;
//       constexpr explicit Locale(std::string_view name) : VelmoraEnum(name) {}
//   };
//   VELMORA_VALUE(Locale, JA);
//   VELMORA_VALUE(Locale, EN);

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Exceptions.hpp"

namespace framework {

template <class T>
class VelmoraEnum {
public:
    // Every value, in declaration order; the same list on every call.
    static const std::vector<const T*>& values() {
        Registry& r = registry();
        if (r.state == Registry::State::Building) throw IllegalStateException(kDuringConstruction);
        if (r.state == Registry::State::Empty) {
            r.state = Registry::State::Building;
            std::span<const T* const> declared;
            try {
                declared = T::declared();
            } catch (...) {
                r.state = Registry::State::Empty;
                throw;
            }
            r.list.assign(declared.begin(), declared.end());
            for (size_t i = 0; i < r.list.size(); ++i) r.ordinals[r.list[i]] = static_cast<int>(i);
            r.state = Registry::State::Ready;
        }
        return r.list;
    }

    // The value of exactly that name (case-sensitive), or null. Never throws.
    static const T* valueOf(std::string_view name) {
        try {
            for (const T* v : values())
                if (v && v->isValue() && v->name_ == name) return v;
        } catch (...) {
        }
        return nullptr;
    }

    // The identifier the value was declared with; empty for an instance that
    // is not a value (see isValue).
    std::string_view name() const {
        if (registry().state == Registry::State::Building) throw IllegalStateException(kDuringConstruction);
        return name_;
    }
    // Position in values() from 0; -1 for an instance that is not a value.
    int ordinal() const {
        const auto& r = registry();
        if (r.state != Registry::State::Ready) values();
        auto it = registry().ordinals.find(static_cast<const T*>(this));
        return it == registry().ordinals.end() ? -1 : it->second;
    }
    // False for instances made at run time outside the declared values.
    bool isValue() const { return named_; }
    std::string toString() const { return std::string(name()); }

    VelmoraEnum(const VelmoraEnum&) = delete;
    VelmoraEnum& operator=(const VelmoraEnum&) = delete;

protected:
    constexpr explicit VelmoraEnum(std::string_view name) : name_(name), named_(true) {}
    // An instance that is not one of the declared values.
    constexpr VelmoraEnum() = default;
    ~VelmoraEnum() = default;

private:
    static constexpr const char* kDuringConstruction = "コンストラクタからの呼び出しは禁止です";
    struct Registry {
        enum class State { Empty, Building, Ready } state = State::Empty;
        std::vector<const T*> list;
        std::unordered_map<const T*, int> ordinals;
    };
    static Registry& registry() {
        static Registry r;
        return r;
    }

    std::string_view name_;
    bool named_ = false;
};

// Lists a class's values, in declaration order, as pointers.
#define VELMORA_VALUES(T, ...)                        \
    static std::span<const T* const> declared() {     \
        static const T* const list[] = {__VA_ARGS__}; \
        return list;                                  \
    }

// For a class that declares no values.
#define VELMORA_NO_VALUES(T)                      \
    static std::span<const T* const> declared() { \
        return {};                                \
    }

// Defines a value declared in the class as `static const T NAME;`, passing
// its identifier as the name before the constructor's own arguments.
#define VELMORA_VALUE(T, NAME, ...)      \
    inline constexpr T T::NAME {         \
#NAME __VA_OPT__(, ) __VA_ARGS__ \
    }

}  // namespace framework
