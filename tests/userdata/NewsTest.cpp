// The news: reading news lines into terms, the current addresses at a given
// local time, and the server call behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LiveServerTest.hpp"
#include "framework/DateTime.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/NewsManagers.hpp"

using framework::DateTime;
using userdata::NewsManagers;
using userdata::TermAndUrl;

namespace {

// Checks the news feature at three depths: single lines through toTermAndUrl, single terms through
// contains, and whole loads through a NewsManager that talks to a test server. The fixture tests
// script the server's reply first, then run a task to its end and read the manager's public lists.
// Time is injected as a function, so a test decides which terms are current by setting now before
// it starts a load. The line format and day bounds settled by the first tests are what the
// expected lists of the load tests rest on.
struct LineCase {
    const char* line;
    std::optional<std::string> url;  // none: the line is dropped
    DateTime from, to;
};

class NewsLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(NewsLine, ReadsAsATermAndAnAddress) {
    const LineCase& c = GetParam();
    const TermAndUrl t = NewsManagers::toTermAndUrl(c.line);
    EXPECT_EQ(t.url, c.url);
    // A dropped line has to carry the bounds of EMPTY() as well as no address. The {} bounds in
    // those table rows are placeholders that are not compared.
    if (!c.url) {
        EXPECT_EQ(t.from, NewsManagers::EMPTY().from);
        EXPECT_EQ(t.to, NewsManagers::EMPTY().to);
        return;
    }
    EXPECT_EQ(t.from, c.from);
    EXPECT_EQ(t.to, c.to);
}

// A term covers whole days: "20240301,20240305" runs from 1 March 00:00:00 to 5 March 23:59:59.
// The calendar is checked too, so 20240229 is accepted in a leap year while 20240230 drops the
// line.
INSTANTIATE_TEST_SUITE_P(
    Lines, NewsLine,
    ::testing::Values(
        LineCase{"20240301,20240305,https://crossword.example/n/1", "https://crossword.example/n/1",
                 DateTime(2024, 3, 1), DateTime(2024, 3, 5, 23, 59, 59)},
        // An empty end day is the start day; every field is trimmed.
        LineCase{"  20240310 , ,  https://crossword.example/n/2  ", "https://crossword.example/n/2",
                 DateTime(2024, 3, 10), DateTime(2024, 3, 10, 23, 59, 59)},
        // Fields after the third are ignored.
        LineCase{"20240229,20240301,https://crossword.example/n/3,extra,more",
                 "https://crossword.example/n/3", DateTime(2024, 2, 29), DateTime(2024, 3, 1, 23, 59, 59)},
        // Fewer than three fields.
        LineCase{"20240310,https://crossword.example/n/4", std::nullopt, {}, {}},
        LineCase{"", std::nullopt, {}, {}},
        // Days that are not real eight-digit dates.
        LineCase{"2024031,20240311,https://crossword.example/n/5", std::nullopt, {}, {}},
        LineCase{"20240230,,https://crossword.example/n/6", std::nullopt, {}, {}},
        LineCase{"20240310,soon,https://crossword.example/n/7", std::nullopt, {}, {}},
        LineCase{",,https://crossword.example/n/8", std::nullopt, {}, {}}));

// Both bounds are inclusive, so the probes sit one second either side of them: 9 March 23:59:59 is
// out, 10 March 00:00:00 is in, and the same step is tested after 12 March.
TEST(NewsTerm, IncludesItsLastSecondAndNotTheNextDay) {
    const TermAndUrl t = NewsManagers::toTermAndUrl("20240310,20240312,https://crossword.example/n");
    EXPECT_FALSE(t.contains(DateTime(2024, 3, 9, 23, 59, 59)));
    EXPECT_TRUE(t.contains(DateTime(2024, 3, 10, 0, 0, 0)));
    EXPECT_TRUE(t.contains(DateTime(2024, 3, 12, 23, 59, 59)));
    EXPECT_FALSE(t.contains(DateTime(2024, 3, 13, 0, 0, 0)));
}

TEST(NewsTerm, AnUnreadableDateIsLogged) {
    // The capture has to exist before the line is parsed, or the message would be missed.
    platform::LogCapture log;
    EXPECT_FALSE(NewsManagers::toTermAndUrl("2024-03-10,,https://crossword.example/n").url);
    EXPECT_TRUE(log.contains("2024-03-10"));
}

// ---------------------------------------------------------------- with the server

class NewsLoadTest : public livetest::LiveServerTest {
public:
    void SetUp() override {
        // The base set-up comes first because scene and sm, used below, come from it.
        LiveServerTest::SetUp();
        news = &scene.createObject("NewsManager").addComponent<userdata::NewsManager>();
        news->saveManager = sm;
        // The clock reads the fixture's member at each call, so assigning now in a test moves the
        // time for later loads.
        news->now = [this] { return now; };
    }
    int newsRequests() {
        auto names = api->receivedEndpoints();
        return static_cast<int>(std::count(names.begin(), names.end(), "get_news_csv"));
    }

    userdata::NewsManager* news = nullptr;
    // The last second of 12 March: a term ending that day still counts, one starting on the 13th
    // does not yet.
    DateTime now{2024, 3, 12, 23, 59, 59};
};

TEST_F(NewsLoadTest, TheServersLinesComeBackWithoutEmptyOnesAndNoneAfterAFailure) {
    // Lines are split at "\n" alone, so the "\r" stays on the first one. The blank lines go, but
    // "short,line" stays because this call does not look at the fields.
    api->answer("get_news_csv", "20240301,,https://crossword.example/a\r\n\n\nshort,line\n");
    // A marker that tells a callback given an empty list from a callback that never ran.
    std::vector<std::string> lines{"(no callback)"};
    run(sm->getNewsCsv([&](std::vector<std::string> l) { lines = std::move(l); }));
    EXPECT_EQ(lines, (std::vector<std::string>{"20240301,,https://crossword.example/a\r", "short,line"}));

    api->clearHooks();
    api->failWith("get_news_csv", 500);
    lines = {"(no callback)"};
    run(sm->getNewsCsv([&](std::vector<std::string> l) { lines = std::move(l); }));
    EXPECT_TRUE(lines.empty());
}

TEST_F(NewsLoadTest, KeepsTheReadableLinesAndTheAddressesCurrentAtTheLoad) {
    api->answer("get_news_csv",
                "20240312,,https://crossword.example/today\n"
                "20240301,20240311,https://crossword.example/over\n"
                "20240313,20240320,https://crossword.example/coming\n"
                "20240310,https://crossword.example/short\n"
                "20240301,20241231,https://crossword.example/year\n");
    run(news->loadNewsCsvAndCreateUrlListIfNotLoaded());
    EXPECT_TRUE(news->loaded);
    // An assertion that stops the test, since element 1 is read next. Of five lines the two-field
    // one is dropped, and terms that are over or still to come are kept here.
    ASSERT_EQ(news->newsTermAndUrls.size(), 4u);
    EXPECT_EQ(news->newsTermAndUrls[1].url, "https://crossword.example/over");
    EXPECT_EQ(news->nowOnAirNewsUrls, (std::vector<std::string>{"https://crossword.example/today",
                                                                "https://crossword.example/year"}));

    // Once loaded, the guarded loader asks nothing; the load itself reads anew.
    now = DateTime(2024, 3, 13);
    run(news->loadNewsCsvAndCreateUrlListIfNotLoaded());
    EXPECT_EQ(newsRequests(), 1);
    run(news->newsLoadTask());
    EXPECT_EQ(newsRequests(), 2);
    EXPECT_EQ(news->nowOnAirNewsUrls, (std::vector<std::string>{"https://crossword.example/coming",
                                                                "https://crossword.example/year"}));
}

TEST_F(NewsLoadTest, AFailedRequestLeavesNoNewsButCountsAsLoaded) {
    // An old address is planted so that the last check proves a failed load empties the list and
    // does not merely leave it alone.
    news->nowOnAirNewsUrls = {"https://crossword.example/stale"};
    api->failWith("get_news_csv", 503);
    run(news->newsLoadTask());
    EXPECT_TRUE(news->loaded);
    EXPECT_TRUE(news->newsTermAndUrls.empty());
    EXPECT_TRUE(news->nowOnAirNewsUrls.empty());
}

}  // namespace
