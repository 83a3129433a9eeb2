#pragma once
// Experience and rank.

#include "framework/Json.hpp"

namespace userdata {

class UserGrowth : public framework::JsonRecord {
public:
    double exp = 0;
    int rank = 0;

    UserGrowth() = default;
    // exp and the rank of that experience.
    explicit UserGrowth(int exp);
    static UserGrowth growth(int exp) { return UserGrowth(exp); }

    // 10 x (rank + 10)^2.
    static double expOfRank(int rank);
    double expOfRank() const { return expOfRank(rank); }
    double expOfNextRank() const { return expOfRank(rank + 1); }
    // The number of ranks 1, 2, 3 ... in a row whose experience exp reaches.
    int rankOfExp() const;
    bool rankUpOk() const { return exp >= expOfNextRank(); }
    // exp grows, capped at kExpMax; the rank stays.
    void expAdd(double value);
    void rankAdd(int value) { rank += value; }
    void merge(const UserGrowth& other);

    static constexpr double kExpMax = 1235753192.0;

    void fields(framework::JsonIO& io) override {
        io("exp", exp);
        io("rank", rank);
    }
};

// The level-based growth of the action toolkit; nothing uses it.
class Growth {
public:
    double exp;
    int level;
    Growth(double exp, int level) : exp(exp), level(level) {}
    virtual ~Growth() = default;
    virtual void expAdd(double value) = 0;
    virtual double expOfLevel(int level) const = 0;
    virtual int levelOfExp(double exp) const;
    void levelAdd(int value) { level += value; }
    double expOfLevel() const { return expOfLevel(level); }
    bool levelUpOk() const { return level < 100 && exp >= expOfLevel(level + 1); }
};

}  // namespace userdata
