// The controls behind the toolkit's handles: found while they are there, and a
// handle of no control, or of one gone, finds nothing.

#include "ControlRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Control {};
using Registry = TControlRegistry<int, Control>;

TEST(ControlRegistry, FindsAControlOnlyWhileItIsThere)
{
    Control first, second;
    Registry::Add(1, &first);
    Registry::Add(2, &second);
    EXPECT_EQ(Registry::Find(1), &first);
    EXPECT_EQ(Registry::Find(2), &second);
    EXPECT_EQ(Registry::Find(3), nullptr);
    Registry::Remove(1);
    EXPECT_EQ(Registry::Find(1), nullptr);
    EXPECT_EQ(Registry::Find(2), &second);
    Registry::Remove(2);
}

} // namespace
