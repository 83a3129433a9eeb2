#pragma once

namespace framework {

// An empty generic class; nothing uses it.
template <class T>
class Class {};

}  // namespace framework
