/*
 * Finds a logical key by its number, and answers key presses by running the predicate bound to
 * that key.
 */
#include "actionkit/Controller.hpp"

#include "framework/Exceptions.hpp"

namespace actionkit {

const Controller::Key& Controller::Key::of(std::int32_t keyCode) {
    for (const Key* k : values())
        if (k->key2int_ == keyCode) return *k;
    throw framework::InvalidOperationException("Sequence contains no matching element");
}

std::vector<const Controller::Key*> Controller::abStream() {
    return {&Key::A, &Key::B};
}

bool ManualController::push(const Key& key) {
    std::function<bool()> pred = commandCheckFunc.get(&key);
    // The test comes first because calling an empty std::function throws.
    return pred ? pred() : false;
}

}  // namespace actionkit
