#pragma once
// The base of the pages on which one stage is played. It picks the record
// played (the one handed over, the user's suspended play of the stage, or a
// new one), shows the stage title and carries the menu actions common to
// every puzzle: retire, suspend, the backup after each change, keeping the
// play, and sharing a cleared stage.
//
// The record moves between the user's history places: suspended plays
// (resumeDatas, by stage id), the one backup (backupResume), best records
// (resumeBestTimeDatas) and kept plays (resumeSaveDatas). Suspend and clear
// empty the backup; retire and clear remove the suspended play.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppManager.hpp"

namespace platform {
class GameObject;
class Label;
class Slider;
}  // namespace platform

namespace catalogue {
class AppStage;
}  // namespace catalogue
namespace stages {

class AppGamePage : public shell::VelmoraPage {
public:
    using SceneObject = platform::Ref<platform::GameObject>;
    using ResumeSupplier = std::function<std::shared_ptr<catalogue::AppResumeData>()>;

    // The page's objects, set when the page is built.
    SceneObject clearMenuGo;
    // The two clear banners, taken in turn.
    platform::Ref<platform::Label> clearText, clearText2;
    // The in-play menu.
    SceneObject menuGo;
    // Shown while playing.
    SceneObject playMode;
    // The note shown after keeping the play.
    SceneObject saveText;
    // Shown while the finished stage is only shown.
    SceneObject showModeGo;
    platform::Ref<platform::Label> stageTitleText;
    // The result line of the clear menu.
    platform::Ref<platform::Label> clearOrNotClearText;
    // The timing objects; the crossword keeps them switched off.
    SceneObject countDownDark;
    platform::Ref<platform::Label> countDownText, currentTimeText, targetTimeText;
    platform::Ref<platform::Slider> targetTimeSlider;
    SceneObject clearOnly;
    platform::Ref<platform::Label> bestTimeText;
    platform::Ref<platform::Slider> bestTimeSlider;
    SceneObject targetTimeSliderRt, bestTimeSliderRt;
    SceneObject retireButton, suspendButton;
    // The clear sequences run on this page; picks the banner.
    int phase = 0;
    // Presses of the clear menu's go button since the app started.
    static inline int count = 0;

    const shell::VPT* pageType() const override;
    void pageUpdate() override;

    // The puzzle's own build of the play.
    virtual void pageUpdateSub() = 0;
    // The controller of the play; null before the first build.
    virtual AppManager* manager() = 0;
    // Makes a new record of the selected stage.
    virtual ResumeSupplier resumeSupplier() = 0;
    virtual platform::Vec2 targetTimeSliderRtsizeDelta() = 0;
    virtual platform::Vec2 bestTimeSliderRtsizeDelta() = 0;
    // Copies the play's state into its record.
    virtual void resumeSave() = 0;
    virtual void timeSliderRtSet() = 0;

    // The record in play: the view parameters' one.
    std::shared_ptr<catalogue::AppResumeData> resume() const;
    // The record is cleared or given up: the stage is shown finished.
    bool showMode() const;
    // Takes the user's suspended play of the selected stage, or a new record,
    // when none is handed over; then selects the record's stage. Without a
    // record and without a selected stage nothing is played (logged).
    void readResumeAndCheckShowMode();
    void prepareTimeSlider();
    // Gives both time bars the sizes the puzzle asks for.
    void sizeTimeBars();

    // ---- menu actions
    virtual void onRetire();
    // Forgets the backup and the stage's suspended play.
    virtual void resumeDelete();
    virtual void onSuspend();
    // After every change: the record is backed up and kept as suspended, and
    // a device save is asked for; the page stays.
    void onBackupSuspend();
    void onMenuButton();
    // Escape: the menu during play; back to the stages from a finished stage.
    bool onBackKey() override;
    void onMenuClose();
    // Keeps the play among the saved plays, once.
    void onSaveButton();
    void onTweet();
    // The share of a cleared stage: the message, the menu hidden for the
    // screen image, the share, the menu back after 2 seconds.
    platform::Task tweetTask(bool hidden);
    void onTweetFromHistory();
    void timeUpdate() {}

protected:
    // Posts ViewParam::tweetMessage with the screen image.
    virtual void share();
    void visitRefs(platform::RefVisitor& v) override;

private:
    // The user's histories, or null without a user.
    userdata::User* historyOwner() const;
};

}  // namespace stages
