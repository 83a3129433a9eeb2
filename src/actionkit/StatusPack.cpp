/*
 * Builds, changes and saves a character's values per status kind, all held in one map. Changes to
 * a single kind go through put, which overwrites the entry or appends it, while the changes to a
 * whole pack touch just the kinds already there. The save text is written by ggetSaveString and
 * read back by the string_view constructor, which fills a separate map and moves it in at the end.
 * Status::ggetUnitString is defined here too, because it needs the full StatusPack, which
 * Status.hpp only declares.
 */
#include "actionkit/StatusPack.hpp"

#include <charconv>

#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

namespace actionkit {

namespace {
std::string_view trimmed(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::string StatusPack::numberText(double value) {
    char buf[64];
    // With no format or precision given, to_chars needs at most 24 characters for a double, so the
    // buffer cannot run out.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string Status::ggetUnitString(const StatusPack& pack) const {
    return nname().loc().value_or("") + " : " + StatusPack::numberText(pack.get(this));
}

StatusPack::StatusPack(StatusInitType initType) {
    if (initType == StatusInitType::BLANK10) {
        for (const Status* s : Status::primary10s()) put(s, 0);
    } else if (initType == StatusInitType::BLANK_ALL) {
        for (const Status* s : Status::values()) put(s, 0);
    }
}

StatusPack::StatusPack(const Status* status, double value) {
    put(status, value);
}

StatusPack::StatusPack(std::span<const StatusAndValue> savs) {
    // add reads an absent kind as 0, so HP 3 and then HP 4 make 7; put would keep just the 4.
    for (const StatusAndValue& sav : savs) add(sav.status, sav.value);
}

StatusPack::StatusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp) {
    put(&Status::HP, hp).put(&Status::MP, mp).put(&Status::PP, pp).put(&Status::KP, kp);
    put(&Status::EP, ep).put(&Status::DP, dp).put(&Status::EDP, edp).put(&Status::SP, sp);
}

StatusPack::StatusPack(std::string_view saveString) {
    // Read into a pack of its own first: a bad part leaves nothing behind.
    ValueMap read;
    std::string_view rest = saveString;
    while (true) {
        size_t semi = rest.find(';');
        // With no ';' left, semi is npos and substr takes the whole rest. An empty part, as after
        // a closing ';', has no colon and throws below.
        std::string_view part = trimmed(rest.substr(0, semi));
        size_t colon = part.find(':');
        if (colon == std::string_view::npos) throw framework::FormatException();
        std::string_view name = trimmed(part.substr(0, colon));
        std::string number(trimmed(part.substr(colon + 1)));
        const Status* status = Status::valueOf(name);
        if (!status || !framework::Tamvoks::isDouble(number)) throw framework::FormatException();
        // A repeated kind is overwritten: "HP:1;HP:2" reads as 2, where the constructor from pairs
        // would sum to 3.
        read.set(status, framework::Tamvoks::toDouble(number));
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    valueMap_ = std::move(read);
}

StatusPack::StatusPack(std::span<const Plus>) {}

StatusPack StatusPack::statusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp) {
    return StatusPack(hp, mp, pp, kp, ep, dp, edp, sp);
}
StatusPack StatusPack::pack(std::span<const StatusAndValue> savs) {
    return StatusPack(savs);
}
StatusPack StatusPack::statusPackA(std::span<const StatusAndValue> savs) {
    return StatusPack(savs);
}

StatusPack& StatusPack::put(const Status* status, double value) {
    valueMap_.set(status, value);
    return *this;
}

// The puts only overwrite kinds this pack already has, so its set of kinds and their order stay as
// they were.
StatusPack& StatusPack::copy(const StatusPack& o) {
    for (const Status* s : valueMap_.keys())
        if (o.valueMap_.containsKey(s)) put(s, o.get(s));
    return *this;
}
StatusPack& StatusPack::copy(const Status* status, const StatusPack& o) {
    return put(status, o.get(status));
}
StatusPack& StatusPack::add(const StatusPack& o) {
    for (const Status* s : Status::values())
        if (valueMap_.containsKey(s) && o.valueMap_.containsKey(s)) put(s, get(s) + o.get(s));
    return *this;
}
// Unlike the add of a whole pack, this creates the entry when the kind is absent: with 5 in o the
// pack gains 0 + 5.
StatusPack& StatusPack::add(const Status* status, const StatusPack& o) {
    return put(status, get(status) + o.get(status));
}
StatusPack& StatusPack::add(double addValue) {
    for (const Status* s : valueMap_.keys()) put(s, get(s) + addValue);
    return *this;
}
StatusPack& StatusPack::add(const Status* status, double addValue) {
    return put(status, get(status) + addValue);
}
StatusPack& StatusPack::mul(double rate) {
    for (const Status* s : valueMap_.keys()) put(s, get(s) * rate);
    return *this;
}
// An absent kind reads as 0 and, for a finite rate, becomes an entry at 0, which then shows in the
// save text.
StatusPack& StatusPack::mul(const Status* status, double rate) {
    return put(status, get(status) * rate);
}

std::string StatusPack::ggetSaveString() const {
    std::string out;
    for (const auto& [status, value] : valueMap_) {
        // True from the second entry on, as each entry adds at least its ':'. This keeps ';'
        // between entries only; the reading constructor rejects one at the end.
        if (!out.empty()) out += ';';
        out += status->name();
        out += ':';
        out += numberText(value);
    }
    return out;
}

}  // namespace actionkit
