#pragma once
// The kinds of packaged file an asset library loads, by file extension.

#include <string>

namespace framework {

enum class ExtenType { TXT, PNG, JPG, WAV, MP3 };

class ExtenTypes {
public:
    // The extension without the dot ("txt", "png", ...); "" for a value outside the enum.
    static std::string name(ExtenType type) {
        switch (type) {
            case ExtenType::TXT:
                return "txt";
            case ExtenType::PNG:
                return "png";
            case ExtenType::JPG:
                return "jpg";
            case ExtenType::WAV:
                return "wav";
            case ExtenType::MP3:
                return "mp3";
        }
        return "";
    }
};

}  // namespace framework
