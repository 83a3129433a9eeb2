/*
 * Assembles common UI nodes out of scene objects, transforms and components. node does the placing
 * for the kinds that have a centre and a size, and button is put together from panel and label.
 * Composite nodes return their parts as references, which can be used only while those objects and
 * components live.
 */
#include "platform/ui/UiBuilder.hpp"

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/DataText.hpp"

namespace platform {

GameObject& UiBuilder::node(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size) {
    GameObject& g = scene.createObject(std::move(name), parent);
    g.transform().setSize(size);
    // Local positions count from the parent's pivot, which need not be its
    // centre (a scroll view's content has it at the top).
    Vec2 c = parent ? parent->transform().rect().center() : Vec2{};
    // The parent's rect is read once, here, so give a parent its size before placing children in
    // it. With a parent 300 high and its pivot at the top, the centre is at y -150, and a centre.y
    // of 50 becomes -100.
    g.transform().setLocalPosition({c.x + centre.x, c.y + centre.y, 0});
    return g;
}

GameObject& UiBuilder::fill(Scene& scene, GameObject* parent, std::string name, float inset) {
    GameObject& g = scene.createObject(std::move(name), parent);
    g.transform().stretchToParent(inset);
    return g;
}

Image& UiBuilder::panel(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size,
                        Color color, float cornerRadius) {
    Image& img = node(scene, parent, std::move(name), centre, size).addComponent<Image>();
    img.color = color;
    img.cornerRadius = cornerRadius;
    return img;
}

Label& UiBuilder::label(Scene& scene, GameObject* parent, std::string name, std::string text, Vec2 centre,
                        Vec2 size, float fontSize, Color color, TextAnchor align) {
    Label& l = node(scene, parent, std::move(name), centre, size).addComponent<Label>();
    l.setText(std::move(text));
    l.fontSize = fontSize;
    l.color = color;
    l.alignment = align;
    // Text lies on top of its parent, and hit tests report the topmost target; as a target it
    // would take the pointer from the button beneath.
    l.raycastTarget = false;
    return l;
}

ButtonParts UiBuilder::button(Scene& scene, GameObject* parent, std::string name, std::string text,
                              Vec2 centre, Vec2 size, Color face, Color textColor, float fontSize) {
    // The corner radius is a third of the height up to 14: a height of 30 gives 10, a height of 60
    // gives 14.
    Image& img = panel(scene, parent, std::move(name), centre, size, face, std::min(size.y / 3, 14.f));
    GameObject& g = img.gameObject();
    Button& b = g.addComponent<Button>();
    b.targetGraphic = img;
    Label& l = label(scene, &g, "Text", std::move(text), {0, 0}, size, fontSize, textColor);
    // Comes after label() has placed the node, so the stretch with its margin of 4 replaces the
    // centre and size passed there.
    l.gameObject().transform().stretchToParent(4);
    return {g, b, img, l};
}

InputParts UiBuilder::inputField(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size,
                                 std::string placeholder, float fontSize) {
    GameObject& g = node(scene, parent, std::move(name), centre, size);
    InputField& f = g.addComponent<InputField>();
    // Created before the text label, so it is drawn beneath it. Both have the same inset and left
    // alignment, which makes typed text begin where the placeholder does.
    Label& ph = label(scene, &g, "Placeholder", std::move(placeholder), {0, 0}, size, fontSize,
                      Color(0.55f, 0.57f, 0.62f, 1), TextAnchor::MiddleLeft);
    ph.gameObject().transform().stretchToParent(10);
    ph.horizontalOverflow = HorizontalOverflow::Overflow;
    Label& text = label(scene, &g, "Text", "", {0, 0}, size, fontSize, Color(0.1f, 0.1f, 0.15f, 1),
                        TextAnchor::MiddleLeft);
    text.gameObject().transform().stretchToParent(10);
    text.horizontalOverflow = HorizontalOverflow::Overflow;
    markAsData(text);  // what the player typed
    f.textLabel = text;
    f.placeholder = ph;
    return {g, f, text, ph};
}

Slider& UiBuilder::slider(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size) {
    // The slider keeps its default range of 0 to 1; the caller sets other limits and adds
    // listeners.
    return node(scene, parent, std::move(name), centre, size).addComponent<Slider>();
}

Toggle& UiBuilder::toggle(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size) {
    return node(scene, parent, std::move(name), centre, size).addComponent<Toggle>();
}

ScrollParts UiBuilder::scrollView(Scene& scene, GameObject* parent, std::string name, Vec2 centre,
                                  Vec2 size) {
    GameObject& g = node(scene, parent, std::move(name), centre, size);
    Image& hitArea = g.addComponent<Image>();  // takes drags and the wheel between rows
    hitArea.color = Color::clear;
    // Sits on the viewport, so it both clips the drawing of rows scrolled out of view and keeps
    // them from being hit.
    g.addComponent<RectMask>();
    ScrollView& s = g.addComponent<ScrollView>();
    GameObject& content = scene.createObject("Content", &g);
    // The anchors span the parent's top edge. A sizeDelta.x of 0 therefore means the full width of
    // the viewport, while sizeDelta.y is the height itself.
    content.transform().anchorMin = {0, 1};
    content.transform().anchorMax = {1, 1};
    // With the pivot at the top, a greater content height extends downwards and the first row
    // stays in place.
    content.transform().pivot = {0.5f, 1};
    content.transform().sizeDelta = {0, size.y};
    s.content = content;
    return {g, s, content};
}

}  // namespace platform
