#pragma once
// A genre of categories, read from a genre line: Japanese name, English name
// (which begins with a two-digit order number and sorts the genres), version.

#include <memory>
#include <string>

namespace catalogue {

class AppStageGenre {
public:
    AppStageGenre(std::string genreNameJpn, std::string genreNameEng, int version);
    // Reads "ja,en,version"; more fields are ignored, a version that is not a
    // number reads as 0. Fewer than three fields throws IndexOutOfRangeException.
    explicit AppStageGenre(const std::string& line);
    virtual ~AppStageGenre() = default;

    std::string genreNameJpn;
    std::string genreNameEng;
    int version = 0;

    // The genre of every category whose genre text names no loaded genre.
    static const std::shared_ptr<AppStageGenre>& otherGenre();
};

}  // namespace catalogue
