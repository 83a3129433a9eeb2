/*
 * Describes pages as a table of constant rows instead of one class per page. A row combines a
 * header type, a footer type, a contents rule and a back rule, the last two being plain function
 * pointers. No row holds a scene object: the view manager is passed in at each call, and
 * requiredObjects runs the three object rules on it and joins the results. To add a page, declare
 * its constant, list it in VELMORA_VALUES and give it a row at the end.
 */
#pragma once
// The page types: every navigation names one. Each row says which scene
// objects of the view manager make up the page (header, footer, contents),
// where a back move leads, which music plays and whether taps make sound.

#include <string_view>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "framework/VelmoraEnum.hpp"

namespace platform {
class GameObject;
}

namespace shell {

// A declaration is enough here, as the rules take the view manager only by reference.
class ViewManager;
// Named ahead of its definition because PreviousPageRule mentions it.
class VPT;

// The scene objects a rule picks from the live view manager.
using SceneObjects = std::vector<platform::GameObject*>;
using ObjectsRule = SceneObjects (*)(const ViewManager&);

// The header variants a page can choose from. Each value carries its own rule, so a new variant
// needs a function and a row but no switch elsewhere in this class.
class HeaderType : public framework::VelmoraEnum<HeaderType> {
public:
    static const HeaderType NONE_HEADER, ONLY_BACKGROUND, HEADER_WITH_PAGENAME, HEADER_PAGENAME_HIDDEN;
    VELMORA_VALUES(HeaderType, &NONE_HEADER, &ONLY_BACKGROUND, &HEADER_WITH_PAGENAME, &HEADER_PAGENAME_HIDDEN)
    // ("requires" is a keyword of the language.)
    ObjectsRule requiresRule;
    // Calls the rule without a null check, so each value has to supply one; a page without a
    // header uses a rule that returns an empty list.
    SceneObjects requiredObjects(const ViewManager& vm) const { return requiresRule(vm); }

private:
    friend framework::VelmoraEnum<HeaderType>;
    // Private, so outside code can refer to the values but not construct others.
    constexpr HeaderType(std::string_view name, ObjectsRule rule) : VelmoraEnum(name), requiresRule(rule) {}
    static SceneObjects none(const ViewManager&);
    static SceneObjects onlyBackground(const ViewManager&);
    static SceneObjects withPageName(const ViewManager&);
    // The same objects as withPageName, less the page name itself: the header bar stays.
    static SceneObjects pageNameHidden(const ViewManager&);
};
VELMORA_VALUE(HeaderType, NONE_HEADER, &HeaderType::none);
VELMORA_VALUE(HeaderType, ONLY_BACKGROUND, &HeaderType::onlyBackground);
VELMORA_VALUE(HeaderType, HEADER_WITH_PAGENAME, &HeaderType::withPageName);
VELMORA_VALUE(HeaderType, HEADER_PAGENAME_HIDDEN, &HeaderType::pageNameHidden);

// The footer variants, built in the same way as HeaderType: a value is a name and the rule that
// picks its objects.
class FooterType : public framework::VelmoraEnum<FooterType> {
public:
    static const FooterType NONE_FOOTER, FOOTER_WITH_NEWS, FOOTER_ONLY_BACKBUTTON;
    VELMORA_VALUES(FooterType, &NONE_FOOTER, &FOOTER_WITH_NEWS, &FOOTER_ONLY_BACKBUTTON)
    // ("requires" is a keyword of the language.)
    ObjectsRule requiresRule;
    // The rule has to be set here too; NONE_FOOTER has one that returns an empty list.
    SceneObjects requiredObjects(const ViewManager& vm) const { return requiresRule(vm); }

private:
    friend framework::VelmoraEnum<FooterType>;
    constexpr FooterType(std::string_view name, ObjectsRule rule) : VelmoraEnum(name), requiresRule(rule) {}
    static SceneObjects none(const ViewManager&);
    static SceneObjects withNews(const ViewManager&);
    static SceneObjects onlyBackButton(const ViewManager&);
};
VELMORA_VALUE(FooterType, NONE_FOOTER, &FooterType::none);
VELMORA_VALUE(FooterType, FOOTER_WITH_NEWS, &FooterType::withNews);
VELMORA_VALUE(FooterType, FOOTER_ONLY_BACKBUTTON, &FooterType::onlyBackButton);

// Where a back move leads from a page; null for no page.
using PreviousPageRule = const VPT* (*)(const ViewManager&);

// One page type, or the marker PREVIOUS_PAGE, which stands for a page still to be looked up. Rows
// are passed around by address, as the back rules and adsenseOnPages do.
class VPT : public framework::VelmoraEnum<VPT> {
public:
    static const VPT LOGO, LOADING_TITLE, TITLE, APP_GAME, APP_STAGE_CREATE, APP_STAGE_CATEGORY_SEL,
        APP_STAGE_SEL, APP_RESUME_SEL, APP_RANKING, LOADING_TO_FIGHT, FRIEND_LIST, MAIN_MENU, PROFILE,
        EXTEND_SAVE, EXTEND_SAVE_COMPLETE, PREVIOUS_PAGE;
    VELMORA_VALUES(VPT, &LOGO, &LOADING_TITLE, &TITLE, &APP_GAME, &APP_STAGE_CREATE, &APP_STAGE_CATEGORY_SEL,
                   &APP_STAGE_SEL, &APP_RESUME_SEL, &APP_RANKING, &LOADING_TO_FIGHT, &FRIEND_LIST, &MAIN_MENU,
                   &PROFILE, &EXTEND_SAVE, &EXTEND_SAVE_COMPLETE, &PREVIOUS_PAGE)

    std::string_view nameJa;
    // Not unique: four rows are called "Hit and Blow" and two "Category", so a page cannot be
    // identified by this text.
    std::string_view nameEn;
    // Never null in the rows, and neither is footerType: requiredObjects follows both without a
    // check.
    const HeaderType* headerType;
    const FooterType* footerType;
    // Null when the page has no back rule at all.
    PreviousPageRule previousPageVPT;
    // Also called unchecked; a row without contents of its own names the rule nothing instead of a
    // null pointer.
    ObjectsRule contentsRequires;
    // A page without music points to BgmLibraryKey::NONE, as LOGO does, and not to null.
    const framework::BgmLibraryKey* bgmSoundKey;
    // Set to 1.0 by the constructor for every row.
    float bgmVolumeRate;
    // "title" or "fight" for the loading page, else empty.
    std::string_view additional;
    bool tapEffectOn;

    // The page name in Japanese and English.
    framework::Lstring nameLocalized() const;
    // The page's objects: the header's, the footer's, then its own, in that order.
    SceneObjects requiredObjects(const ViewManager& vm) const;

    // The page types on which a reserved advertisement may start.
    static const std::vector<const VPT*>& adsenseOnPages();

private:
    friend framework::VelmoraEnum<VPT>;
    // The volume rate and the tap effect are not parameters, so the rows all get 1.0 and true; a
    // page that differs needs the constructor extended. The additional text may be left out and is
    // then empty.
    constexpr VPT(std::string_view name, std::string_view ja, std::string_view en, const HeaderType* header,
                  const FooterType* footer, PreviousPageRule previous, ObjectsRule contents,
                  const framework::BgmLibraryKey* bgm, std::string_view additional = {})
        : VelmoraEnum(name),
          nameJa(ja),
          nameEn(en),
          headerType(header),
          footerType(footer),
          previousPageVPT(previous),
          contentsRequires(contents),
          bgmSoundKey(bgm),
          bgmVolumeRate(1.0f),
          additional(additional),
          tapEffectOn(true) {}

    // Lets a row say "no way back" with a rule that can be called like the others.
    static const VPT* givesNone(const ViewManager&);
    static const VPT* toMainMenu(const ViewManager&);
    static const VPT* toExtendSave(const ViewManager&);
    // The page left last, from the history.
    static const VPT* toPreviousPage(const ViewManager&);
    // Depends on the user's state, unlike the fixed targets above: it gives TITLE or null.
    static const VPT* mainMenuBack(const ViewManager&);
    static SceneObjects logo(const ViewManager&);
    static SceneObjects loading(const ViewManager&);
    static SceneObjects title(const ViewManager&);
    static SceneObjects game(const ViewManager&);
    static SceneObjects stageCreate(const ViewManager&);
    static SceneObjects categorySel(const ViewManager&);
    static SceneObjects stageSel(const ViewManager&);
    static SceneObjects resumeSel(const ViewManager&);
    static SceneObjects ranking(const ViewManager&);
    static SceneObjects friendList(const ViewManager&);
    static SceneObjects mainMenu(const ViewManager&);
    static SceneObjects profile(const ViewManager&);
    static SceneObjects extendSave(const ViewManager&);
    static SceneObjects extendSaveComplete(const ViewManager&);
    static SceneObjects nothing(const ViewManager&);
};

using framework::BgmLibraryKey;
VELMORA_VALUE(VPT, LOGO, "ロゴ", "Logo", &HeaderType::NONE_HEADER, &FooterType::NONE_FOOTER, &VPT::givesNone,
              &VPT::logo, &BgmLibraryKey::NONE);
// Shares its contents rule with LOADING_TO_FIGHT; the last argument and the music tell the two
// apart.
VELMORA_VALUE(VPT, LOADING_TITLE, "ロード中", "Loading", &HeaderType::NONE_HEADER, &FooterType::NONE_FOOTER,
              &VPT::givesNone, &VPT::loading, &BgmLibraryKey::MENU, "title");
VELMORA_VALUE(VPT, TITLE, "タイトル", "Title", &HeaderType::NONE_HEADER, &FooterType::NONE_FOOTER,
              &VPT::givesNone, &VPT::title, &BgmLibraryKey::MENU);
// No footer and a back rule that gives null, so the table offers no way out of a running game.
VELMORA_VALUE(VPT, APP_GAME, "ゲームページ", "Hit and Blow", &HeaderType::NONE_HEADER,
              &FooterType::NONE_FOOTER, &VPT::givesNone, &VPT::game, &BgmLibraryKey::IN_GAME);
VELMORA_VALUE(VPT, APP_STAGE_CREATE, "ステージ作成", "Category", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::NONE_FOOTER, &VPT::givesNone, &VPT::stageCreate, &BgmLibraryKey::MENU);
VELMORA_VALUE(VPT, APP_STAGE_CATEGORY_SEL, "ステージカテゴリセレクト", "Category",
              &HeaderType::HEADER_PAGENAME_HIDDEN, &FooterType::NONE_FOOTER, &VPT::givesNone,
              &VPT::categorySel, &BgmLibraryKey::MENU);
VELMORA_VALUE(VPT, APP_STAGE_SEL, "ステージセレクト", "Hit and Blow", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::NONE_FOOTER, &VPT::givesNone, &VPT::stageSel, &BgmLibraryKey::MENU);
// The saved-plays list goes back to the page that opened it, with the footer's back button.
VELMORA_VALUE(VPT, APP_RESUME_SEL, "過去データ", "Hit and Blow", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::FOOTER_ONLY_BACKBUTTON, &VPT::toPreviousPage, &VPT::resumeSel,
              &BgmLibraryKey::MENU);
VELMORA_VALUE(VPT, APP_RANKING, "ランキング", "Hit and Blow", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::NONE_FOOTER, &VPT::givesNone, &VPT::ranking, &BgmLibraryKey::MENU);
// The in-game music is already named here, the same key as for APP_GAME.
VELMORA_VALUE(VPT, LOADING_TO_FIGHT, "ロード中", "Loading", &HeaderType::NONE_HEADER,
              &FooterType::NONE_FOOTER, &VPT::givesNone, &VPT::loading, &BgmLibraryKey::IN_GAME, "fight");
// A footer with a back button goes together with a back rule that yields a page; the same holds
// for the saved plays, the profile and the transfer settings.
VELMORA_VALUE(VPT, FRIEND_LIST, "フレンドリスト", "Friend List", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::FOOTER_ONLY_BACKBUTTON, &VPT::toMainMenu, &VPT::friendList, &BgmLibraryKey::MENU);
// The footer has news instead of the back button, yet the row has a back rule, which leads to the
// title once the tutorial is over.
VELMORA_VALUE(VPT, MAIN_MENU, "メインメニュー", "Main Menu", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::FOOTER_WITH_NEWS, &VPT::mainMenuBack, &VPT::mainMenu, &BgmLibraryKey::MENU);
// The one page with a back button footer but no header objects, the background included.
VELMORA_VALUE(VPT, PROFILE, "プロフィール", "Profile", &HeaderType::NONE_HEADER,
              &FooterType::FOOTER_ONLY_BACKBUTTON, &VPT::toMainMenu, &VPT::profile, &BgmLibraryKey::MENU);
VELMORA_VALUE(VPT, EXTEND_SAVE, "引継ぎ設定", "Transfer Setting", &HeaderType::HEADER_PAGENAME_HIDDEN,
              &FooterType::FOOTER_ONLY_BACKBUTTON, &VPT::toMainMenu, &VPT::extendSave, &BgmLibraryKey::MENU);
// Has no footer objects, but a back move still has a target: the transfer settings, from where the
// next one leads to the main menu.
VELMORA_VALUE(VPT, EXTEND_SAVE_COMPLETE, "引継ぎ設定完了", "Transfer Setting Completed",
              &HeaderType::HEADER_PAGENAME_HIDDEN, &FooterType::NONE_FOOTER, &VPT::toExtendSave,
              &VPT::extendSaveComplete, &BgmLibraryKey::MENU);
// A marker, not a page to show: its rules pick no objects, and its back rule is null, so
// previousPageVPT has to be checked before it is called.
VELMORA_VALUE(VPT, PREVIOUS_PAGE, "前のページ", "Previous Page", &HeaderType::NONE_HEADER,
              &FooterType::NONE_FOOTER, nullptr, &VPT::nothing, &BgmLibraryKey::MENU);

}  // namespace shell
