#pragma once
// A row of the friend lists: a user's name, rank and comment, and a last line
// with either the last login or the friend points a visit earns. Users who
// are not friends get a light red frame.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"

namespace platform {
class Scene;
}
namespace userdata {
class Friend;
}

namespace shell {

class VelmoraPage;

class FriendDetailPrefab : public platform::Component {
public:
    enum class FriendDetailTextType {
        // The last line shows the last login.
        LAST_LOGIN = 0,
        // The last line shows the friend points to earn.
        FRIEND_POINT = 1,
    };

    // Size of the row template.
    static constexpr platform::Vec2 kSize{760, 104};

    platform::Ref<platform::Label> comment;
    platform::Ref<platform::Label> friendName;
    platform::Ref<platform::Label> lastLogin;
    platform::Ref<platform::Label> rank;
    // An object with an image, tinted by the friendship.
    platform::Ref<platform::GameObject> frame;
    // The friend shown (`friend` is a keyword).
    std::shared_ptr<userdata::Friend> friend_;

    // Shows the user; a null friend binds nothing and the row keeps what it
    // showed. The earned friend points are looked up in the page's user.
    void bindFriend(VelmoraPage* page, std::shared_ptr<userdata::Friend> friendData,
                    FriendDetailTextType type);

    // Builds the row template under parent: anchored at the parent's top-left
    // corner, placed by its centre.
    static FriendDetailPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);

protected:
    void visitRefs(platform::RefVisitor& v) override {
        v(comment);
        v(friendName);
        v(lastLogin);
        v(rank);
        v(frame);
    }
};

}  // namespace shell
