/*
 * Loads a picture with its optional section and sequence side files and cuts it into one sprite
 * per section. imageIO is the way in: it searches the reader's cache by path, and on a miss runs
 * load() on a new sheet and adds it to the cache. The load steps run in a fixed order as
 * coroutines, each using what the earlier ones left in the members. Bad lines and failed sprites
 * are logged and skipped, so a sheet can end up with fewer sprites than sections, or with none.
 */
#include "actionkit/QodImageFP.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "actionkit/Scr.hpp"
#include "actionkit/ScrAnimationUnit.hpp"
#include "framework/InOutManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"

namespace actionkit {

using framework::InOutManagerFP;
using framework::LoadType;
using framework::LoadTypeExt;
using framework::OptText;
using framework::TextMap;
using platform::Log;
using platform::Task;

namespace {
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // Stepping over the inserted text keeps it from being searched again. The searched text must
    // not be empty, as it would match at every position and the loop would not end.
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

QodImageFP::QodImageFP(InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode)
    : io(io), middleCenteredMode(middleCenteredMode), pathFromAsset(std::move(pathFromAsset)) {}

std::string QodImageFP::sectionFileOf(const std::string& p) {
    // "a/b.png" gives "a/b_sec.txt". Every occurrence is replaced, not just one at the end, and a
    // path with neither suffix comes back unchanged.
    return replaceAll(replaceAll(p, ".png", "_sec.txt"), ".jpg", "_sec.txt");
}

std::string QodImageFP::sequenceFileOf(const std::string& p) {
    return replaceAll(replaceAll(p, ".png", "_seq.txt"), ".jpg", "_seq.txt");
}

Task QodImageFP::load(double secRate) {
    // The order matters: without a sequence file the sequence is built from the section keys, and
    // the sprites need both the texture and the sections.
    co_await readTexture();
    co_await readSections(secRate);
    co_await readSequence();
    createSprites();
}

Task QodImageFP::readTexture() {
    filename = LoadTypeExt::ASSETS_ROOT + pathFromAsset;
    Log::write("loadingImage: " + filename);
    auto* store = io ? io->scene().service<platform::AssetStore>() : nullptr;
    const bool shared = launchMode == "one_texture";
    // Held jointly with the callback, so a texture that arrives after the wait has run out still
    // has a valid place to go.
    auto arrived = std::make_shared<std::shared_ptr<platform::Texture>>();
    if (!shared || !firstLoaded) {
        // Set before the request, so sheets that start while the first one is still waiting do not
        // ask again; they only watch testTexture.
        if (shared) firstLoaded = true;
        if (store)
            store->requestTexture(filename, [arrived, shared](std::shared_ptr<platform::Texture> t) {
                if (!t) return;  // nothing under that path: the wait below runs out
                if (shared)
                    testTexture = t;
                else
                    *arrived = t;
            });
    }
    // The wait is bounded, so a picture that never loads cannot hold the sheet forever.
    for (int check = 0; check < kTextureChecks; ++check) {
        co_await platform::nextFrame();
        if (shared ? static_cast<bool>(testTexture) : static_cast<bool>(*arrived)) {
            texture = shared ? testTexture : *arrived;
            co_return;
        }
    }
    // The texture stays null here and load() goes on: sections and sequence are still read, but
    // createSprites() makes nothing.
    Log::write("タイムアウト: " + filename);
}

Task QodImageFP::readSections(double secRate) {
    const std::string secFile = sectionFileOf(pathFromAsset);
    if (io && io->existsInAssets(secFile)) {
        TextMap lines;
        co_await io->makeMap(LoadType::ASSETS, secFile, [&](TextMap m) { lines = std::move(m); });
        auto sections = std::make_shared<SectionMap>();
        for (auto& [key, line] : lines) {
            // Caught per line, so one malformed section does not cost the sheet its other
            // sections.
            try {
                sections->set(key, SectionProp(line, secRate));
            } catch (const std::exception& e) {
                Log::write("skipped the section \"" + key + "\" of " + secFile + ": " + e.what());
            }
        }
        sepaPropMap = sections;
        co_await io->extractMapFirstKey(LoadType::ASSETS, secFile,
                                        [&](std::string k) { mainSecKey = std::move(k); });
    }
    // Reached without a section file and also when every line of one was skipped. mainSecKey is
    // then overwritten, since the first key of the file may name a section that was not kept.
    if (!sepaPropMap || sepaPropMap->empty()) {
        if (!sepaPropMap) sepaPropMap = std::make_shared<SectionMap>();
        SectionProp main(0, 0, 0, 0, 0, 0, 0, 0);
        main.setScrCenteredLT(*this);
        if (middleCenteredMode) main.setScrCenteredMid(*this);
        sepaPropMap->set("main", main);
        mainSecKey = "main";
    }
}

Task QodImageFP::readSequence() {
    const std::string seqFile = sequenceFileOf(pathFromAsset);
    std::vector<ScrAnimationUnit> units;
    if (io && io->existsInAssets(seqFile)) {
        std::vector<std::string> lines;
        co_await io->readData(LoadType::ASSETS, seqFile,
                              [&](std::vector<std::string> l) { lines = std::move(l); });
        for (const auto& line : lines) {
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;  // blank, e.g. after the last break
            try {
                units.emplace_back(line);
            } catch (const std::exception& e) {
                Log::write("skipped the animation line \"" + line + "\" of " + seqFile + ": " + e.what());
            }
        }
    } else {
        // Sorted so that the order does not depend on the map. The comparison is by character, so
        // "10" comes before "2". A sequence file that exists but yields no units does not lead
        // here; the sequence is then empty.
        std::vector<std::string> keys = sepaPropMap->keys();
        std::sort(keys.begin(), keys.end());
        for (const auto& k : keys) units.push_back(ScrAnimationUnit::unit(k, 4));
    }
    sequence = ScrAnimationSequence(units);
}

Task QodImageFP::imageIO(InOutManagerFP& io, std::function<void(std::shared_ptr<QodImageFP>)> callback,
                         std::string filePath, std::shared_ptr<SectionMap> searchSec, bool middleCentered,
                         double secRate) {
    auto list = io.loadedImageMap.get(filePath);
    if (!list || list->empty()) {
        list = std::make_shared<std::vector<std::shared_ptr<QodImageFP>>>();
        io.loadedImageMap.set(filePath, list);
    } else if (!searchSec) {
        // Without wanted sections the first cached sheet will do, whatever its sections.
        // middleCentered and secRate have no effect on a cache hit.
        if (callback) callback(list->front());
        co_return;
    } else {
        for (auto& image : *list)
            if (image->sepaPropMap && image->sepaPropMap->matches(*searchSec)) {
                if (callback) callback(image);
                co_return;
            }
    }
    auto image = std::make_shared<QodImageFP>(&io, filePath, middleCentered);
    co_await image->load(secRate);
    // Must follow load(), which fills sepaPropMap itself and would otherwise overwrite the wanted
    // sections. The sprites are built a second time from the new map.
    if (searchSec) image->resetSection(searchSec);
    list->push_back(image);
    if (callback) callback(image);
}

void QodImageFP::resetSection(std::shared_ptr<SectionMap> sectionProps) {
    // The map is shared with the caller, not copied. mainSecKey and sequence keep what load() gave
    // them.
    sepaPropMap = std::move(sectionProps);
    createSprites();
}

void QodImageFP::createSprites() {
    sprites.clear();  // the old sprites go with their last holder
    // Leaves the sprite map empty, so a sheet whose texture timed out has no sprites from an
    // earlier state either.
    if (!texture || !sepaPropMap) return;
    for (auto& [key, section] : *sepaPropMap) {
        try {
            sprites.set(key, section.createSprite(texture));
        } catch (const std::exception& e) {
            Log::write("no sprite for the section \"" + key + "\" of " + pathFromAsset + ": " + e.what());
        }
    }
}

OptText QodImageFP::decideSectionKey(int frame) const {
    return sequence.decideSecKey(frame);
}

std::shared_ptr<SpriteWithOption> QodImageFP::defaultSpriteWithOption() const {
    return sprites.get(mainSecKey);
}

std::shared_ptr<platform::Sprite> QodImageFP::defaultSprite() const {
    auto s = defaultSpriteWithOption();
    return s ? s->sprite : nullptr;
}

std::vector<uint8_t> QodImageFP::ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // The empty second iterator marks the end of the stream; binary mode keeps the bytes from
    // being translated.
    return {std::istreambuf_iterator<char>(in), {}};
}

// scr is built from the member name, not from n, which has been moved from by then; this relies on
// name being declared before scr.
Graphic::Graphic(std::string n) : name(std::move(n)), scr(std::make_shared<Scr>(name, false, 1.0)) {}

Task Graphic::load(InOutManagerFP& io) {
    co_await io.startTask(scr->load(io, nullptr));
}

}  // namespace actionkit
