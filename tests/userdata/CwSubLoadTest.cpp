// The crossword category's own load: its word list and added-word list come
// from the device cache unless a fresh load is asked for, and otherwise from
// the server's "words.txt" and "addWords.txt" of the category's folder.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/SystemRootScene.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/services/HttpClient.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace {

// Answers each form post from a table of files by its "path" field; a path
// not in the table fails with a 500.
class FileServer final : public platform::HttpClient {
public:
    // The lookup is by the exact path, so a single differing character counts as a missing file.
    // Tests may change the table between loads.
    std::map<std::string, std::string> files;
    // Paths in the order they were posted, those that then fail included, so a test can check both
    // the order of the requests and that none was made.
    std::vector<std::string> asked;

    platform::HttpRequestId post(const std::string&, const platform::FormFields& fields,
                                 platform::HttpCallback callback) override {
        std::string path;
        for (const auto& [k, v] : fields)
            if (k == "path") path = v;
        asked.push_back(path);
        platform::HttpResult r;
        if (auto it = files.find(path); it != files.end()) {
            r.ok = true;
            r.status = 200;
            r.body = it->second;
        } else {
            r.status = 500;
        }
        // The answer is worked out now but handed over in poll, so a caller never has its callback
        // run inside post. Changing the table afterwards does not alter an answer already queued.
        pending_.push_back({std::move(callback), r});
        return ++id_;
    }
    // The callback is dropped here: a load that used get instead of post would never be answered.
    platform::HttpRequestId get(const std::string&, platform::HttpCallback) override { return ++id_; }
    void cancel(platform::HttpRequestId) override {}
    void poll() override {
        // The queue is moved out before the callbacks run, because a callback may post again.
        // Pushing into the vector being walked could invalidate the loop; this way the new request
        // waits for the next poll.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& [cb, r] : due) cb(r);
    }
    size_t pendingCount() const override { return pending_.size(); }

private:
    std::vector<std::pair<platform::HttpCallback, platform::HttpResult>> pending_;
    platform::HttpRequestId id_ = 0;
};

class CwSubLoadTest : public stagetest::StageModelTest {
protected:
    void SetUp() override {
        root.scene.setService<platform::HttpClient>(&server);
        // Queued answers are delivered by this input phase. Without it the load would wait for its
        // posts for ever.
        root.scene.addInputPhase([this] { server.poll(); });
        auto& sm = root.scene.createObject("SaveManager").addComponent<userdata::SaveManager>();
        root.qod->saveManager = &sm;
        root.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        // The tests write the cache through this pointer, so it has to be the same object the user
        // holds. A save of another kind would leave it null.
        save = std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(user->localOnlySave);
        // The blank line and the final line break are there on purpose: four lines of text, one of
        // them empty, must give three words.
        server.files["category/77/k/words.txt"] = "アリ\nトリ\n\nコアラ\n";
        server.files["category/77/k/addWords.txt"] = "ゴリラ\n";
    }
    void load(bool forceRemote) {
        ASSERT_TRUE(root.run(*root.qod, userdata::CatalogueLoader::subLoad(category, root.qod, forceRemote)));
    }

    // Declared before the scene, so it is destroyed after it: the scene holds the server's address
    // as a service and in its input phase.
    FileServer server;
    testscene::SystemRootScene root;
    std::shared_ptr<userdata::User> user = std::make_shared<userdata::User>();
    std::shared_ptr<userdata::CwLocalOnlySave> save;
    // The id "77" and the key "k" make up the folder "category/77/k/" that the table above is
    // keyed by.
    std::shared_ptr<catalogue::CwStageCategory> category = stagetest::cwCategory("k", "", "77");
};

TEST_F(CwSubLoadTest, TheServerFilesGiveTheListsWhenTheCacheHasNone) {
    // An entry that exists but is empty counts as no cache, so the server is still asked. The
    // added words have no entry set at all.
    save->category2words.set("k", "");
    load(false);
    EXPECT_EQ(category->words, "アリ;トリ;コアラ") << "one word per non-empty line";
    EXPECT_EQ(category->addWords, "ゴリラ");
    EXPECT_EQ(server.asked,
              (std::vector<std::string>{"category/77/k/words.txt", "category/77/k/addWords.txt"}));
}

TEST_F(CwSubLoadTest, TheCacheIsUsedUnlessAFreshLoadIsAskedFor) {
    save->category2words.set("k", "イヌ;ネコ");
    save->category2addWords.set("k", "ウマ");
    load(false);
    EXPECT_EQ(category->words, "イヌ;ネコ");
    EXPECT_EQ(category->addWords, "ウマ");
    EXPECT_TRUE(server.asked.empty());

    // The cache entries are still filled at this point, so the changed lists can only come from
    // the server's files.
    load(true);
    EXPECT_EQ(category->words, "アリ;トリ;コアラ");
    EXPECT_EQ(category->addWords, "ゴリラ");
}

TEST_F(CwSubLoadTest, AFileThatCannotBeReadLeavesItsListEmpty) {
    // An old value shows that a load replaces the list and does not add to it.
    category->words = "古い";
    // With its entry gone the post is answered with a 500. The load must still run to its end and
    // give the other list.
    server.files.erase("category/77/k/addWords.txt");
    load(true);
    EXPECT_EQ(category->words, "アリ;トリ;コアラ");
    EXPECT_EQ(category->addWords, "");
}

}  // namespace
