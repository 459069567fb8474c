/*
 * Converts between code page bytes and UTF-16. A Korean syllable and half a surrogate pair each
 * become a question mark.
 */
#include "platform/WideText.h"

#include <gtest/gtest.h>

TEST(WideText, ConvertsBothWaysAndMarksWhatTheCodePageLacks)
{
    EXPECT_TRUE(platform::ToWide("a\xCA\xC0") == u"a世");
    EXPECT_EQ(platform::FromWide(u"a世"), "a\xCA\xC0");
    EXPECT_EQ(platform::FromWide(u"\uD55Cz\xD800"), "?z?");
    EXPECT_EQ(platform::FromWide(u""), "");
}
