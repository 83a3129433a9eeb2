#pragma once
// The result codes the server answers, six characters each.

namespace server::codes {

inline constexpr const char* kOk = "QZ0000";
// reserve_code_authenticate: the code is unknown (or given for a reserved id).
inline constexpr const char* kUnknownCode = "QZ0001";
// reserve_code_authenticate: someone else has used the code.
inline constexpr const char* kCodeUsed = "QZ0002";
// The id is bound to another access pass, the id is reserved, the
// administrator password is wrong, or load_extend_data was given another
// take-over password than the record's.
inline constexpr const char* kRefused = "QZ0009";
// userid_check: the id is taken; put_line_to_file: the line is already there;
// save_extend_data: the take-over code is already stored.
inline constexpr const char* kDuplicate = "QZ0010";
// A field is missing or malformed, or a path leaves the file area (HTTP 400).
inline constexpr const char* kBadRequest = "QZ0400";
// A well-formed request for something the user may not write (HTTP 403).
inline constexpr const char* kForbidden = "QZ0403";
// Nothing stored under the name asked for; for a write, no access pass is
// bound to the poster's id (or, for send_present, to the recipient's) yet.
inline constexpr const char* kNotFound = "QZ0404";
// The form is larger than the server takes (HTTP 413).
inline constexpr const char* kTooLarge = "QZ0413";
// A per-player limit is reached (waiting presents of the recipient,
// categories of the creator); nothing was stored. HTTP 200.
inline constexpr const char* kTooMany = "QZ0429";
// The server failed (HTTP 500); nothing was half written.
inline constexpr const char* kServerError = "QZ0500";

}  // namespace server::codes
