/*
 * Checks that n is a fraction, in a form that not-a-number also fails, before calling the value's
 * own midOf.
 */
#include "actionkit/Calculatable.hpp"

namespace actionkit {

GradatablePtr GradatableExt::midOf(const Gradatable& me, const GradatablePtr& o, double n) {
    if (!(n >= 0 && n <= 1))
        throw framework::InvalidOperationException("n の値は 0 - 1 でないといけません。");
    return me.midOf(o, n, 1 - n);
}

}  // namespace actionkit
