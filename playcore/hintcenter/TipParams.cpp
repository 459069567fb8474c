/*
 * Expands a tip's text by filling its "[s=n]" placeholders and, when there is extra text, putting
 * words before the labels of its links. Without extra text a placeholder reads a cell of the
 * parameter table, so Set must have filled the row beforehand. With it, each placeholder takes the
 * next word, and n tells how that word is turned into a name. A short-lived CExpansion carries the
 * output, the word position and the colour through one text, while CTipParams holds the table and
 * does the lookups.
 */
#include "playcore/hintcenter/TipParams.h"

#include "kernel/Wire.h"

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr int32_t TABLE_KEY_PAIRS = 89;
constexpr size_t MAX_NAME_LENGTH = 127;
constexpr size_t MAX_PAIR_LENGTH = 63;
constexpr int32_t NO_COLOUR = -1;

/// A value may hold placeholders of its own, but one that holds itself must come to an end.
constexpr int32_t MAX_NESTED_EXPANSIONS = 32;

enum EPlaceholderKind : int32_t {
    KIND_WORD = 0,
    KIND_ITEM = 6,
    KIND_ZONE = 21,
    KIND_NAMED_RECORD = 74,
    KIND_KEY_PAIR = 75,
    KIND_MAP = 76,
};

bool IsInTable(int32_t nRow, int32_t nColumn)
{
    return nRow >= 0 && nRow < CTipParams::ROWS && nColumn >= 0 && nColumn < CTipParams::COLUMNS;
}

/// The next "[" that the letter follows.
size_t FindTag(std::string_view text, char cLetter, size_t nFrom)
{
    size_t nPos = FindChar(text, '[', nFrom);
    // A "[" at the very end is harmless: nPos + 1 then equals the length, and substr gives an
    // empty view.
    while (nPos != NOT_FOUND && !text.substr(nPos + 1).starts_with(cLetter))
        nPos = FindChar(text, '[', nPos + 1);
    return nPos;
}

/// The two characters of an inline colour code; "-1" goes back to the plain colour.
std::string ColourDigits(int32_t nColour)
{
    return nColour >= 0 && nColour <= 99 ? Format("%02d", nColour) : "-1";
}

} // namespace

/// One text on its way through the expansion. Everything is read once, from left to right.
class CTipParams::CExpansion {
public:
    CExpansion(const CTipParams& params, int32_t nRow, std::string_view extra)
        : m_Params(params), m_nRow(nRow), m_Extra(extra)
    {
    }

    std::string Run(std::string_view text)
    {
        FillPlaceholders(text);
        // Links are filled last and carry on with the words that the placeholders left over. With
        // the extra text "A B", "[s=0] [a=1]x[/a]" becomes "A [a=1]B x[/a]".
        return m_Extra.empty() ? std::move(m_strOut) : FillLinks(m_strOut);
    }

private:
    void FillPlaceholders(std::string_view text)
    {
        for (size_t nStart; (nStart = FindTag(text, 's', 0)) != NOT_FOUND;) {
            const size_t nEnd = FindChar(text, ']', nStart);
            if (nEnd == NOT_FOUND)
                break;
            const std::string_view placeholder = text.substr(nStart, nEnd - nStart);
            const size_t nEquals = placeholder.find('=');
            // A tag that starts with "[s" but has no "=" is ordinary text and is copied whole,
            // without using up a word.
            m_strOut += text.substr(0, nEquals == NOT_FOUND ? nEnd + 1 : nStart);
            if (nEquals != NOT_FOUND)
                AppendValue(ValueOf(placeholder.substr(nEquals + 1)));
            text.remove_prefix(nEnd + 1);
        }
        m_strOut += text;
    }

    void AppendValue(const std::string& strValue)
    {
        // The allowance is for the whole text, not for the depth of nesting. Once 32 values have
        // been expanded, further ones are appended with their placeholders unfilled.
        if (FindTag(strValue, 's', 0) != NOT_FOUND && m_nNestedLeft-- > 0)
            FillPlaceholders(strValue);
        else
            m_strOut += strValue;
    }

    std::string ValueOf(std::string_view number)
    {
        if (m_Extra.empty())
            return std::string(m_Params.Get(m_nRow, LeadingInt(number)));
        // A number of more than three characters is not read as a kind, so "[s=0006]" inserts the
        // plain word while "[s=006]" looks up an item.
        const int32_t nKind = number.size() <= 3 ? LeadingInt(number) : KIND_WORD;
        return nKind == KIND_ITEM ? m_Params.ItemText(NextWord(), ColourInForce()) : m_Params.NameOf(nKind, NextWord());
    }

    /// After the last word comes the first again.
    std::string_view NextWord()
    {
        // For "A B" the start moves from 0 to 2 and back to 0. Two spaces in a row, or one at the
        // end, yield an empty word that still counts. The start never passes the end of the text,
        // so substr cannot throw.
        const size_t nSpace = m_Extra.find(' ', m_nWordStart);
        const std::string_view word = m_Extra.substr(0, nSpace).substr(m_nWordStart);
        m_nWordStart = nSpace == NOT_FOUND ? 0 : nSpace + 1;
        return word;
    }

    /// The number of the "[c=n]" that is open at the end of the output.
    int32_t ColourInForce()
    {
        const std::string_view out = m_strOut;
        // The output only grows, so the scan resumes where the last one stopped. Colours are not
        // stacked: "[/c]" returns to no colour even inside an outer "[c=n]".
        for (size_t nPos = m_nColourScanned; (nPos = FindChar(out, '[', nPos)) != NOT_FOUND; ++nPos) {
            const std::string_view tag = out.substr(nPos);
            if (tag.starts_with("[c=") && FindChar(tag, ']') != NOT_FOUND)
                m_nColour = LeadingInt(tag.substr(3));
            else if (tag.starts_with("[/c]"))
                m_nColour = NO_COLOUR;
        }
        m_nColourScanned = out.size();
        return m_nColour;
    }

    /// Puts a word before each link's label, where the mark-up expects the link's argument.
    std::string FillLinks(std::string_view text)
    {
        std::string strOut;
        for (size_t nStart; (nStart = FindTag(text, 'a', 0)) != NOT_FOUND;) {
            const size_t nTagEnd = FindChar(text, ']', nStart);
            const size_t nLabelEnd = nTagEnd == NOT_FOUND ? NOT_FOUND : FindChar(text, '[', nTagEnd);
            if (nLabelEnd == NOT_FOUND)
                break;
            // The closing tag's "]" stays in the remaining text, so the next search starts behind
            // this label. If it is missing, the rest of the text is taken.
            const size_t nNext = std::min(FindChar(text, ']', nLabelEnd), text.size());
            strOut.append(text, 0, nTagEnd + 1)
                .append(NextWord())
                .append(" ")
                .append(text, nTagEnd + 1, nNext - nTagEnd - 1);
            text.remove_prefix(nNext);
        }
        return strOut.append(text);
    }

    const CTipParams& m_Params;
    int32_t m_nRow;
    std::string_view m_Extra;
    std::string m_strOut;
    size_t m_nWordStart = 0;
    size_t m_nColourScanned = 0;
    int32_t m_nColour = NO_COLOUR;
    int32_t m_nNestedLeft = MAX_NESTED_EXPANSIONS;
};

void CTipParams::Set(int32_t nRow, int32_t nColumn, std::string_view text)
{
    if (IsInTable(nRow, nColumn))
        m_strParams[nRow][nColumn] = text;
}

std::string_view CTipParams::Get(int32_t nRow, int32_t nColumn) const
{
    // The view refers to the cell itself, so it must not be kept across a Set of that cell.
    return IsInTable(nRow, nColumn) ? m_strParams[nRow][nColumn] : std::string_view();
}

std::string CTipParams::ExpandTipParams(int32_t nRow, std::string_view text, std::string_view extra) const
{
    return CExpansion(*this, nRow, extra).Run(text);
}

const stKeyPairRow* CTipParams::FindTableRow(int32_t nFirstKey, int32_t nSecondKey) const
{
    IDataTable* pTable = m_Host.pResources ? m_Host.pResources->GetTable(TABLE_KEY_PAIRS) : nullptr;
    return FirstRowWhere<stKeyPairRow>(
        pTable, [&](const stKeyPairRow& row) { return row.nFirstKey == nFirstKey && row.nSecondKey == nSecondKey; });
}

/// The item's name in the colour of its quality.
std::string CTipParams::ItemText(std::string_view word, int32_t nColourBefore) const
{
    constexpr int32_t QUALITY_COLOURS[] = {0, 0, 34, 37, 40};
    // Two codes of four characters each, "/C" and two digits. Clipping the name to 119 keeps the
    // coloured result within the 127 allowed for a plain name.
    constexpr size_t CODES_LENGTH = 8;

    const int32_t nItemId = LeadingInt(word);
    const char* pszName = nItemId > 0 && m_Host.pItems ? m_Host.pItems->GetItemName(nItemId) : nullptr;
    if (!pszName)
        return std::string(ClipText(word, MAX_NAME_LENGTH));
    // Negative qualities count as 0, and those above 4 have no colour, so the name then goes out
    // without codes.
    const int32_t nQuality = std::max(m_Host.pItems->GetItemQuality(nItemId), 0);
    if (nQuality >= std::ssize(QUALITY_COLOURS))
        return std::string(ClipText(pszName, MAX_NAME_LENGTH));

    const std::string strName(ClipText(pszName, MAX_NAME_LENGTH - CODES_LENGTH));
    // Quality 3 with no colour open gives "/C37", the name and "/C-1"; inside "[c=5]" the last
    // code is "/C05", which restores the surrounding colour.
    return Format(Unscramble(SCRAMBLED("/C%s%s/C%s")), ColourDigits(QUALITY_COLOURS[nQuality]).c_str(), strName.c_str(),
                  ColourDigits(nColourBefore).c_str());
}

/// What the word's number names; the word itself where that is not known.
std::string CTipParams::NameOf(int32_t nKind, std::string_view word) const
{
    const int32_t nNumber = LeadingInt(word);
    if (nKind == KIND_ZONE && m_Host.pLoginMgr) {
        if (const char* pszZone = m_Host.pLoginMgr->GetZoneName(nNumber))
            return pszZone;
    } else if (nKind == KIND_NAMED_RECORD && m_Host.pNamedRecords) {
        if (const stNamedRecord* pRecord = m_Host.pNamedRecords->FindRecord(nNumber))
            return std::string(ClipText(TextOf(pRecord->szName), MAX_NAME_LENGTH));
    } else if (nKind == KIND_KEY_PAIR) {
        // The last decimal digit is the second key and the rest the first: 123 looks for the keys
        // 12 and 3. A second key above 9 therefore cannot be reached from a tip's text.
        if (const stKeyPairRow* pRow = FindTableRow(nNumber / 10, nNumber % 10)) {
            const std::string strFirst(TextOf(pRow->szFirst));
            const std::string strSecond(TextOf(pRow->szSecond));
            return std::string(ClipText(Format("【%s】【%s】", strFirst.c_str(), strSecond.c_str()), MAX_PAIR_LENGTH));
        }
    } else if (nKind == KIND_MAP && m_Host.pMapNames) {
        if (const char* pszMap = m_Host.pMapNames->GetMapName(nNumber))
            return pszMap;
    }
    return std::string(word);
}
