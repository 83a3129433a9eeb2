#pragma once
// A character's values per status kind. An absent kind reads as 0; entries
// keep the order their kinds were first put. Every operation that changes the
// pack returns the pack, so calls chain. The one-line save text reads
// "HP:120.5;SP:4".

#include <span>
#include <string>
#include <string_view>

#include "actionkit/Status.hpp"
#include "framework/Map.hpp"

namespace actionkit {

class Plus;

class StatusPack {
public:
    enum class StatusInitType { BLANK10 = 0, BLANK_ALL = 1 };

    struct StatusAndValue {
        StatusAndValue(const Status* status, double value) : status(status), value(value) {}
        const Status* status;
        double value;
    };
    [[nodiscard]] static StatusAndValue sav(const Status* status, double value) { return {status, value}; }

    using ValueMap = framework::Map<const Status*, double>;

    // The pack's kinds as they stand: later puts show in it.
    class KeySet {
    public:
        class const_iterator {
        public:
            using difference_type = std::ptrdiff_t;
            using value_type = const Status*;
            const_iterator() = default;
            explicit const_iterator(ValueMap::const_iterator it) : it_(it) {}
            const Status* operator*() const { return it_->first; }
            const_iterator& operator++() {
                ++it_;
                return *this;
            }
            const_iterator operator++(int) {
                auto c = *this;
                ++it_;
                return c;
            }
            bool operator==(const const_iterator&) const = default;

        private:
            ValueMap::const_iterator it_;
        };
        explicit KeySet(const ValueMap& map) : map_(&map) {}
        [[nodiscard]] const_iterator begin() const { return const_iterator(map_->begin()); }
        [[nodiscard]] const_iterator end() const { return const_iterator(map_->end()); }
        [[nodiscard]] size_t size() const { return map_->size(); }
        [[nodiscard]] bool contains(const Status* s) const { return map_->containsKey(s); }

    private:
        const ValueMap* map_;
    };

    // Both types give the eight kinds at 0 in declaration order; any other
    // number leaves the pack empty.
    explicit StatusPack(StatusInitType initType);
    StatusPack(const Status* status, double value);
    // Each pair adds its value to its kind: repeated kinds are summed.
    explicit StatusPack(std::span<const StatusAndValue> savs);
    StatusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp, int sp);
    // Reads a save text; throws framework::FormatException for an empty text
    // or a part that names no kind, has no ":" or has no number after it.
    explicit StatusPack(std::string_view saveString);
    // Bonus points make no values: an empty pack.
    explicit StatusPack(std::span<const Plus> pluses);

    [[nodiscard]] static StatusPack statusPack(int hp, int mp, int pp, int kp, int ep, int dp, int edp,
                                               int sp);
    [[nodiscard]] static StatusPack pack(std::span<const StatusAndValue> savs);
    [[nodiscard]] static StatusPack statusPackA(std::span<const StatusAndValue> savs);

    // 0 for an absent kind, which reading does not add.
    [[nodiscard]] double get(const Status* status) const { return valueMap_.get(status); }
    double operator[](const Status* status) const { return get(status); }
    StatusPack& put(const Status* status, double value);

    // Each kind this pack has that o has too takes o's value.
    StatusPack& copy(const StatusPack& o);
    // This pack's kind takes o's value of it (0 when o lacks it).
    StatusPack& copy(const Status* status, const StatusPack& o);
    // Adds o's value to each kind both packs have.
    StatusPack& add(const StatusPack& o);
    StatusPack& add(const Status* status, const StatusPack& o);
    // Adds to every entry.
    StatusPack& add(double addValue);
    StatusPack& add(const Status* status, double addValue);
    StatusPack& mul(double rate);
    StatusPack& mul(const Status* status, double rate);

    [[nodiscard]] KeySet keySet() const { return KeySet(valueMap_); }
    [[nodiscard]] const ValueMap& valueMap() const { return valueMap_; }

    // Kind name, ":" and value per entry in the pack's order, joined by ";".
    // Each value is the shortest text that reads back to the same number.
    [[nodiscard]] std::string ggetSaveString() const;

    // The shortest text that reads back to the same number, locale-free.
    [[nodiscard]] static std::string numberText(double value);

private:
    StatusPack() = default;
    ValueMap valueMap_;
};

}  // namespace actionkit
