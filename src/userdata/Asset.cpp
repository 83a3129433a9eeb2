#include "userdata/Asset.hpp"

#include <algorithm>
#include <limits>

namespace userdata {

namespace {
// Sums that stay inside 32 bits instead of wrapping.
int saturatedAdd(int a, int b) {
    long long s = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void Asset::useElement(int n) {
    for (int i = 0; i < n; ++i) {
        if (feeElement >= 1)
            --feeElement;
        else if (freeElement >= 1)
            --freeElement;
        else
            break;  // nothing left to spend
    }
}

void Asset::useFriendPoint(int n) {
    friendPoint = std::max(saturatedAdd(friendPoint, -n), 0);
}

void Asset::addMoney(int n) {
    money = std::max(saturatedAdd(money, n), 0);
}

void Asset::merge(const Asset& o) {
    feeElement = saturatedAdd(feeElement, o.feeElement);
    freeElement = saturatedAdd(freeElement, o.freeElement);
    friendPoint = saturatedAdd(friendPoint, o.friendPoint);
    money = saturatedAdd(money, o.money);
}

}  // namespace userdata
