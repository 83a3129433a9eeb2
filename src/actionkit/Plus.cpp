/*
 * Pairs a status kind with a count of points, sums counts of one kind, and hands them on as a
 * value through plusToValue or as the plain number.
 */
#include "actionkit/Plus.hpp"

#include "actionkit/Int32.hpp"
#include "framework/Exceptions.hpp"

namespace actionkit {

Plus::Plus(const Status* status, int num) : status(status), num(num) {
    if (!status) throw framework::ArgumentNullException("status");
}

Plus& Plus::add(const Plus& o) {
    // Kinds are compared by address, not by content.
    if (o.status != status)
        throw framework::InvalidOperationException(
            "加算させたい Plus 値の status が違います ${status} <- ${o.status}");
    num = int32::add(num, o.num);
    return *this;
}

StatusPack::StatusAndValue Plus::toSav() const {
    return {status, status->plusToValue(num)};
}

StatusPack::StatusAndValue Plus::toStatusAndPlusNum() const {
    return {status, static_cast<double>(num)};
}

}  // namespace actionkit
