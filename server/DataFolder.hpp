#pragma once
// The layout of the server's data folder:
//   server.sqlite3         the server's state (identities, records, presents,
//                          take-over records, rankings, reserve-code uses)
//   files/                 the public file area that get_file and the other
//                          file endpoints read (see FileArea)
//   category_master.txt    the category master, one category line per line;
//                          read once at start, so a running server does not
//                          see edits made to it by hand
//   remote_properties.txt  the remote-property lines "KEY==>value"
//   reserve_codes.txt      the reserve codes, one per line
//   admin_password.txt     the administrator password (first line)
//   except_users.txt       user ids left out of the rankings, one per line
//   news.csv               the news lines
// Only the database, the file area and the category master are written by
// the server; the other files are the operator's settings.

#include <filesystem>

namespace server {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path database() const { return dir_ / "server.sqlite3"; }
    std::filesystem::path files() const { return dir_ / "files"; }
    std::filesystem::path categoryMaster() const { return dir_ / "category_master.txt"; }
    std::filesystem::path remoteProperties() const { return dir_ / "remote_properties.txt"; }
    std::filesystem::path reserveCodes() const { return dir_ / "reserve_codes.txt"; }
    std::filesystem::path adminPassword() const { return dir_ / "admin_password.txt"; }
    std::filesystem::path exceptUsers() const { return dir_ / "except_users.txt"; }
    std::filesystem::path news() const { return dir_ / "news.csv"; }

private:
    std::filesystem::path dir_;
};

}  // namespace server
