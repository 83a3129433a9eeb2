/*
 * Shares by writing the message and link to share.txt in the image's directory, replacing an
 * earlier one, and copying the message alone to the clipboard if there is one. A reported write
 * failure leaves last_ and the clipboard untouched.
 */
#include "platform/services/SocialShare.hpp"

#include <fstream>

#include "platform/engine/Log.hpp"
#include "platform/services/Clipboard.hpp"

namespace platform {

void DesktopShare::share(const std::string& message, const std::string& link,
                         const std::filesystem::path& image) {
    const std::filesystem::path file = image.parent_path() / "share.txt";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << message << "\n" << link << "\n";
    if (!out) {
        Log::error("the share could not be written: " + file.string());
        return;
    }
    last_ = file;
    if (clipboard_) clipboard_->setText(message);
}

}  // namespace platform
