/*
 * Logs one fixed line and returns; checkSource throws the exception itself afterwards.
 */
#include "framework/TamvoksCollections.hpp"

#include "platform/engine/Log.hpp"

namespace framework::Tamvoks::detail {

void reportAbsentSource() {
    platform::Log::write("ArgumentNull でるぞ〜");
}

}  // namespace framework::Tamvoks::detail
