/*
 * Holds the rule functions that the page table points to, and the code that joins their results
 * into one page. Each object rule reads its fields from the view manager when it is called, so
 * nothing is cached between navigations. The back rules answer with the address of a page row or
 * with null.
 */
#include "shell/VPT.hpp"

#include "framework/QodSystem.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/User.hpp"

namespace shell {

namespace {
// Gives one entry per field, in the order given, without filtering; whatever get() returns goes
// into the list.
SceneObjects objects(std::initializer_list<const SceneObject*> fields) {
    SceneObjects out;
    for (const SceneObject* f : fields) out.push_back(f->get());
    return out;
}
}  // namespace

SceneObjects HeaderType::none(const ViewManager&) {
    return {};
}
SceneObjects HeaderType::onlyBackground(const ViewManager& vm) {
    return objects({&vm.background});
}
SceneObjects HeaderType::withPageName(const ViewManager& vm) {
    return objects({&vm.background, &vm.header, &vm.header_pageName});
}
SceneObjects HeaderType::pageNameHidden(const ViewManager& vm) {
    return objects({&vm.background, &vm.header});
}

SceneObjects FooterType::none(const ViewManager&) {
    return {};
}
SceneObjects FooterType::withNews(const ViewManager& vm) {
    return objects({&vm.footer_withNews});
}
SceneObjects FooterType::onlyBackButton(const ViewManager& vm) {
    return objects({&vm.footer_onlyBackButton});
}

// A rule that exists but leads nowhere, as opposed to a row whose rule pointer is itself null.
const VPT* VPT::givesNone(const ViewManager&) {
    return nullptr;
}
const VPT* VPT::toMainMenu(const ViewManager&) {
    return &MAIN_MENU;
}
const VPT* VPT::toExtendSave(const ViewManager&) {
    return &EXTEND_SAVE;
}
// Answers with the marker row and reads no history itself, so whoever follows the back move has to
// resolve it to a real page.
const VPT* VPT::toPreviousPage(const ViewManager&) {
    return &PREVIOUS_PAGE;
}
// The title can be reached only once the tutorial has ended. Without a view parameter or a user
// the answer is null as well, so the player stays on the menu.
const VPT* VPT::mainMenuBack(const ViewManager& vm) {
    auto user = vm.viewParam ? vm.viewParam->user() : nullptr;
    return user && user->tutorialEnded() ? &TITLE : nullptr;
}

SceneObjects VPT::logo(const ViewManager& vm) {
    return objects({&vm.logo});
}
// Shared by both loading rows, which differ in music and in their additional text.
SceneObjects VPT::loading(const ViewManager& vm) {
    return objects({&vm.loading_mainmenu});
}
SceneObjects VPT::title(const ViewManager& vm) {
    return objects({&vm.title});
}
SceneObjects VPT::game(const ViewManager& vm) {
    return objects({&vm.hitAndBlow});
}
SceneObjects VPT::stageCreate(const ViewManager& vm) {
    return objects({&vm.clStageCreate});
}
SceneObjects VPT::categorySel(const ViewManager& vm) {
    return objects({&vm.clStageCategorySel});
}
SceneObjects VPT::stageSel(const ViewManager& vm) {
    return objects({&vm.clStageSel});
}
SceneObjects VPT::resumeSel(const ViewManager& vm) {
    return objects({&vm.clResumeSel});
}
SceneObjects VPT::ranking(const ViewManager& vm) {
    return objects({&vm.clRanking});
}
SceneObjects VPT::friendList(const ViewManager& vm) {
    return objects({&vm.friendList});
}
SceneObjects VPT::mainMenu(const ViewManager& vm) {
    return objects({&vm.mainmenu});
}
SceneObjects VPT::profile(const ViewManager& vm) {
    return objects({&vm.profile});
}
SceneObjects VPT::extendSave(const ViewManager& vm) {
    return objects({&vm.extendSave});
}
SceneObjects VPT::extendSaveComplete(const ViewManager& vm) {
    return objects({&vm.extendSaveComplete});
}
SceneObjects VPT::nothing(const ViewManager&) {
    return {};
}

framework::Lstring VPT::nameLocalized() const {
    return framework::Lstrings::en(std::string(nameJa), std::string(nameEn));
}

// Duplicates are not removed. FRIEND_LIST, for example, gives background, header,
// footer_onlyBackButton and friendList, four entries in that order.
SceneObjects VPT::requiredObjects(const ViewManager& vm) const {
    SceneObjects all = headerType->requiredObjects(vm);
    for (auto* o : footerType->requiredObjects(vm)) all.push_back(o);
    for (auto* o : contentsRequires(vm)) all.push_back(o);
    return all;
}

const std::vector<const VPT*>& VPT::adsenseOnPages() {
    // Filled on the first call and handed out by reference afterwards. It holds the addresses of
    // the rows, so a page is looked up by pointer.
    static std::vector<const VPT*> pages;
    if (pages.empty())
        pages = {&MAIN_MENU,        &APP_GAME,    &APP_STAGE_CATEGORY_SEL,
                 &APP_STAGE_CREATE, &APP_RANKING, &APP_STAGE_SEL};
    return pages;
}

}  // namespace shell
