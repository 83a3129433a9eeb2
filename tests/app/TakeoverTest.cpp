// Account takeover through the built scene against the server's endpoints
// (in process): the registration page and its password rule, the code it
// registers, the completion page, and the takeover dialog's outcomes.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuiltAppFixture.hpp"
#include "LayoutChecks.hpp"
#include "QueuedHttp.hpp"
#include "framework/DateTime.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/services/FormEncoding.hpp"
#include "platform/services/MemoryClipboard.hpp"
#include "platform/ui/InputField.hpp"
#include "server/GameApi.hpp"
#include "social/ExtendExecDialog.hpp"
#include "social/ExtendSaveCompletePage.hpp"
#include "social/ExtendSavePage.hpp"
#include "userdata/ExtendData.hpp"
#include "userdata/Identity.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using framework::Lstring;
using platform::Color;
using platform::InputField;

// The server's endpoints without the sockets: each post is answered in the
// next poll by the game API, unless a hook fails it, answers it, or never
// answers it (a time-out).
class ApiHttp : public testing_support::QueuedHttp {
public:
    // Keeps a reference, so the API must outlive this client; the fixture declares it first for
    // that reason.
    explicit ApiHttp(server::GameApi& api) : api_(api) {}
    // Maps an endpoint to the HTTP status it fails with. An entry stays in force for every post
    // until it is cleared.
    std::map<std::string, int> failures;
    // Holds ready answers by endpoint, one used up by each post. When the queue is empty the posts
    // reach the real API again, which is how a single "QZ0010" makes the first try fail and the
    // second succeed.
    std::map<std::string, std::deque<std::string>> answers;
    // Endpoints set to true here get no answer at all, whatever the other two maps say.
    std::map<std::string, bool> silent;

protected:
    // The hooks are tried in a fixed order: silence, then failure, then a ready answer, and last
    // the game API. Returning nullopt leaves the request open, so the caller has to run into its
    // own time-out.
    std::optional<platform::HttpResult> answer(const Request& r) override {
        if (silent[r.endpoint]) return std::nullopt;
        if (auto f = failures.find(r.endpoint); f != failures.end()) return failed(f->second);
        if (auto a = answers.find(r.endpoint); a != answers.end() && !a->second.empty()) {
            platform::HttpResult result = ok(a->second.front());
            a->second.pop_front();
            return result;
        }
        // The fields are encoded and parsed again, so the API sees them as they would arrive in a
        // real post body. A form that does not parse is answered with status 400 and an empty
        // body.
        auto form = server::Form::parse(platform::encodeForm(r.fields));
        server::Reply reply = form ? api_.handle(r.endpoint, *form) : server::Reply{400, ""};
        platform::HttpResult result;
        result.status = reply.status;
        result.ok = reply.status < 400;
        // A reply may carry its body in sharedBody; when that is set it is used in place of body.
        result.body = reply.sharedBody ? *reply.sharedBody : reply.body;
        return result;
    }

private:
    server::GameApi& api_;
};

// The process id separates test runs and the counter separates the fixtures within one run. The
// directory is removed first, since an earlier process with the same id may have left files in it.
std::filesystem::path freshDir() {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("takeover-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class TakeoverTest : public BuiltAppFixture {
public:
    TakeoverTest() {
        // The tests go on changing this object afterwards and see the changes through qod->usr(),
        // for example the id 7700001.
        device = setUser(true);
        // The main menu's first tutorial would take every press.
        device->config.tutorialOpened = true;
        scene.setService<platform::HttpClient>(&apiHttp);
        scene.setService<platform::Clipboard>(&clipboard);
        // The API's answers are handed out in poll(), so without this phase no request of the app
        // would ever end.
        scene.addInputPhase([this] { apiHttp.poll(); });
        // The data-ready gate wants a completed loading tree and a catalogue with a stage, so the
        // tree is marked by hand here and the catalogue is set next to it.
        qod->loadingProcessTree->completed = true;
        setCatalogue(1);
    }
    ~TakeoverTest() override {
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // The account "A": bound on the server with a record it saved there.
    std::shared_ptr<userdata::User> accountOnServer(const std::string& id, const std::string& name) {
        auto u = std::make_shared<userdata::User>();
        u->identity.userId = id;
        u->identity.name = name;
        // This record becomes the device's user after a takeover, so it needs a finished tutorial
        // and an opened first one, or the main menu would start with a tutorial.
        u->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        u->config.tutorialOpened = true;
        bindOnServer(*u);
        return u;
    }
    // Saves the user's record and then a version under the same id and password. The checks are in
    // a void helper because ASSERT_EQ returns without a value; a failure ends this helper, not the
    // test that called it.
    void bindOnServer(userdata::User& u) {
        const std::string& id = u.identity.userId;
        // The access password is derived from the user's stored base number. registerTakeover
        // derives it in the same way, so both present the same credentials for one account.
        const std::string pw = userdata::SaveManagers::toAccessPassEncrypted(u.identity.accessPassBaseLong());
        auto copy = userdata::SaveManager::writableCopyOf(u, true);
        ASSERT_EQ(ask("save_user_data",
                      {{"id", id}, {"pw", pw}, {"savedata", userdata::SaveManagers::encrypt(*copy)}}),
                  "QZ0000");
        ASSERT_EQ(ask("save_user_version", {{"id", id}, {"pw", pw}, {"version", "4"}}), "QZ0000");
    }
    // Goes straight to the API and past ApiHttp. The hooks therefore do not touch these calls, and
    // they do not show up in the recorded posts that the tests count. A form that does not parse
    // gives an empty text, which no check takes for "QZ0000".
    std::string ask(const std::string& endpoint, const platform::FormFields& fields) {
        auto form = server::Form::parse(platform::encodeForm(fields));
        return form ? api.handle(endpoint, *form).body : "";
    }
    // Registers the account's takeover record straight at the server.
    void registerTakeover(userdata::User& u, const std::string& code, const std::string& pass) {
        // The password goes to two places: inside the encrypted record, and as a field of its own
        // for the server. A takeover can thus be refused by the server or by the check against the
        // record.
        userdata::ExtendData record(u.identity.userId, u.identity.name, u.identity.accessPassBaseLong(), code,
                                    pass);
        ASSERT_EQ(ask("save_extend_data",
                      {{"extendcode", code},
                       {"id", u.identity.userId},
                       {"pw", userdata::SaveManagers::toAccessPassEncrypted(u.identity.accessPassBaseLong())},
                       {"extenddata", userdata::SaveManagers::encrypt(record)},
                       {"extendpw", pass}}),
                  "QZ0000");
    }

    social::ExtendSavePage& savePage() { return component<social::ExtendSavePage>(vm->extendSave); }
    social::ExtendExecDialog& execDialog() {
        return component<social::ExtendExecDialog>(vm->extendExec_dialog);
    }
    // A null reference counts as not shown. An object that is active itself but lies under an
    // inactive parent is not shown either.
    bool shown(const platform::Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    // Also true while no request has begun, so the waits on it come after the press that starts
    // one.
    bool loadingDone() { return !pv->loadingWindow->activeSelf(); }

    // Writes into the page's fields as they are now, so the page has to be shown first; a page
    // opened anew starts over.
    void typePasswords(const std::string& a, const std::string& b) {
        savePage().pwInput->setText(a);
        savePage().pwConfirmInput->setText(b);
    }
    // Opens the takeover dialog, types and confirms, and waits for the answer.
    void tryTakeover(const std::string& code, const std::string& pass) {
        // The dialog empties its fields when it opens, so a frame passes before anything is typed.
        // The wait allows 400 frames because some rows have to sit through a time-out.
        vm->openExtendExecDialog();
        driver.step();
        execDialog().extendCodeInputText->setText(code);
        execDialog().extendPwInputText->setText(pass);
        clickButton(*vm->extendExec_dialog, "ConfirmButton");
        ASSERT_TRUE(stepUntil([&] { return loadingDone(); }, 400));
    }
    std::string ngText() { return execDialog().ngMessage->text(); }

    std::shared_ptr<userdata::User> device;
    // The order of these members matters: the API is built on the directory and the clock, and the
    // client on the API. Destruction runs the other way round.
    std::filesystem::path dir = freshDir();
    server::ServerClock serverClock;
    server::GameApi api{dir, serverClock};
    ApiHttp apiHttp{api};
    platform::MemoryClipboard clipboard;
};

TEST_F(TakeoverTest, ThePasswordRuleDecidesBetweenTheConfirmationTheRedRuleAndTheMismatch) {
    struct Case {
        const char* a;
        const char* b;
        bool confirmation, red, mismatch;
    };
    // The rows draw the rule as 8 to 12 half-width letters and digits: 8 and 12 characters pass,
    // 13 and 7 fail, and so do an underscore, kana and full-width forms of the right length.
    // Equality is looked at first: "a" against sixteen letters breaks the length rule on both
    // sides, yet shows just the mismatch.
    const Case cases[] = {
        {"abc12345", "abc12345", true, false, false},
        {"A1b2C3d4e5F6", "A1b2C3d4e5F6", true, false, false},
        {"abcdefg123456", "abcdefg123456", false, true, false},
        {"abc1234", "abc1234", false, true, false},
        {"abc_1234", "abc_1234", false, true, false},
        {"あいうえおかきく", "あいうえおかきく", false, true, false},
        {"ａｂｃ１２３４５", "ａｂｃ１２３４５", false, true, false},
        {"abc12345", "abc12346", false, false, true},
        {"a", "abcdefghijklmnop", false, false, true},
    };
    for (const Case& c : cases) {
        showPage(&shell::VPT::EXTEND_SAVE);
        auto& page = savePage();
        EXPECT_FALSE(shown(page.dialogGo)) << c.a;
        EXPECT_NE(page.lengthAllert->color, Color(1, 0, 0, 1)) << "a page opened anew starts plain: " << c.a;
        typePasswords(c.a, c.b);
        clickButton(*vm->extendSave, "RegistButton");
        // The confirmation and the mismatch share this outer object, so it is up for either of
        // them. A broken rule opens no dialog and only colours the rule's text red.
        EXPECT_EQ(shown(page.dialogGo), c.confirmation || c.mismatch) << c.a;
        EXPECT_EQ(shown(page.okDialogGo), c.confirmation) << c.a;
        EXPECT_EQ(shown(page.pwngDialogGo), c.mismatch) << c.a;
        // This panel belongs to a registration that failed at the server, and no row gets as far
        // as posting.
        EXPECT_FALSE(shown(page.ngDialogGo)) << c.a;
        EXPECT_EQ(page.lengthAllert->color == Color(1, 0, 0, 1), c.red) << c.a;
        // The red stays over redraws.
        redraw();
        EXPECT_EQ(page.lengthAllert->color == Color(1, 0, 0, 1), c.red) << c.a;
        // Leaving for the main menu makes the next showPage a real reopening, which is what lets
        // the next row check that the red is gone.
        vm->pageChangeAction(&shell::VPT::MAIN_MENU);
        driver.step();
    }
    // Password fields hide what is typed.
    EXPECT_TRUE(savePage().pwInput->masked);
    EXPECT_TRUE(savePage().pwConfirmInput->masked);
    EXPECT_EQ(savePage().pwInput->kind, platform::InputKind::Verbatim);
}

TEST_F(TakeoverTest, RegisteringShowsTheCodeTheServerKeptAndCopiesIt) {
    auto u = device;
    // The registration is posted with the account's id and password, so the server has to know the
    // account beforehand.
    bindOnServer(*u);
    platform::LogCapture log;
    showPage(&shell::VPT::EXTEND_SAVE);
    auto& page = savePage();
    // The code is made from the time and a random part. With both fixed it comes out the same in
    // each run and can be compared as a literal.
    page.clock = [] { return framework::DateTime(2026, 12, 29, 23, 59, 59); };
    page.randomPart = [] { return 9999; };
    typePasswords("abc12345", "abc12345");
    clickButton(*vm->extendSave, "RegistButton");
    // The first press checks the passwords and opens the confirmation; this second one sends the
    // registration.
    clickButton(*vm->extendSave, "CompleteButton");
    ASSERT_TRUE(stepUntil([&] { return vm->extendSaveComplete->activeInHierarchy() && loadingDone(); }));
    auto& done = component<social::ExtendSaveCompletePage>(vm->extendSaveComplete);
    EXPECT_EQ(done.extendCode->text(), "791454267029687");

    // The form carries the password for the server's digest; the record deciphers to the account.
    const platform::FormFields& form = apiHttp.forms.back();
    // The last form is used from here on, so this makes sure that it is the registration and not
    // some other post that followed it.
    ASSERT_EQ(apiHttp.asked.back(), "save_extend_data");
    std::vector<std::string> names;
    for (auto& [k, v] : form) names.push_back(k);
    // The order counts too, because the record is picked out below by its position, form[3].
    EXPECT_EQ(names, (std::vector<std::string>{"extendcode", "id", "pw", "extenddata", "extendpw"}));
    userdata::ExtendData stored;
    ASSERT_TRUE(userdata::SaveManagers::decrypt(form[3].second, stored));
    EXPECT_EQ(stored.userId, u->identity.userId);
    EXPECT_EQ(stored.userName, "Hanako");
    EXPECT_EQ(stored.extendPw, "abc12345");
    EXPECT_EQ(stored.userPwBase, u->identity.accessPassBaseLong());
    // The server must hand back exactly the text that was posted. The question goes past ApiHttp,
    // so form is still the last recorded post.
    EXPECT_EQ(ask("load_extend_data", {{"extendcode", "791454267029687"}, {"extendpw", "abc12345"}}),
              form[3].second);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("abc12345"), std::string::npos) << "the password reached the log: " << line;
        EXPECT_EQ(line.find(form[3].second), std::string::npos) << "the record reached the log";
    }

    driver.run(30);  // the fade, which takes presses, ends
    clickButton(*vm->extendSaveComplete, "ClipboardButton");
    EXPECT_EQ(clipboard.text(), "791454267029687");
    clickButton(*vm->extendSaveComplete, "CompleteButton");
    EXPECT_TRUE(stepUntil([&] { return vm->mainmenu->activeInHierarchy(); }));
}

TEST_F(TakeoverTest, AFailedRegistrationShowsTheFailurePanelAndADuplicateCodeGetsOneMoreTry) {
    auto u = device;
    bindOnServer(*u);
    struct Case {
        const char* what;
        std::function<void(ApiHttp&)> hook;
        bool registered;
        // The number of save_extend_data posts that a single confirmation may cause.
        size_t posts;
    };
    // An HTTP error or a time-out is not tried again, so those rows have one post. A "QZ0010"
    // answer brings exactly one more try: the second refusal in a row ends in the failure panel,
    // while after a single one the second post reaches the API and registers.
    const Case cases[] = {
        {"HTTP 500", [](ApiHttp& h) { h.failures["save_extend_data"] = 500; }, false, 1},
        {"time-out", [](ApiHttp& h) { h.silent["save_extend_data"] = true; }, false, 1},
        {"duplicate twice",
         [](ApiHttp& h) {
             h.answers["save_extend_data"] = {"QZ0010", "QZ0010"};
         },
         false, 2},
        {"duplicate once", [](ApiHttp& h) { h.answers["save_extend_data"] = {"QZ0010"}; }, true, 2},
    };
    for (const Case& c : cases) {
        // The hooks of the previous row would otherwise still be in force.
        apiHttp.failures.clear();
        apiHttp.answers.clear();
        apiHttp.silent.clear();
        c.hook(apiHttp);
        showPage(&shell::VPT::EXTEND_SAVE);
        auto& page = savePage();
        int part = 0;
        // Counts up from 0, so a second try gets a different random part and with it a chance of a
        // code that is still free.
        page.randomPart = [&part] { return part++; };
        typePasswords("abc12345", "abc12345");
        clickButton(*vm->extendSave, "RegistButton");
        // The record of posts runs through the whole test, so the count before the press is taken
        // off afterwards. The last row, for example, starts with the 1 + 1 + 2 = 4 posts of the
        // rows before it and ends at 6.
        const size_t before = static_cast<size_t>(
            std::count(apiHttp.asked.begin(), apiHttp.asked.end(), std::string("save_extend_data")));
        clickButton(*vm->extendSave, "CompleteButton");
        ASSERT_TRUE(stepUntil([&] { return loadingDone(); }, 400)) << c.what;
        // The result is dropped on purpose: in the failing rows the completion page must not come,
        // and the 30 frames give it time to appear if it wrongly would.
        stepUntil([&] { return vm->extendSaveComplete->activeInHierarchy(); }, 30);
        const size_t posts = static_cast<size_t>(std::count(apiHttp.asked.begin(), apiHttp.asked.end(),
                                                            std::string("save_extend_data"))) -
                             before;
        EXPECT_EQ(posts, c.posts) << c.what;
        EXPECT_EQ(vm->extendSaveComplete->activeInHierarchy(), c.registered) << c.what;
        if (!c.registered) {
            EXPECT_TRUE(shown(page.ngDialogGo)) << c.what;
            EXPECT_FALSE(shown(page.okDialogGo)) << c.what;
        }
        vm->pageChangeAction(&shell::VPT::MAIN_MENU);
        driver.step();
    }
}

TEST_F(TakeoverTest, EachOutcomeOfATakeoverShowsItsMessage) {
    // The device gets an id and a name of its own, so that a takeover that went through by mistake
    // would show in the user's id.
    device->identity.userId = "7700001";
    device->identity.name = "Device";
    auto a = accountOnServer("4455607", "Hanako");
    registerTakeover(*a, "791454267029687", "abc12345");
    struct Case {
        const char* what;
        // May be empty, as in the first two rows, which the real API answers; the loop tests for
        // that before it calls the hook.
        std::function<void(ApiHttp&)> hook;
        const char* code;
        const char* pass;
        Lstring message;
    };
    // The first two rows each miss the registered pair by one final character: the password ends
    // in 6 instead of 5, the code in 8 instead of 7. The texts tell a wrong password, an unknown
    // code, a failed connection and an unreadable record apart.
    const Case cases[] = {
        {"wrong password", {}, "791454267029687", "abc12346", social::ExtendExecDialog::passwordMessage()},
        {"unknown code", {}, "791454267029688", "abc12345", social::ExtendExecDialog::notRegisteredMessage()},
        {"server down", [](ApiHttp& h) { h.failures["load_extend_data"] = 503; }, "791454267029687",
         "abc12345", social::ExtendExecDialog::communicationMessage()},
        {"timed out", [](ApiHttp& h) { h.silent["load_extend_data"] = true; }, "791454267029687", "abc12345",
         social::ExtendExecDialog::communicationMessage()},
        {"not deciphered", [](ApiHttp& h) { h.answers["load_extend_data"] = {"bm90IGEgY2lwaGVy"}; },
         "791454267029687", "abc12345", social::ExtendExecDialog::contactFormMessage()},
        // A server that ignores the password still meets the record's own check.
        {"record's own check",
         [&](ApiHttp& h) {
             // The record holds abc12345 while the row types zzz99999. The ready answer skips the
             // server's own comparison, so the password message can come just from the dialog
             // comparing the two.
             userdata::ExtendData r(a->identity.userId, "Hanako", a->identity.accessPassBaseLong(),
                                    "791454267029687", "abc12345");
             h.answers["load_extend_data"] = {userdata::SaveManagers::encrypt(r)};
         },
         "791454267029687", "zzz99999", social::ExtendExecDialog::passwordMessage()},
    };
    for (const Case& c : cases) {
        apiHttp.failures.clear();
        apiHttp.answers.clear();
        apiHttp.silent.clear();
        if (c.hook) c.hook(apiHttp);
        tryTakeover(c.code, c.pass);
        auto& d = execDialog();
        EXPECT_TRUE(shown(d.confirmDialogGo)) << c.what;
        EXPECT_TRUE(shown(d.extendNgGo)) << c.what;
        EXPECT_FALSE(shown(d.extendOkGo)) << c.what;
        EXPECT_EQ(ngText(), c.message.toString()) << c.what;
        // No record is kept after a failure, so the Complete press that follows has nothing to
        // load.
        EXPECT_EQ(d.okExtendData, nullptr) << c.what;
        // Complete then only hides the panel.
        clickButton(*vm->extendExec_dialog, "CompleteButton");
        // Just the result panel goes away; the dialog around it stays open for another try, and
        // the device keeps its user.
        EXPECT_FALSE(shown(d.confirmDialogGo)) << c.what;
        EXPECT_TRUE(vm->extendExec_dialog->activeSelf()) << c.what;
        EXPECT_EQ(qod->usr()->identity.userId, "7700001") << c.what;
        // Closing the dialog and passing a frame lets the next row open it from the start, with
        // empty fields.
        vm->closeExtendExecDialog();
        driver.step();
    }
}

TEST_F(TakeoverTest, TheRightCodeAndPasswordTakeOverTheAccount) {
    device->identity.userId = "7700001";
    // A new player's device: the title offers the takeover.
    device->history.currentTutorialPhase = userdata::User().history.currentTutorialPhase;
    auto a = accountOnServer("4455607", "Hanako");
    registerTakeover(*a, "791454267029687", "abc12345");
    showPage(&shell::VPT::TITLE);
    clickButton(*vm->title, "ExtendsButton");
    ASSERT_TRUE(vm->extendExec_dialog->activeSelf());
    tryTakeover("791454267029687", "abc12345");
    auto& d = execDialog();
    EXPECT_TRUE(shown(d.extendOkGo));
    EXPECT_FALSE(shown(d.extendNgGo));
    // The dialog shows whose account the code belongs to before anything on the device is changed.
    EXPECT_EQ(d.confirmUserId->text(), "ID: 4455607");
    EXPECT_EQ(d.confirmUserName->text(), "Hanako");
    // This kept record is what the Complete button then works from.
    ASSERT_NE(d.okExtendData, nullptr);

    // Opened again, the dialog shows nothing of this attempt.
    vm->closeExtendExecDialog();
    driver.step();
    vm->openExtendExecDialog();
    driver.step();
    EXPECT_EQ(d.extendPwInputText->text(), "");
    EXPECT_EQ(d.extendCodeInputText->text(), "");
    EXPECT_FALSE(shown(d.confirmDialogGo));
    EXPECT_EQ(d.okExtendData, nullptr);
    EXPECT_TRUE(d.extendPwInputText->masked);

    // The same code works a second time, so a check that is not followed by Complete does not use
    // up the registration.
    tryTakeover("791454267029687", "abc12345");
    // Taken before the press, since the count has already risen through earlier saves; what
    // matters is that it grows.
    const int64_t saves = vm->localSaveCount;
    clickButton(*vm->extendExec_dialog, "CompleteButton");
    ASSERT_TRUE(stepUntil([&] { return vm->mainmenu->activeInHierarchy() && loadingDone(); }));
    EXPECT_EQ(qod->usr()->identity.userId, "4455607");
    EXPECT_EQ(qod->usr()->identity.name, "Hanako");
    // The password base comes over with the account, so the device can sign later posts as that
    // account.
    EXPECT_EQ(qod->usr()->identity.accessPassBaseLong(), a->identity.accessPassBaseLong());
    EXPECT_FALSE(vm->extendExec_dialog->activeSelf());
    EXPECT_GT(vm->localSaveCount, saves) << "the taken-over record goes to the device";
}

TEST_F(TakeoverTest, ARefusedLoadAfterAGoodCheckKeepsTheDialogOnTheContactMessage) {
    device->identity.userId = "7700001";
    auto a = accountOnServer("4455607", "Hanako");
    registerTakeover(*a, "791454267029687", "abc12345");
    tryTakeover("791454267029687", "abc12345");
    ASSERT_TRUE(shown(execDialog().extendOkGo));
    // Set after the check has succeeded, so the refusal meets the load that Complete starts. The
    // good check alone must not change the user.
    apiHttp.answers["load_user_version"] = {"QZ0009"};
    clickButton(*vm->extendExec_dialog, "CompleteButton");
    ASSERT_TRUE(stepUntil([&] { return loadingDone(); }, 400));
    // One more frame passes after the loading window has closed, so that the dialog can put up its
    // message before it is read.
    driver.step();
    auto& d = execDialog();
    EXPECT_TRUE(vm->extendExec_dialog->activeSelf());
    EXPECT_TRUE(shown(d.extendNgGo));
    EXPECT_EQ(ngText(), social::ExtendExecDialog::contactFormMessage().toString());
    EXPECT_EQ(qod->usr()->identity.userId, "7700001");
    EXPECT_FALSE(vm->mainmenu->activeInHierarchy());
}

TEST_F(TakeoverTest, TheDataMenuOpensTheRegistrationPage) {
    showPage(&shell::VPT::MAIN_MENU);
    clickButton(*vm->mainmenu, "DataButton");
    ASSERT_TRUE(vm->dataMenuDialog->activeSelf());
    clickButton(*vm->dataMenuDialog, "ExtendSaveButton");
    EXPECT_TRUE(stepUntil([&] { return vm->extendSave->activeInHierarchy(); }));
}

// The pages and the dialog as each language draws them; scripts/screens
// keeps the frames as extend-*-ja.png / extend-*-en.png.
class TakeoverInLanguageTest : public TakeoverTest, public ::testing::WithParamInterface<bool> {
public:
    // The system language is taken on the first frame.
    TakeoverInLanguageTest() {
        // The parameter is true for English and false for Japanese. It has to be set in the
        // constructor, before any test steps a frame.
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
    // The frame of what is shown, once its layout is checked.
    void shot(const std::string& name, GameObject& shown) {
        // The page gets twenty frames before its layout is measured and its frame is kept, so
        // neither is taken in the moment of opening.
        driver.run(20);
        const auto faults = LayoutChecks::faults(shown);
        // An expectation and not an assertion, so the screenshot of a page with layout faults can
        // still be kept and looked at.
        EXPECT_TRUE(faults.empty()) << name << ":\n  " << framework::Tamvoks::joining(faults, "\n  ");
        screenshotIfAsked(name + (GetParam() ? "-en" : "-ja"));
    }
};

TEST_P(TakeoverInLanguageTest, DrawsTheRegistrationTheCompletionAndTheTakeover) {
    auto u = device;
    bindOnServer(*u);
    driver.step();
    ASSERT_EQ(framework::Const::locale(), GetParam() ? &framework::Locale::EN : &framework::Locale::JA);
    showPage(&shell::VPT::EXTEND_SAVE);
    auto& page = savePage();
    // The fixed time and random part give the code 791454267029687, which the takeover part of
    // this test types in again further down.
    page.clock = [] { return framework::DateTime(2026, 12, 29, 23, 59, 59); };
    page.randomPart = [] { return 9999; };
    typePasswords("abc_1234", "abc_1234");
    clickButton(*vm->extendSave, "RegistButton");
    shot("extend-save-rule", *vm->extendSave);
    typePasswords("abc12345", "abc12346");
    clickButton(*vm->extendSave, "RegistButton");
    shot("extend-save-mismatch", *vm->extendSave);
    // The mismatch panel is closed first, since it lies over the page whose button is pressed
    // next.
    clickButton(*page.pwngDialogGo, "CloseButton");
    // Stays in force until the hooks are cleared below, so this registration fails and the failure
    // panel can be drawn.
    apiHttp.failures["save_extend_data"] = 500;
    typePasswords("abc12345", "abc12345");
    clickButton(*vm->extendSave, "RegistButton");
    clickButton(*vm->extendSave, "CompleteButton");
    ASSERT_TRUE(stepUntil([&] { return loadingDone() && shown(page.ngDialogGo); }, 400));
    shot("extend-save-failure", *vm->extendSave);
    clickButton(*page.ngDialogGo, "CloseButton");
    apiHttp.failures.clear();
    // Nothing is typed again: the passwords stay in their fields through the failure panel, and
    // this second registration reaches the API.
    clickButton(*vm->extendSave, "RegistButton");
    clickButton(*vm->extendSave, "CompleteButton");
    ASSERT_TRUE(stepUntil([&] { return vm->extendSaveComplete->activeInHierarchy() && loadingDone(); }));
    shot("extend-save-complete", *vm->extendSaveComplete);

    showPage(&shell::VPT::TITLE);
    // Uses the registration made above, so the account found is the device's own. Complete is not
    // pressed, and the test ends with the dialog's two results drawn.
    tryTakeover("791454267029687", "abc12345");
    ASSERT_TRUE(shown(execDialog().extendOkGo));
    shot("extend-exec-success", *vm->extendExec_dialog);
    vm->closeExtendExecDialog();
    driver.step();
    // The code is right and the password keeps to the length rule, but it is not the registered
    // one, so the dialog shows its failure side.
    tryTakeover("791454267029687", "abc99999");
    ASSERT_TRUE(shown(execDialog().extendNgGo));
    shot("extend-exec-failure", *vm->extendExec_dialog);
}

INSTANTIATE_TEST_SUITE_P(Languages, TakeoverInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
