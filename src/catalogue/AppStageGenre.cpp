/*
 * Builds genres from ready values or from one comma-separated line, and holds the single shared
 * fallback genre.
 */
#include "catalogue/AppStageGenre.hpp"

#include "framework/Exceptions.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;

AppStageGenre::AppStageGenre(std::string genreNameJpn, std::string genreNameEng, int version)
    : genreNameJpn(std::move(genreNameJpn)), genreNameEng(std::move(genreNameEng)), version(version) {}

AppStageGenre::AppStageGenre(const std::string& line) {
    const auto fields = T::split(line, ",");
    // Checked before indexing, as "a,b" gives two fields and fields[2] would not exist.
    if (fields.size() < 3) throw framework::IndexOutOfRangeException();
    genreNameJpn = fields[0];
    genreNameEng = fields[1];
    version = T::toInt(fields[2]);
}

const std::shared_ptr<AppStageGenre>& AppStageGenre::otherGenre() {
    // Made on the first call; later calls return the same object, so a change to it reaches every
    // holder.
    static const auto other = std::make_shared<AppStageGenre>("その他", "99_Other", 1);
    return other;
}

}  // namespace catalogue
