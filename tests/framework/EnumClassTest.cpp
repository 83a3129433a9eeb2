// Enum classes: the declared values, their names and ordinals, instances made
// at run time, the guard against asking during construction, and use from
// other translation units' static initialisation.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/EarlyEnumUse.hpp"
#include "framework/EnumClassRules.hpp"
#include "framework/Exceptions.hpp"
#include "framework/LaunchType.hpp"
#include "framework/Locale.hpp"
#include "framework/OsType.hpp"
#include "framework/SoundLibraries.hpp"
#include "framework/VelmoraEnum.hpp"

using framework::Locale;

namespace fwtest {

// Declared values plus instances read from text lines at run time.
class Pose : public framework::VelmoraEnum<Pose> {
public:
    static const Pose STAND, SIT;
    VELMORA_VALUES(Pose, &STAND, &SIT)

    std::string_view label;

    // A pose described by a line of text: an instance, not a value.
    explicit Pose(std::string_view line) : label(line) {}

private:
    friend framework::VelmoraEnum<Pose>;
    constexpr Pose(std::string_view name, std::string_view label) : VelmoraEnum(name), label(label) {}
};
VELMORA_VALUE(Pose, STAND, "stand");
VELMORA_VALUE(Pose, SIT, "sit");

// What a lazily built value's constructor asks its own class for.
enum class Ask { Name, Values, Ordinal, ToString };

// A class whose single value is built on first use, inside declared(), and
// whose constructor asks for A while `asking` is set.
template <Ask A>
class Probe : public framework::VelmoraEnum<Probe<A>> {
public:
    static inline bool asking = true;
    static std::span<const Probe* const> declared() {
        static const Probe first("FIRST");
        static const Probe* const list[] = {&first};
        return list;
    }

private:
    friend framework::VelmoraEnum<Probe>;
    explicit Probe(std::string_view name) : framework::VelmoraEnum<Probe>(name) {
        if (!asking) return;
        switch (A) {
            case Ask::Name:
                (void)this->name();
                break;
            case Ask::Values:
                (void)Probe::values();
                break;
            case Ask::Ordinal:
                (void)this->ordinal();
                break;
            case Ask::ToString:
                (void)this->toString();
                break;
        }
    }
};

}  // namespace fwtest

namespace {

using fwtest::Pose;

template <class T>
std::vector<std::string> namesOf() {
    std::vector<std::string> out;
    for (const T* v : T::values()) out.emplace_back(v->name());
    return out;
}

TEST(EnumClass, LocaleListsJaThenEnInOneStableList) {
    const auto& first = Locale::values();
    ASSERT_EQ(first, (std::vector<const Locale*>{&Locale::JA, &Locale::EN}));
    EXPECT_EQ(&first, &Locale::values()) << "every call gives the same list object";
    EXPECT_EQ(Locale::JA.ordinal(), 0);
    EXPECT_EQ(Locale::EN.ordinal(), 1);
    EXPECT_EQ(Locale::JA.name(), "JA");
    EXPECT_EQ(Locale::EN.name(), "EN");
    EXPECT_EQ(Locale::EN.toString(), "EN");
}

TEST(EnumClass, ValueOfMatchesTheExactNameOnly) {
    struct Case {
        std::string name;
        const Locale* expected;
    };
    const std::vector<Case> cases = {
        {"EN", &Locale::EN}, {"JA", &Locale::JA}, {"en", nullptr}, {"", nullptr},
        {"EN ", nullptr},    {"ENX", nullptr},    {"J", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Locale::valueOf(c.name), c.expected) << "'" << c.name << "'";
}

TEST(EnumClass, ValuesAreComparedByIdentity) {
    EXPECT_EQ(Locale::valueOf("JA"), &Locale::JA);
    EXPECT_NE(&Locale::JA, &Locale::EN);
    EXPECT_EQ(Pose::valueOf("stand"), nullptr) << "the name is the identifier, not the data";
    EXPECT_EQ(Pose::valueOf("STAND"), &Pose::STAND);
}

// Every class: ordinals are positions, names are distinct and lead back to the value.
template <class T>
class EveryEnumClass : public ::testing::Test {};
using EnumClasses = ::testing::Types<Locale, framework::OsType, framework::LaunchType,
                                     framework::BgmLibraryKey, framework::SeLibraryKey, Pose>;
TYPED_TEST_SUITE(EveryEnumClass, EnumClasses);

TYPED_TEST(EveryEnumClass, OrdinalsAreListPositionsAndNamesFindTheirValue) {
    fwtest::expectEnumClassRules<TypeParam>();
}

TEST(EnumClass, DeclarationOrderAndDataOfTheRealClasses) {
    EXPECT_EQ(namesOf<framework::OsType>(), (std::vector<std::string>{"IOS", "ANDROID", "OTHER"}));
    EXPECT_EQ(namesOf<framework::BgmLibraryKey>(),
              (std::vector<std::string>{"IN_GAME", "MENU", "CLEAR", "NONE"}));
    EXPECT_EQ(framework::BgmLibraryKey::NONE.filename, "menu");
    EXPECT_EQ(framework::SeLibraryKey::OK_BUTTON.filename, "14552209_MotionElements_game-button-01");
}

TEST(EnumClass, AnInstanceMadeAtRunTimeIsNotAValue) {
    Pose fromLine("crouch");
    EXPECT_FALSE(fromLine.isValue());
    EXPECT_EQ(fromLine.name(), "");
    EXPECT_EQ(fromLine.toString(), "");
    EXPECT_EQ(fromLine.ordinal(), -1);
    EXPECT_EQ(fromLine.label, "crouch");
    EXPECT_EQ(Pose::values(), (std::vector<const Pose*>{&Pose::STAND, &Pose::SIT}));
    EXPECT_EQ(Pose::valueOf(""), nullptr) << "the empty name of an instance finds nothing";
    EXPECT_TRUE(Pose::SIT.isValue());
    EXPECT_EQ(Pose::SIT.ordinal(), 1);
}

// Asking a class for its names, list or ordinals while its values are being built.
template <class T>
class ConstructionGuard : public ::testing::Test {};
using Probes = ::testing::Types<fwtest::Probe<fwtest::Ask::Name>, fwtest::Probe<fwtest::Ask::Values>,
                                fwtest::Probe<fwtest::Ask::Ordinal>, fwtest::Probe<fwtest::Ask::ToString>>;
TYPED_TEST_SUITE(ConstructionGuard, Probes);

TYPED_TEST(ConstructionGuard, AskingFromTheConstructorFailsAndTheListCanStillBeBuiltLater) {
    TypeParam::asking = true;
    try {
        (void)TypeParam::values();
        ADD_FAILURE() << "asking during construction must fail";
    } catch (const framework::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "コンストラクタからの呼び出しは禁止です");
    }
    EXPECT_EQ(TypeParam::valueOf("FIRST"), nullptr) << "valueOf never throws";

    // The failed build left nothing half-done: a construction that does not ask succeeds.
    TypeParam::asking = false;
    const auto& values = TypeParam::values();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0]->name(), "FIRST");
    EXPECT_EQ(values[0]->ordinal(), 0);
    EXPECT_EQ(TypeParam::valueOf("FIRST"), values[0]);
}

TEST(EnumClass, ValuesAreReadyForOtherTranslationUnitsStaticInitialisation) {
    const auto& seen = fwtest::earlyEnumUse;
    EXPECT_EQ(seen.startingPage, "TITLE");
    EXPECT_EQ(seen.fightJumpPage, "TITLE");
    EXPECT_EQ(seen.disp, "通常起動");
    EXPECT_EQ(seen.name, "NORMAL");
    EXPECT_EQ(seen.ordinal, 0);
    EXPECT_EQ(seen.localeCount, 2u);
    EXPECT_EQ(framework::LaunchType::NORMAL.startingPage, "TITLE");
    EXPECT_EQ(framework::LaunchType::NORMAL.disp, "通常起動");
}

}  // namespace
