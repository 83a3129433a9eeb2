#pragma once
// A class without members.

namespace shell {

class ObjC {};

}  // namespace shell
