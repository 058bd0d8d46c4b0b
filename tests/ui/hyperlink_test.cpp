#include <gtest/gtest.h>
#include "ui/hyperlink.h"
TEST(HyperLink, Builds) { CHyperLink link; EXPECT_EQ(link.State(), 0u); }
