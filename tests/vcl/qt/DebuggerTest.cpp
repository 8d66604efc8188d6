#include "Debugger.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Debugger, NotPresentWhenNothingTraces)
{
    EXPECT_FALSE(IsDebuggerPresent());
}

TEST(Debugger, PresentOnceAParentTraces)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The parent becomes this process's tracer, as a debugger would.
        const bool traced = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0;
        _exit(traced && IsDebuggerPresent() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
