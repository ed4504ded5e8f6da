/*
 * Checks which strings count as web links and that OpenUrl passes a good one to the opener and
 * refuses a bad one. The link table calls IsWebLink directly. The fixture installs an opener that
 * records into opened_, so a test run starts no browser, while log_ captures what OpenUrl writes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"

namespace {

TEST(OpenUrl, OnlyAbsoluteWebLinksPass) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=studio.onet.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/x", true},
        {"your facebook link", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpx://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"https://example.com/$(reboot)", true},  // no shell ever sees it
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsWebLink(c.url), c.web) << c.url;
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The opener captures this, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { engine::SetUrlOpener(nullptr); }
    std::vector<std::string> opened_;
    engine::LogCapture log_;
};

TEST_F(OpenUrlTest, AWebLinkGoesToTheOpener) {
    EXPECT_TRUE(engine::OpenUrl("https://example.com/onet"));
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.com/onet"});
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(OpenUrlTest, AnythingElseIsRefusedWithOneLogLine) {
    EXPECT_FALSE(engine::OpenUrl("your twitter link"));
    EXPECT_TRUE(opened_.empty());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0],
              "Not opening \"your twitter link\": only http and https links are opened");
}

}  // namespace
