#include "framework/TamvoksEngine.hpp"

#include <utility>

#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"

namespace framework::Tamvoks {

void destroy(platform::Component& component) {
    platform::Scene& scene = component.scene();
    scene.destroy(component);
    scene.destroy(component.gameObject());
}

void bindTextAndColor(platform::Label& label, std::string text, platform::Color color) {
    label.setText(std::move(text));
    label.color = color;
}

std::shared_ptr<platform::Sprite> toSprite(const std::shared_ptr<platform::Texture>& texture) {
    if (!texture) throw NullReferenceException();
    return platform::Sprite::whole(texture, {0, 0});
}

platform::Color alphaNew(platform::Color color, float alpha) {
    return color.withAlpha(alpha);
}

platform::Vec2 xNew(platform::Vec2 v, float x) {
    return {x, v.y};
}

platform::Vec3 yNew(platform::Vec3 v, float y) {
    return {v.x, y, v.z};
}

platform::Vec2 GetWorldMin(bool) {
    return {-platform::Transform::kScreenWidth / 2, -platform::Transform::kScreenHeight / 2};
}

platform::Vec2 GetWorldMax(bool) {
    return {platform::Transform::kScreenWidth / 2, platform::Transform::kScreenHeight / 2};
}

void ValueTo(platform::GameObject& object, float from, float to, float time,
             std::function<void(float)> callback, platform::Ease ease, platform::LoopType loop) {
    platform::tweens::valueTo(object, from, to, time, std::move(callback), ease, loop);
}

}  // namespace framework::Tamvoks
