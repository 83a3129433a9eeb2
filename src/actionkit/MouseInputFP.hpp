#pragma once
// A mouse input service: the screen manager it serves, whether the primary
// button is held and the pointer's position. Nothing in this edition
// provides one.

#include "actionkit/Dim3.hpp"

namespace actionkit {

class ScrManagerFP;

class MouseInputFP {
public:
    virtual ~MouseInputFP() = default;

    virtual ScrManagerFP* sm() const = 0;
    virtual void setSm(ScrManagerFP* sm) = 0;
    virtual bool isClicked() const = 0;
    virtual void setIsClicked(bool clicked) = 0;
    virtual Dim3 pos() const = 0;
    virtual void setPos(const Dim3& pos) = 0;

    virtual void mouseCreate() = 0;
    virtual bool mousePrepared() = 0;
    virtual bool displayPrepared() = 0;
};

}  // namespace actionkit
