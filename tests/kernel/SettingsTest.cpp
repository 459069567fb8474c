/*
 * Checks settings first without a configuration file and then with one. The order matters, since
 * the entry written later for the debug marker outweighs the marker file that counted before.
 */
#include "kernel/Settings.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

TEST(Settings, FileOverridesTheDefaults)
{
    platform::WriteWholeFile("#80917", "");
    EXPECT_TRUE(IsMarkerPresent(SETTING_DEBUG_MARKER));
    EXPECT_FALSE(IsMarkerPresent(SETTING_PROBE_MARKER));
    EXPECT_EQ(ReadSetting(SETTING_LOG_ARCHIVE_PASSWORD).size(), 49u);

    platform::MakeDirectory("Config");
    platform::WriteWholeFile("Config/modules.ini", "[Markers]\r\nDebug=\r\n[netbar]\r\nkey = #a;b=c\r\n");
    EXPECT_FALSE(IsMarkerPresent(SETTING_DEBUG_MARKER));
    // The value is split off at the first equals sign, and a semicolon inside it starts no
    // comment.
    EXPECT_EQ(ReadSetting(SETTING_NETBAR_KEY), "#a;b=c");
    EXPECT_EQ(ReadSetting(SETTING_NETBAR_GATEWAY), "localhost");
}
