#pragma once
// Marks a label whose text is data shown as stored (player, category and
// genre names, keys, words), not an interface text: it is the same in
// either language.

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace platform {

class DataText : public Component {};

inline Label& markAsData(Label& label) {
    if (!label.gameObject().getComponent<DataText>()) label.gameObject().addComponent<DataText>();
    return label;
}
inline bool isData(const Label& label) {
    return label.gameObject().getComponent<DataText>() != nullptr;
}

}  // namespace platform
