#pragma once
// The official word category the game ships with, written into a data folder
// that does not hold it yet, so a new server serves a playable catalogue.

#include "DataFolder.hpp"

namespace server {

class OfficialCatalogue {
public:
    // Writes each missing piece (the genre list, the category's master line,
    // its stages and words); what is there already is left as it is.
    static void seed(const DataFolder& folder);
};

}  // namespace server
