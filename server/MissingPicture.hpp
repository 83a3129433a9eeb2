#pragma once
// The picture the server sends for a picture file it does not have: a fully
// transparent PNG exactly 8 pixels wide, the width by which the game tells a
// missing picture from a real one.

#include <string>

namespace server {

class MissingPicture {
public:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 8;

    // The PNG file bytes, built once.
    static const std::string& png();
};

}  // namespace server
