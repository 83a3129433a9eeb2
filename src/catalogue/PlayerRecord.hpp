#pragma once
// What the stage model reads of a player's record: the cleared stages, the
// favourite categories, the points of a stage and the player's id. The user
// record, in the layer above, is one.

#include <memory>
#include <string>
#include <vector>

namespace catalogue {

class AppStage;

class PlayerRecord {
public:
    // The ids of the stages the player has cleared.
    virtual const std::vector<std::string>& clearedStageIds() const = 0;
    // The keys of the favourite categories; null when the record keeps none.
    virtual const std::vector<std::string>* favorKeys() const = 0;
    virtual const std::string& userId() const = 0;
    // The player's points for the stage under the edition's rule.
    virtual float pointOf(const std::shared_ptr<AppStage>& stage) const = 0;

protected:
    ~PlayerRecord() = default;
};

}  // namespace catalogue
