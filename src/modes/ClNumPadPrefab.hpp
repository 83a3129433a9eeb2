#pragma once
// The quiz's number pad and its keys. The keys edit the typed answer of the
// controller's current question; with none they change nothing.

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class Label;
class Scene;
class GameObject;
}  // namespace platform
namespace shell {
class VelmoraPage;
}  // namespace shell

namespace modes {

class ClManager;
class ClNumPadNumPrefab;

class ClNumPadPrefab : public platform::Component {
public:
    // The controller whose question the pad edits; cleared when it goes.
    ClManager* clm = nullptr;
    std::vector<platform::Ref<ClNumPadNumPrefab>> numPrefabs;

    // Keeps the controller and makes every key point at this pad.
    void init(shell::VelmoraPage* page, ClManager* clm);
    void numInput(int num);
    void back();
    void allClear();

    // Digits 1 to 9 and 0 with a back and a clear key, under parent.
    static ClNumPadPrefab& build(platform::Scene& scene, platform::GameObject& parent);

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

class ClNumPadNumPrefab : public platform::Component {
public:
    // The key's digit.
    int num = 0;
    platform::Ref<platform::Label> numText;

    void bind(ClNumPadPrefab* pad);
    // Passes the digit to the pad; a key without a pad does nothing.
    void onClick();
    void start() override;

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::Ref<ClNumPadPrefab> numPadPrefab;
};

}  // namespace modes
