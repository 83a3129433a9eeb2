#pragma once
// What moves a character of the action game: for each of seven logical keys,
// whether it is pressed now. ManualController asks one predicate per key (the
// player's bound inputs); NoMoveController never presses anything.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "actionkit/InputIF.hpp"
#include "framework/Map.hpp"
#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class ControllerSupplier;

class Controller {
public:
    // The logical keys, also the keys of a key map.
    class Key : public framework::VelmoraEnum<Key> {
    public:
        static const Key A, B, C, UP, RIGHT, DOWN, LEFT;
        VELMORA_VALUES(Key, &A, &B, &C, &UP, &RIGHT, &DOWN, &LEFT)

        std::int32_t key2int() const { return key2int_; }
        // The first key whose key2int is keyCode; InvalidOperationException
        // when none is.
        static const Key& of(std::int32_t keyCode);

    private:
        friend framework::VelmoraEnum<Key>;
        constexpr Key(std::string_view name, std::int32_t key2int) : VelmoraEnum(name), key2int_(key2int) {}
        std::int32_t key2int_;
    };

    // The thresholds of an axis value, the same as the axis inputs'.
    class NewsManagers {
    public:
        static bool isPositive(float value) { return value > 0.5f; }
        static bool isNegative(float value) { return value < -0.5f; }
        // Neither of the others: -0.5 <= value <= 0.5, or NaN.
        static bool isNutral(float value) { return !isPositive(value) && !isNegative(value); }
    };

    // The supplier that owns this controller; ControllerSupplierExt::regist
    // sets it again.
    ControllerSupplier* controllerSupplier = nullptr;

    explicit Controller(ControllerSupplier* controllerSupplier) : controllerSupplier(controllerSupplier) {}
    virtual ~Controller() = default;

    // The controller's step of one frame.
    virtual void routineUpdate() = 0;
    // Whether key is pressed now.
    virtual bool push(const Key& key) = 0;
    // 1 when push(key), else 0.
    int pushAsInt(const Key& key) { return push(key) ? 1 : 0; }

    // A new list of A and B on every call.
    static std::vector<const Key*> abStream();
};

// A player's bindings: logical key to input.
using KeyMap = framework::Map<const Controller::Key*, const InputIF*>;

class ManualController : public Controller {
public:
    framework::Map<const Key*, std::function<bool()>> commandCheckFunc;

    ManualController(ControllerSupplier* controllerSupplier,
                     framework::Map<const Key*, std::function<bool()>> commandCheckFunc)
        : Controller(controllerSupplier), commandCheckFunc(std::move(commandCheckFunc)) {}

    void routineUpdate() override {}
    // The key's predicate now; false for a key without one.
    bool push(const Key& key) override;
};

class NoMoveController : public Controller {
public:
    explicit NoMoveController(ControllerSupplier* controllerSupplier) : Controller(controllerSupplier) {}

    void routineUpdate() override {}
    bool push(const Key&) override { return false; }
};

VELMORA_VALUE(Controller::Key, A, 0);
VELMORA_VALUE(Controller::Key, B, 1);
VELMORA_VALUE(Controller::Key, C, 2);
VELMORA_VALUE(Controller::Key, UP, 3);
VELMORA_VALUE(Controller::Key, RIGHT, 4);
VELMORA_VALUE(Controller::Key, DOWN, 5);
VELMORA_VALUE(Controller::Key, LEFT, 6);

}  // namespace actionkit
