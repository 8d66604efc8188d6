// What happens to whatever escapes an event handler: the program's own exceptions
// go to the error box, anything else to the log, and the message loop goes on.

#include "EventHandler.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the place of the error box and the log and keeps both apart, so that a test sees which way
// a failure went and that the other stayed unused.
class RecordingSink : public EventErrorSink {
public:
    // Keeps the text rather than the exception, which is only lent for the call.
    void ShowException(const Exception& e) override { shown.push_back(e.Message()); }
    void Warn(const std::string& what) override { warned.push_back(what); }

    std::vector<std::string> shown;
    std::vector<std::string> warned;
};

TEST(EventHandler, ExceptionGoesToTheErrorBox)
{
    RecordingSink sink;
    EXPECT_NO_THROW(DispatchEventHandler([] { throw EDivByZero(); }, sink));
    EXPECT_EQ(sink.shown, std::vector<std::string>{"Division by zero"});
    EXPECT_TRUE(sink.warned.empty());
}

TEST(EventHandler, StandardExceptionIsLoggedWithItsText)
{
    RecordingSink sink;
    EXPECT_NO_THROW(DispatchEventHandler([] { throw std::runtime_error("no space left"); }, sink));
    ASSERT_EQ(sink.warned.size(), 1u);
    // Searches for the text instead of comparing the whole line, which leaves the words around it
    // open.
    EXPECT_NE(sink.warned.front().find("no space left"), std::string::npos) << sink.warned.front();
    EXPECT_TRUE(sink.shown.empty());
}

TEST(EventHandler, AnythingElseIsLogged)
{
    RecordingSink sink;
    EXPECT_NO_THROW(DispatchEventHandler([] { throw 42; }, sink));
    // An int carries no text to look for, so the count is all that is checked.
    EXPECT_EQ(sink.warned.size(), 1u);
}

TEST(EventHandler, QuietHandlerRunsOnceAndReportsNothing)
{
    RecordingSink sink;
    int calls = 0;
    DispatchEventHandler([&] { ++calls; }, sink);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sink.shown.empty() && sink.warned.empty());
}

TEST(EventHandler, ControlsCallThroughTheApplicationsSink)
{
    RecordingSink sink;
    SetEventErrorSink(&sink);
    EXPECT_NO_THROW(CallEventHandler([] { throw EConvertError("'x' is not a valid integer value"); }));
    // The sink is a local of this test, so the pointer must be taken back before it dies; the test
    // below also counts on none being set.
    SetEventErrorSink(nullptr);
    EXPECT_EQ(sink.shown, std::vector<std::string>{"'x' is not a valid integer value"});
}

TEST(EventHandler, WithoutApplicationTheFailureReachesTheCaller)
{
    EXPECT_THROW(CallEventHandler([] { throw EDivByZero(); }), EDivByZero);
}

TEST(EventHandler, FiredEventReachesItsHandlerOnceWithItsArguments)
{
    std::vector<std::pair<int*, int>> calls;
    std::function<void(int*, int)> event;
    int sender = 0;
    EXPECT_NO_THROW(FireEvent(event, &sender, 7));
    event = [&](int* s, int at) { calls.emplace_back(s, at); };
    FireEvent(event, &sender, 7);
    EXPECT_EQ(calls, (std::vector<std::pair<int*, int>>{{&sender, 7}}));
}

TEST(EventHandler, FiredEventsFailureGoesToTheApplicationsSink)
{
    RecordingSink sink;
    SetEventErrorSink(&sink);
    const std::function<void()> event = [] { throw EDivByZero(); };
    EXPECT_NO_THROW(FireEvent(event));
    SetEventErrorSink(nullptr);
    EXPECT_EQ(sink.shown, std::vector<std::string>{"Division by zero"});
}

} // namespace
