#pragma once
// A present: a short line one user posts to the server for another, which
// the other's client fetches and applies to its own record. The four kinds
// carry friend points, a friend application, an acceptance and a removal.

#include <memory>
#include <string>

namespace framework {
class QodSystem;
}

namespace userdata {

class User;

class PresentUnit {
public:
    // The user the present comes from.
    std::string fromUserId;

    explicit PresentUnit(std::string fromUserId) : fromUserId(std::move(fromUserId)) {}
    virtual ~PresentUnit() = default;
    virtual void affectTo(framework::QodSystem* qod, User& user) = 0;
    // The line sent for this present.
    virtual std::string toRequestLine() const = 0;
};

class FriendPoint : public PresentUnit {
public:
    int point;
    FriendPoint(int point, std::string fromUserId) : PresentUnit(std::move(fromUserId)), point(point) {}
    // The points go to the wallet, unbounded.
    void affectTo(framework::QodSystem* qod, User& user) override;
    std::string toRequestLine() const override { return "fp:" + std::to_string(point); }
};

class FriendApply : public PresentUnit {
public:
    std::string applyUserId;
    explicit FriendApply(std::string fromUserId)
        : PresentUnit(fromUserId), applyUserId(std::move(fromUserId)) {}
    // A new applicant, unless already a friend or an applicant.
    void affectTo(framework::QodSystem* qod, User& user) override;
    std::string toRequestLine() const override { return "fa:" + applyUserId; }
};

class FriendAccept : public PresentUnit {
public:
    std::string acceptedUserId;
    explicit FriendAccept(std::string fromUserId)
        : PresentUnit(fromUserId), acceptedUserId(std::move(fromUserId)) {}
    // A new friend, unless already one; the applicants stay as they are.
    void affectTo(framework::QodSystem* qod, User& user) override;
    std::string toRequestLine() const override { return "fok:" + acceptedUserId; }
};

class FriendRemoveApply : public PresentUnit {
public:
    std::string removedUserId;
    explicit FriendRemoveApply(std::string fromUserId)
        : PresentUnit(fromUserId), removedUserId(std::move(fromUserId)) {}
    // The friend leaves the friend list.
    void affectTo(framework::QodSystem* qod, User& user) override;
    std::string toRequestLine() const override { return "frmv:" + removedUserId; }
};

}  // namespace userdata
