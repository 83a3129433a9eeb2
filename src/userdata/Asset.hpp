#pragma once
// The wallet.

#include "framework/Json.hpp"

namespace userdata {

class Asset : public framework::JsonRecord {
public:
    int badgeLotTicket = 0;
    int feeElement = 0;
    int freeElement = 0;
    int friendPoint = 0;
    int money = 0;
    int friendWinPoint = 0;
    int personLotTicket = 0;
    int skillLotTicket = 0;

    Asset() = default;
    Asset(int money, int freeElement, int feeElement, int friendPoint)
        : feeElement(feeElement), freeElement(freeElement), friendPoint(friendPoint), money(money) {}
    static Asset asset(int money, int freeElement, int feeElement, int friendPoint) {
        return Asset(money, freeElement, feeElement, friendPoint);
    }

    int element() const { return feeElement + freeElement; }
    // Spends n elements, paid ones first; never below 0.
    void useElement(int n);
    void useFriendPoint(int n);
    void addMoney(int n);
    void merge(const Asset& other);

    void fields(framework::JsonIO& io) override {
        io("badgeLotTicket", badgeLotTicket);
        io("feeElement", feeElement);
        io("freeElement", freeElement);
        io("friendPoint", friendPoint);
        io("money", money);
        io("friendWinPoint", friendWinPoint);
        io("personLotTicket", personLotTicket);
        io("skillLotTicket", skillLotTicket);
    }
};

}  // namespace userdata
