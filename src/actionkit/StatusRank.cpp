#include "actionkit/StatusRank.hpp"

#include "actionkit/Status.hpp"
#include "framework/Exceptions.hpp"

namespace actionkit {

namespace {
// Walks the ranks in order; a rank whose threshold is at most the value and
// not below the best so far wins.
template <class R, class V>
const R* rankOf(V value) {
    const R* found = nullptr;
    V best = -999;
    for (const R* r : R::values()) {
        if (r->threshold <= value && r->threshold >= best) {
            found = r;
            best = r->threshold;
        }
    }
    return found;
}
}  // namespace

const StatusRank* StatusRank::rank(float value) {
    const StatusRank* r = rankOf<StatusRank>(value);
    return r ? r : &F;
}

const StatusRank* StatusRank::resolveStatus(const Status* status, double value) {
    if (!status) throw framework::ArgumentNullException("status");
    return rank(static_cast<float>(status->scale * value));
}

const CourseRank* CourseRank::rank(int value) {
    return rankOf<CourseRank>(value);
}

}  // namespace actionkit
