/*
 * Holds the shared root reference; a root whose object is already marked for destruction no longer
 * counts.
 */
#include "framework/Savables.hpp"

#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"

namespace framework {

platform::Ref<QodSystem> Savables::QOD;

bool Savables::prepared() {
    return QOD.alive() && !QOD->gameObject().destroyRequested();
}

}  // namespace framework
