/*
 * Parses marked-up text in one pass and fills three results side by side. The parser keeps a
 * pending stretch of text, from m_nStart to m_nPos, together with the colour, flags and id that
 * apply to it. A tag or inline code first closes that stretch as a segment, then changes the state
 * for what follows. Colour and link codes go to the display text only, while the text itself goes
 * to all three results.
 */
#include "playcore/hintcenter/RichText.h"

#include "host/IChatMgr.h"
#include "kernel/Wire.h"
#include "playcore/hintcenter/Palette.h"

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr size_t INLINE_CODE_LENGTH = 4;
constexpr size_t MAX_LINK_MARKUP = 127;

enum ELinkId : int32_t { LINK_ID_ITEM = 1, LINK_ID_PLAYER = 2, LINK_ID_FAMILY = 3 };

/// The UI's own opening tag for a link; empty for an id that it does not know.
std::string LinkMarkup(int32_t nId, std::string_view argument, std::string_view label)
{
    if (nId < LINK_ID_ITEM || nId > LINK_ID_FAMILY)
        return {};
    const char* pszKind =
        nId == LINK_ID_ITEM ? "WP" : Unscramble(nId == LINK_ID_PLAYER ? SCRAMBLED("JS") : SCRAMBLED("JZ"));
    const std::string strTarget(nId == LINK_ID_ITEM ? argument : label);
    const std::string strOpen =
        Format(Unscramble(SCRAMBLED("/<%s=%s,%s")), pszKind, strTarget.c_str(), std::string(label).c_str());
    // Clipping comes before the '>' is added, so even an overlong link stays closed, within 127
    // bytes. An item with argument "12" and label "Sword" gives "/<WP=12,Sword>"; the other kinds
    // use the label as their target too.
    return std::string(ClipText(strOpen, MAX_LINK_MARKUP - 1)) + '>';
}

int32_t NumberOfTag(std::string_view tag)
{
    const size_t nEquals = tag.find('=');
    return nEquals == NOT_FOUND ? 0 : LeadingInt(tag.substr(nEquals + 1));
}

uint32_t FlagOfTag(char cLetter)
{
    switch (cLetter) {
    case 'b':
        return RICH_BOLD;
    case 'a':
        return RICH_LINK;
    case 'p':
        return RICH_PARAGRAPH;
    case 't':
        return RICH_TAGGED;
    default:
        return 0;
    }
}

} // namespace

/// One pass over the text, a whole GBK character at a time.
class CRichText::CParser {
public:
    CParser(CRichText& result, std::string_view text, ERichMode eMode) : m_Result(result), m_Text(text), m_eMode(eMode)
    {
    }

    void Run()
    {
        // The display text begins with the mode's default: "/C30" for chat, "/C00" for the others.
        ShowColour(0);
        while (m_nPos < m_Text.size()) {
            if (IsAtTag())
                ReadTag();
            else if (IsAtInlineCode())
                ReadInlineCode();
            else
                m_nPos += CharLengthAt(m_Text, m_nPos);
        }
        if (m_nPos > m_nStart)
            CloseSegment();
    }

private:
    char Ahead(size_t nDistance) const
    {
        // The zero past the end lets the tests below look ahead without checking the length.
        return m_nPos + nDistance < m_Text.size() ? m_Text[m_nPos + nDistance] : '\0';
    }
    void ShowColour(uint32_t dwIndexOrColour) { m_Result.m_strDisplay += InlineCodeOf(dwIndexOrColour, m_eMode); }
    void ResumeAt(size_t nPos) { m_nStart = m_nPos = std::min(nPos, m_Text.size()); }

    /// "[s" and "[/s" belong to placeholders, and stay.
    bool IsAtTag() const
    {
        if (Ahead(0) != '[')
            return false;
        // Any closing tag but "[/s" is taken as mark-up, even with an unknown letter, while an
        // unknown opening tag stays as text. 'c' is tested by itself because it has no flag.
        return Ahead(1) == '/' ? Ahead(2) != 's' : Ahead(1) == 'c' || FlagOfTag(Ahead(1)) != 0;
    }

    bool IsAtInlineCode() const
    {
        if (Ahead(0) != '/' || Ahead(1) != 'C' || Ahead(3) == '\0')
            return false;
        // The code is four bytes long. If its last byte began a two-byte character, taking it
        // would cut that character in half. The two bytes are not checked for being digits.
        const bool bWouldSplitPair = CharLengthAt(m_Text, m_nPos + 2) == 1 && CharLengthAt(m_Text, m_nPos + 3) == 2;
        return !bWouldSplitPair;
    }

    void CloseSegment(bool bConvertPictures = false)
    {
        // The default becomes the current colour and stays so for later segments, until a tag or
        // code changes it.
        if (m_dwColour == 0)
            m_dwColour = DefaultColour(m_eMode);
        stRichSegment segment{std::string(m_Text.substr(m_nStart, m_nPos - m_nStart)), m_dwColour, m_dwFlags, m_nId};
        // The display text takes the picture reference as written; the plain text and the segment
        // take the converted form. The caller must move m_nStart on afterwards, or the same text
        // would be added twice.
        m_Result.m_strDisplay += segment.strText;
        if (bConvertPictures)
            ConvertPictures(segment);
        m_Result.m_strPlain += segment.strText;
        m_Result.m_vecSegments.push_back(std::move(segment));
    }

    void ConvertPictures(stRichSegment& segment) const
    {
        if (!m_Result.m_pChat || segment.strText.find("/[WPM=") == NOT_FOUND)
            return;
        char szConverted[260] = {};
        int32_t nCode = 0;
        m_Result.m_pChat->ConvertPictures(szConverted, sizeof(szConverted), segment.strText.c_str(), &nCode);
        segment.strText = TextOf(szConverted);
        // This recolours the one segment and not the text after it. A code left at 0 means index
        // 17, white.
        segment.dwColour = PaletteColour(IndexOfInlineCode(nCode), m_eMode, 0);
    }

    void ReadTag()
    {
        // A tagged region counts even when it is empty: a countdown has no text of its own.
        if (m_nPos > m_nStart || (m_dwFlags & RICH_TAGGED))
            CloseSegment(true);
        m_nId = 0;

        const size_t nEnd = FindChar(m_Text, ']', m_nPos);
        // Without a closing bracket the rest of the text is dropped from all results.
        if (nEnd == NOT_FOUND)
            return ResumeAt(m_Text.size());
        const std::string_view tag = m_Text.substr(m_nPos + 1, nEnd - m_nPos - 1);
        // The position must be past the tag before OpenTag runs, since OpenLink reads the label
        // from there. The tag is not empty here: IsAtTag has seen a letter or '/' after the
        // bracket.
        ResumeAt(nEnd + 1);
        if (tag[0] != '/')
            OpenTag(tag[0], NumberOfTag(tag));
        else if (tag.size() == 2)
            CloseTag(tag[1]);
    }

    void OpenTag(char cLetter, int32_t nNumber)
    {
        m_dwFlags |= FlagOfTag(cLetter);
        if (cLetter == 'c') {
            // Numbers outside 1 to 19 give the default in both results. "[c=12]" shows "/C37" and
            // sets 0xFF2A97FD.
            ShowColour(static_cast<uint32_t>(std::max(nNumber, 0)));
            m_dwColour = PaletteColour(nNumber, m_eMode);
        }
        if (cLetter == 'a' || cLetter == 't')
            m_nId = nNumber;
        if (cLetter == 'a')
            OpenLink();
    }

    /// The label's first word says where the link leads, and is not shown.
    void OpenLink()
    {
        // The label ends at the next '[' or at the end of the text. For "[a=1]12 Sword[/a]" the
        // argument is "12" and "Sword" is what remains to be read as the segment. Without a space
        // the whole label serves as both, and nothing is hidden.
        const std::string_view label = m_Text.substr(0, FindChar(m_Text, '[', m_nPos)).substr(m_nPos);
        const size_t nSpace = label.find(' ');
        const size_t nHidden = nSpace == NOT_FOUND ? 0 : nSpace + 1;
        m_Result.m_strDisplay += LinkMarkup(m_nId, label.substr(0, nSpace), label.substr(nHidden));
        m_Result.m_bHasLink = true;
        ResumeAt(m_nPos + nHidden);
    }

    void CloseTag(char cLetter)
    {
        m_dwFlags ^= FlagOfTag(cLetter);
        if (cLetter == 'c') {
            m_dwColour = 0;
            ShowColour(0);
        }
        if (cLetter == 'a') {
            m_Result.m_strDisplay += Unscramble(m_eMode == RICH_MODE_CHAT ? SCRAMBLED("/</>/C30") : SCRAMBLED("/</>"));
            // The current colour is written again after the link's end, for the text that follows.
            if (m_dwColour != 0)
                ShowColour(m_dwColour);
        }
    }

    void ReadInlineCode()
    {
        if (m_nPos > m_nStart)
            CloseSegment();
        m_nId = 0;

        const std::string_view code = m_Text.substr(m_nPos, INLINE_CODE_LENGTH);
        // A negative number such as "/C-1" is shown as "/C00" and coloured as index 17, so both
        // results are white.
        m_Result.m_strDisplay += code[2] == '-' ? Unscramble(SCRAMBLED("/C00")) : code;
        m_dwColour = PaletteColour(IndexOfInlineCode(LeadingInt(code.substr(2))), m_eMode);
        ResumeAt(m_nPos + INLINE_CODE_LENGTH);
    }

    CRichText& m_Result;
    std::string_view m_Text;
    ERichMode m_eMode;
    size_t m_nPos = 0;
    size_t m_nStart = 0;     ///< of the segment that is being read
    uint32_t m_dwColour = 0; ///< 0: the mode's default
    uint32_t m_dwFlags = 0;
    int32_t m_nId = 0;
};

int32_t CRichText::ParseRichText(const char* pszText, ERichMode eMode)
{
    // The view refers to the caller's memory, so the text must not be one of this object's own
    // strings, which are cleared before parsing.
    const std::string_view text = OrEmpty(pszText);
    if (!pszText || text.size() > MAX_LENGTH)
        return 0;

    m_vecSegments.clear();
    m_strPlain.clear();
    m_strDisplay.clear();
    m_bHasLink = false;
    CParser(*this, text, eMode).Run();
    return 1;
}
