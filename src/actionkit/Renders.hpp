#pragma once
// The sprite renderer's shared materials.

namespace framework {
class QodSystem;
}

namespace actionkit {

class Renders {
public:
    // Copies the system root's materials into the renderer's shared fields.
    static void prepare(framework::QodSystem& system);
};

// A source of the current scene's image sheets; nothing implements it in this edition.
class AppData {
public:
    virtual ~AppData() = default;
};

}  // namespace actionkit
