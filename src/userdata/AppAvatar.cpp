/*
 * Decides which avatars a user may choose and builds the roster of them. avatarLoad fetches the
 * master lines, lists the built-in values first and appends an avatar for each line that toAvatar
 * can read; pred weighs an avatar's rule against the user's points. A line that cannot be read is
 * logged and dropped, and the remaining lines still load.
 */
#include "userdata/AppAvatar.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace userdata {

namespace {

// A line avatar keeps its own texts; the views of the base point into them.
class LineAvatar : public AppAvatar {
public:
    // The views are taken from the members, since the parameters have been moved from. A copy of
    // the object would keep views into the original's strings.
    LineAvatar(std::string name, std::string pred, std::string image)
        : ownName_(std::move(name)), ownPred_(std::move(pred)), ownImage_(std::move(image)) {
        nameJpn = ownName_;
        predText = ownPred_;
        remoteImageName = ownImage_;
        rule = Rule::Line;
    }

private:
    std::string ownName_, ownPred_, ownImage_;
};

}  // namespace

std::vector<std::shared_ptr<const AppAvatar>> AppAvatar::avatars;

bool AppAvatar::pred(const User& user) const {
    switch (rule) {
        case Rule::Always:
            return true;
        case Rule::Points:
            return user.pointSum() >= points;
        case Rule::DownloadPoints:
            return user.downloadPointSum() >= downloadPoints;
        case Rule::Line:
            // All three sums must exceed their thresholds: with points at 100, a sum of 100 fails
            // and 101 passes, whereas Rule::Points accepts 100.
            return user.pointSum() > points && user.answerPointSum() > answerPoints &&
                   user.downloadPointSum() > downloadPoints;
        case Rule::Never:
            break;
    }
    return false;
}

framework::Lstring AppAvatar::predTextLocalized() const {
    // A line avatar's condition is the server's one text, shown in both languages.
    const std::string_view en = predTextEng.empty() ? predText : predTextEng;
    return framework::Lstring(std::string(predText), std::string(en));
}

std::shared_ptr<platform::Sprite> AppAvatar::imageSprite(const framework::QodSystem* QOD) const {
    const framework::SpriteLib* lib = QOD ? QOD->spriteLib.get() : nullptr;
    if (!lib || !spriteFunc) return nullptr;
    // spriteFunc is a pointer to member, so this reads the library field chosen by the avatar.
    return lib->*spriteFunc;
}

std::shared_ptr<AppAvatar> AppAvatar::ofLine(std::string nameJpn, std::string predText, int points,
                                             int answerPoints, int downloadPoints,
                                             std::string remoteImageName) {
    auto a =
        std::make_shared<LineAvatar>(std::move(nameJpn), std::move(predText), std::move(remoteImageName));
    a->points = points;
    a->answerPoints = answerPoints;
    a->downloadPoints = downloadPoints;
    return a;
}

platform::Task AppAvatar::avatarLoad(framework::QodSystem* QOD) {
    SaveManager::Lines lines;
    // Without a system root or save manager the lines stay empty and the roster holds just the
    // built-in values.
    if (SaveManager* server = QOD ? QOD->saveManager.get() : nullptr) {
        // The callback writes to a local by reference; it stays valid because the coroutine frame
        // lives across the await.
        platform::Task fetch = server->getRemoteText([&lines](SaveManager::Lines l) { lines = std::move(l); },
                                                     "avatar/master.txt");
        co_await fetch;
    }
    // Blank lines go first, or toAvatar would log an error for each.
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    // Cleared only after the fetch, so the old roster remains available while waiting, and a
    // repeated load does not append to it. No await follows.
    avatars.clear();
    for (const AppAvatar* v : values())
        // The values live for the whole run: the pointer owns nothing.
        avatars.emplace_back(std::shared_ptr<const AppAvatar>(), v);
    for (const std::string& line : lines) {
        std::shared_ptr<const AppAvatar> a = Tamvoks::toAvatar(line);
        if (!a) continue;
        const bool held = std::any_of(avatars.begin(), avatars.end(),
                                      [&](const auto& held) { return held.get() == a.get(); });
        if (!held) avatars.push_back(std::move(a));
    }
}

}  // namespace userdata

namespace userdata::Tamvoks {

std::shared_ptr<AppAvatar> toAvatar(const std::string& line) {
    namespace T = framework::Tamvoks;
    try {
        const std::vector<std::string> f = T::split(line, ",");
        // The size check guards the indexing up to f[5]; its exception takes the same logging path
        // as any other parsing failure.
        if (f.size() < 6) throw std::invalid_argument("avatar line of fewer than six fields");
        // For "A,cond,100,20,5,pic" the thresholds are 100 total, 20 answer and 5 download points.
        return AppAvatar::ofLine(f[0], f[1], T::toInt(f[2]), T::toInt(f[3]), T::toInt(f[4]), f[5]);
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
    } catch (...) {
        platform::Log::error("avatar not made");
    }
    platform::Log::error(line);
    return nullptr;
}

}  // namespace userdata::Tamvoks
