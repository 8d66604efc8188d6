// What the application's message loop does with whatever escapes an event handler
// other than the program's own exceptions: the loop goes on and the log says what
// happened.

#include "Application.h"
#include "OffscreenArguments.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QStringList warnings;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// The warnings logged while `handler` runs under the message loop's guard.
QStringList WarningsOfDispatch(const std::function<void()>& handler)
{
    OffscreenArguments args;
    TApplication application(args.argc, args.argv);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    EXPECT_NO_THROW(application.Dispatch(handler));
    qInstallMessageHandler(previous);
    return warnings;
}

TEST(MessageLoop, StandardExceptionIsLoggedWithItsText)
{
    const QStringList logged = WarningsOfDispatch([] { throw std::runtime_error("no space left"); });
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().contains("no space left")) << logged.front().toStdString();
}

TEST(MessageLoop, AnythingElseIsLogged)
{
    const QStringList logged = WarningsOfDispatch([] { throw 42; });
    EXPECT_EQ(logged.size(), 1);
}

TEST(MessageLoop, QuietHandlerLogsNothing)
{
    int calls = 0;
    EXPECT_TRUE(WarningsOfDispatch([&] { ++calls; }).isEmpty());
    EXPECT_EQ(calls, 1);
}

} // namespace
