/*
 * Checks how CRichText turns marked-up text into coloured segments for drawing and into a display
 * text with the codes of the interface. ParseRichText does the work and the getters return the
 * results of the last text it accepted. The mode sets the starting colour, and the optional chat
 * module gives pictures their colour. Describe writes the segments as one string so that a table
 * row can hold the whole result.
 */
#include "playcore/hintcenter/RichText.h"

#include "standin/host/modules/World.h"

#include <gtest/gtest.h>

namespace {

/// "text:RRGGBB" and, where there are any, ":flags:id".
std::string Describe(const RichSegments& segments)
{
    std::string strOut;
    for (const stRichSegment& segment : segments) {
        // The mask removes the top byte, so the comparison covers the colour without its alpha.
        strOut += Format("%s%s:%06X", strOut.empty() ? "" : "|", segment.strText.c_str(), segment.dwColour & 0xFFFFFF);
        if (segment.dwFlags != 0)
            strOut += Format(":%x:%d", segment.dwFlags, segment.nId);
    }
    return strOut;
}

TEST(RichText, MarkUpBecomesSegmentsAndUiCodes)
{
    // A closing tag returns to the mode's colour, or in chat mode keeps the last one, as the "c"
    // in the second row shows. Unknown tags such as [sample] stay as text, but a known tag that is
    // not closed swallows the rest: "kept[c=2 lost" leaves "kept". Byte 0x81 makes the bracket
    // after it half of a character, so no tag begins there. /C needs two digits, so the last /C1
    // stays text.
    const struct {
        const char* pszText;
        const char* pszSegments;
        const char* pszDisplay;
        ERichMode eMode = RICH_MODE_PLAIN;
    } CASES[] = {
        {"[c=2]abc[/c]def", "abc:FF4200|def:FFFFFF", "/C00/C27abc/C00def"},
        {"[c=18]a[c=25]b[/c]c", "a:B9B9B9|b:F8E50F|c:F8E50F", "/C30/C42a/C30b/C30c", RICH_MODE_CHAT},
        {"[b]x[/b][p]y[/p]z", "x:FF4200:1:0|y:FF4200:1000:0|z:FF4200", "/C00xyz", RICH_MODE_ALERT},
        {"[c=2][a=1]42 Sword[/a]!", "Sword:FF4200:100:1|!:FF4200", "/C00/C27/<WP=42,Sword>Sword/</>/C27!"},
        {"[a=2]7 Ann[/a][a=9]x[/a]", "Ann:FFFFFF:100:2|x:FFFFFF:100:9", "/C00/<JS=Ann,Ann>Ann/</>/C00x/</>/C00"},
        {"[t=5][/t]", ":FFFFFF:10000:5", "/C00"},
        {"/C17a/C34b/C-1c/C99d/C1", "a:FFFFFF|b:95E200|c:FFFFFF|d/C1:F8E50F", "/C00/C17a/C34b/C00c/C99d/C1",
         RICH_MODE_BAR},
        {"x[sample] [/s]y", "x[sample] [/s]y:FFFFFF", "/C00x[sample] [/s]y"},
        {"[1] and [2]", "[1] and [2]:FFFFFF", "/C00[1] and [2]"},
        {"\x81[c \x81] /Ca中", "\x81[c \x81] /Ca中:FFFFFF", "/C00\x81[c \x81] /Ca中"},
        {"kept[c=2 lost", "kept:FFFFFF", "/C00kept"},
        {"[/", "", "/C00"},
    };
    for (const auto& row : CASES) {
        // A new parser for each row keeps colours and links of one text out of the next.
        CRichText rich(nullptr);
        ASSERT_EQ(rich.ParseRichText(row.pszText, row.eMode), 1);
        EXPECT_EQ(Describe(rich.GetSegments()), row.pszSegments) << row.pszText;
        EXPECT_EQ(rich.GetDisplayText(), row.pszDisplay) << row.pszText;
    }
}

TEST(RichText, ARefusedTextLeavesTheResultsAlone)
{
    CRichText rich(nullptr);
    rich.ParseRichText("/C17[a=1]42 Sword[/a]", RICH_MODE_PLAIN);
    EXPECT_EQ(rich.ParseRichText(nullptr, RICH_MODE_PLAIN), 0);
    // One character over the limit of 4096. The refused calls return 0, and the link and the word
    // from the first text can still be read.
    EXPECT_EQ(rich.ParseRichText(std::string(4097, 'x').c_str(), RICH_MODE_PLAIN), 0);
    EXPECT_EQ(rich.GetPlainText(), "Sword");
    EXPECT_TRUE(rich.HasLink());

    EXPECT_EQ(rich.ParseRichText(std::string(4096, 'x').c_str(), RICH_MODE_PLAIN), 1);
    // An accepted text replaces the earlier results entirely, the link flag included.
    EXPECT_FALSE(rich.HasLink());
}

TEST(RichText, TheChatModuleNamesPictures)
{
    // The parser is given only a pointer, so the chat module is declared first and outlives it.
    stChatMgr chat;
    chat.nPictureColour = 40;
    CRichText rich(&chat);
    rich.ParseRichText("[b]/[WPM=3][/b]!", RICH_MODE_PLAIN);
    EXPECT_EQ(Describe(rich.GetSegments()), "[picture]:E53CFE:1:0|!:FFFFFF");
    EXPECT_EQ(rich.GetDisplayText(), "/C00/[WPM=3]!");
}

} // namespace
