#include "actionkit/Renders.hpp"

namespace actionkit {

void Renders::prepare(framework::QodSystem&) {}

}  // namespace actionkit
