#pragma once
// The roster of avatars a player is shown by. The 34 built-in values unlock
// by points (answer and download points together) or by download points
// alone, every threshold inclusive; the last four never. An avatar read from
// a line of the server's avatar master is an instance outside the values: no
// name, no picture, and its rule compares strictly.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Task.hpp"
#include "platform/engine/Texture.hpp"

namespace framework {
class QodSystem;
}

namespace userdata {

class User;

class AppAvatar : public framework::VelmoraEnum<AppAvatar> {
public:
    static const AppAvatar DEFAULT, ELEM_FIRE, ELEM_WATER, ELEM_NATURE, ELEM_THUNDER, ELEM_WIND, ELEM_SHINE,
        ELEM_DARK, KIMBO, OVIX_GORVIN, OVIX_MIRETH, OVIX_QUILL, OVIX_SELKA, OVIX_DRUSK, OVIX_PELMYR,
        OVIX_BRANN, OVIX_OSKEL, OVIX_ZUMBRA, OVIX_WENLA, OVIX_HESK, OVIX_HESKIA, KIMBO_R, OVIX_GORVIN_R,
        OVIX_MIRETH_R, OVIX_QUILL_R, OVIX_SELKA_R, OVIX_DRUSK_R, OVIX_PELMYR_R, OVIX_BRANN_R, OVIX_OSKEL_R,
        OVIX_ZUMBRA_R, OVIX_WENLA_R, OVIX_HESK_R, OVIX_HESKIA_R;
    VELMORA_VALUES(AppAvatar, &DEFAULT, &ELEM_FIRE, &ELEM_WATER, &ELEM_NATURE, &ELEM_THUNDER, &ELEM_WIND,
                   &ELEM_SHINE, &ELEM_DARK, &KIMBO, &OVIX_GORVIN, &OVIX_MIRETH, &OVIX_QUILL, &OVIX_SELKA,
                   &OVIX_DRUSK, &OVIX_PELMYR, &OVIX_BRANN, &OVIX_OSKEL, &OVIX_ZUMBRA, &OVIX_WENLA, &OVIX_HESK,
                   &OVIX_HESKIA, &KIMBO_R, &OVIX_GORVIN_R, &OVIX_MIRETH_R, &OVIX_QUILL_R, &OVIX_SELKA_R,
                   &OVIX_DRUSK_R, &OVIX_PELMYR_R, &OVIX_BRANN_R, &OVIX_OSKEL_R, &OVIX_ZUMBRA_R, &OVIX_WENLA_R,
                   &OVIX_HESK_R, &OVIX_HESKIA_R)

    using SpriteField = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;

    // What unlocks an avatar.
    enum class Rule {
        Always,
        // pointSum() at least `points`.
        Points,
        // downloadPointSum() at least `downloadPoints`.
        DownloadPoints,
        Never,
        // A line avatar: the total, answer and download points all above theirs.
        Line,
    };

    // The avatar's picture in the sprite library; null for a line avatar.
    SpriteField spriteFunc = nullptr;
    // The display name, shown as stored in both languages.
    std::string_view nameJpn;
    // The unlock condition; predTextEng is its English twin (empty for a line avatar).
    std::string_view predText;
    std::string_view predTextEng;
    // The picture's name on the server for a line avatar; empty for the built-in ones.
    std::string_view remoteImageName;
    Rule rule = Rule::Never;
    int points = 0;
    int answerPoints = 0;
    int downloadPoints = 0;

    // Whether the user may choose the avatar.
    [[nodiscard]] bool pred(const User& user) const;
    // The condition in both languages.
    [[nodiscard]] framework::Lstring predTextLocalized() const;
    // The picture from the system root's sprite library; null when the avatar
    // has none or there is no library.
    [[nodiscard]] std::shared_ptr<platform::Sprite> imageSprite(const framework::QodSystem* QOD) const;

    // The built-in values followed by the avatars of the server's master
    // lines; filled only by avatarLoad.
    static std::vector<std::shared_ptr<const AppAvatar>> avatars;
    // Reads "avatar/master.txt" into avatars. Nothing in this edition starts it.
    static platform::Task avatarLoad(framework::QodSystem* QOD);

    // An avatar of an avatar line.
    static std::shared_ptr<AppAvatar> ofLine(std::string nameJpn, std::string predText, int points,
                                             int answerPoints, int downloadPoints,
                                             std::string remoteImageName);

protected:
    // An instance outside the values.
    AppAvatar() = default;

private:
    friend framework::VelmoraEnum<AppAvatar>;
    constexpr AppAvatar(std::string_view name, SpriteField sprite, std::string_view nameJpn,
                        std::string_view predText, std::string_view predTextEng, Rule rule, int threshold)
        : VelmoraEnum(name),
          spriteFunc(sprite),
          nameJpn(nameJpn),
          predText(predText),
          predTextEng(predTextEng),
          rule(rule),
          points(rule == Rule::Points ? threshold : 0),
          downloadPoints(rule == Rule::DownloadPoints ? threshold : 0) {}
};

// The built-in values' constructor arguments after the name.
#define APP_AVATAR(NAME, SPRITE, JA, RULE, N, PRED, PRED_EN) \
    VELMORA_VALUE(AppAvatar, NAME, &framework::SpriteLib::SPRITE, JA, PRED, PRED_EN, AppAvatar::Rule::RULE, N)

APP_AVATAR(DEFAULT, avatarDefault, "デフォルト", Always, 0, "初めから選択できます",
           "Available from the start");
APP_AVATAR(ELEM_FIRE, avatarElemFire, "ファイアシンボル", Points, 100, "100ポイントゲットすると選択できます",
           "Get 100 points to unlock");
APP_AVATAR(ELEM_WATER, avatarElemWater, "ウォーターシンボル", Points, 300,
           "300ポイントゲットすると選択できます", "Get 300 points to unlock");
APP_AVATAR(ELEM_NATURE, avatarElemNature, "リーフシンボル", Points, 500,
           "500ポイントゲットすると選択できます", "Get 500 points to unlock");
APP_AVATAR(ELEM_THUNDER, avatarElemThunder, "サンダーシンボル", Points, 700,
           "700ポイントゲットすると選択できます", "Get 700 points to unlock");
APP_AVATAR(ELEM_WIND, avatarElemWind, "トルネードシンボル", Points, 900,
           "900ポイントゲットすると選択できます", "Get 900 points to unlock");
APP_AVATAR(ELEM_SHINE, avatarElemShine, "シャインシンボル", Points, 1100,
           "1100ポイントゲットすると選択できます", "Get 1100 points to unlock");
APP_AVATAR(ELEM_DARK, avatarElemDark, "ダークシンボル", Points, 1300, "1300ポイントゲットすると選択できます",
           "Get 1300 points to unlock");
APP_AVATAR(KIMBO, avatarKimbo, "きんぼ [Tamvok]", Points, 1500, "1500ポイントゲットすると選択できます",
           "Get 1500 points to unlock");
APP_AVATAR(OVIX_GORVIN, avatarOvixGorvin, "ゴルビン [Ovix]", Points, 2000,
           "2000ポイントゲットすると選択できます", "Get 2000 points to unlock");
APP_AVATAR(OVIX_MIRETH, avatarOvixMireth, "ミレス [Ovix]", Points, 3000,
           "3000ポイントゲットすると選択できます", "Get 3000 points to unlock");
APP_AVATAR(OVIX_QUILL, avatarOvixQuill, "クイル [Ovix]", Points, 4000, "4000ポイントゲットすると選択できます",
           "Get 4000 points to unlock");
APP_AVATAR(OVIX_SELKA, avatarOvixSelka, "セルカ [Ovix]", Points, 5000, "5000ポイントゲットすると選択できます",
           "Get 5000 points to unlock");
APP_AVATAR(OVIX_DRUSK, avatarOvixDrusk, "ドルスク [Ovix]", Points, 6000,
           "6000ポイントゲットすると選択できます", "Get 6000 points to unlock");
APP_AVATAR(OVIX_PELMYR, avatarOvixPelmyr, "ペルミア [Ovix]", Points, 7000,
           "7000ポイントゲットすると選択できます", "Get 7000 points to unlock");
APP_AVATAR(OVIX_BRANN, avatarOvixBrann, "ブラン [Ovix]", Points, 8000, "8000ポイントゲットすると選択できます",
           "Get 8000 points to unlock");
APP_AVATAR(OVIX_OSKEL, avatarOvixOskel, "オスケル [Ovix]", Points, 10000,
           "10000ポイントゲットすると選択できます", "Get 10000 points to unlock");
APP_AVATAR(OVIX_ZUMBRA, avatarOvixZumbra, "ズンブラ [Ovix]", Points, 12000,
           "12000ポイントゲットすると選択できます", "Get 12000 points to unlock");
APP_AVATAR(OVIX_WENLA, avatarOvixWenla, "ウェンラ [Ovix]", Points, 15000,
           "15000ポイントゲットすると選択できます", "Get 15000 points to unlock");
APP_AVATAR(OVIX_HESK, avatarOvixHesk, "ヘスク [Ovix]", Points, 17000, "17000ポイントゲットすると選択できます",
           "Get 17000 points to unlock");
APP_AVATAR(OVIX_HESKIA, avatarOvixHeskia, "ヘスキア [Ovix]", Points, 20000,
           "20000ポイントゲットすると選択できます", "Get 20000 points to unlock");
APP_AVATAR(KIMBO_R, avatarKimboR, "きんぼ+[Tamvok]", Points, 30000, "30000ポイントゲットすると選択できます",
           "Get 30000 points to unlock");
APP_AVATAR(OVIX_GORVIN_R, avatarOvixGorvinR, "ゴルビン+[Ovix]", DownloadPoints, 10,
           "DLポイントを10ゲットすると選択できます", "Get 10 DL points to unlock");
APP_AVATAR(OVIX_MIRETH_R, avatarOvixMirethR, "ミレス+[Ovix]", DownloadPoints, 50,
           "DLポイントを50ゲットすると選択できます", "Get 50 DL points to unlock");
APP_AVATAR(OVIX_QUILL_R, avatarOvixQuillR, "クイル+[Ovix]", DownloadPoints, 100,
           "DLポイントを100ゲットすると選択できます", "Get 100 DL points to unlock");
APP_AVATAR(OVIX_SELKA_R, avatarOvixSelkaR, "セルカ+[Ovix]", DownloadPoints, 300,
           "DLポイントを300ゲットすると選択できます", "Get 300 DL points to unlock");
APP_AVATAR(OVIX_DRUSK_R, avatarOvixDruskR, "ドルスク+[Ovix]", DownloadPoints, 500,
           "DLポイントを500ゲットすると選択できます", "Get 500 DL points to unlock");
APP_AVATAR(OVIX_PELMYR_R, avatarOvixPelmyrR, "ペルミア+[Ovix]", DownloadPoints, 700,
           "DLポイントを700ゲットすると選択できます", "Get 700 DL points to unlock");
APP_AVATAR(OVIX_BRANN_R, avatarOvixBrannR, "ブラン+[Ovix]", DownloadPoints, 900,
           "DLポイントを900ゲットすると選択できます", "Get 900 DL points to unlock");
APP_AVATAR(OVIX_OSKEL_R, avatarOvixOskelR, "オスケル+[Ovix]", DownloadPoints, 5000,
           "DLポイントを5000ゲットすると選択できます", "Get 5000 DL points to unlock");
APP_AVATAR(OVIX_ZUMBRA_R, avatarOvixZumbraR, "ズンブラ+[Ovix]", Never, 0, "現在は選択できません",
           "Not available now");
APP_AVATAR(OVIX_WENLA_R, avatarOvixWenlaR, "ウェンラ+[Ovix]", Never, 0, "現在は選択できません",
           "Not available now");
APP_AVATAR(OVIX_HESK_R, avatarOvixHeskR, "ヘスク+[Ovix]", Never, 0, "現在は選択できません",
           "Not available now");
APP_AVATAR(OVIX_HESKIA_R, avatarOvixHeskiaR, "ヘスキア+[Ovix]", Never, 0, "現在は選択できません",
           "Not available now");

#undef APP_AVATAR

}  // namespace userdata

namespace userdata::Tamvoks {

// The avatar of an avatar line: name, condition, the total, answer and
// download points needed (a field that is not an integer reads 0) and the
// picture's name, separated by ","; further fields are ignored. Null, with
// the error and then the line in the error log, for a line of fewer than six
// fields.
[[nodiscard]] std::shared_ptr<AppAvatar> toAvatar(const std::string& line);

}  // namespace userdata::Tamvoks
