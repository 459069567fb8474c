/*
 * Writes bytes at a cursor, and turns hex text into bytes and back. Each writer moves the cursor
 * through At, which also grows the buffer, and then fills the stretch just behind it. Hex reads
 * its text from the front, and its helpers write one item and return how much to drop.
 */
#include "standin/host/Bytes.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <stdexcept>

namespace {

[[noreturn]] void RefuseHex(std::string_view rest)
{
    throw std::invalid_argument("bad hex at: " + std::string(rest));
}

// Each of these takes one item from the front of the text and returns how many characters it had.

size_t TakeQuoted(std::string_view text, CBytes& bytes)
{
    const size_t nEnd = text.find('\'', 1);
    if (nEnd == std::string_view::npos)
        RefuseHex(text);
    bytes.Text(text.substr(1, nEnd - 1));
    return nEnd + 1;
}

size_t TakeRepeat(std::string_view text, CBytes& bytes)
{
    size_t nCount = 0;
    const char* pEnd = std::from_chars(text.data() + 1, text.data() + text.size(), nCount).ptr;
    // Missing digits and a number too large both leave nCount at 0, so this one test refuses them
    // along with a plain 0.
    if (nCount == 0 || bytes.empty())
        RefuseHex(text);
    // The count includes the byte already written: 00*29 adds 28 more.
    bytes.Fill(nCount - 1, bytes.back());
    return pEnd - text.data();
}

size_t TakeByte(std::string_view text, CBytes& bytes)
{
    uint8_t nValue = 0;
    // Both characters must be hex digits; for "0g" the parser stops after one and the text is
    // refused.
    if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, nValue, 16).ptr != text.data() + 2)
        RefuseHex(text);
    bytes.U8(nValue);
    return 2;
}

} // namespace

CBytes& CBytes::Text(std::string_view text, size_t nWidth)
{
    text = text.substr(0, nWidth);
    // A longer text is cut to nWidth and a shorter one filled with zeros: "ab" in 4 bytes gives 61
    // 62 00 00.
    return Raw({reinterpret_cast<const uint8_t*>(text.data()), text.size()}).Fill(nWidth - text.size());
}

CBytes& CBytes::Fill(size_t nCount, uint8_t nValue)
{
    At(m_nCursor + nCount);
    // data() is read only after At, since growing may move the buffer. From cursor 3, a count of 2
    // moves it to 5 and fills bytes 3 and 4.
    std::fill_n(data() + m_nCursor - nCount, nCount, nValue);
    return *this;
}

CBytes& CBytes::Raw(std::span<const uint8_t> bytes)
{
    At(m_nCursor + bytes.size());
    std::ranges::copy(bytes, data() + m_nCursor - bytes.size());
    return *this;
}

CBytes& CBytes::At(size_t nOffset)
{
    m_nCursor = nOffset;
    return PadTo(nOffset);
}

CBytes& CBytes::PadTo(size_t nSize)
{
    // Never shrinks, and leaves the cursor alone, so U8(1).PadTo(4).U8(2) gives 01 02 00 00.
    if (size() < nSize)
        resize(nSize);
    return *this;
}

CBytes Hex(std::string_view text)
{
    CBytes bytes;
    while (!text.empty()) {
        if (text[0] == ' ' || text[0] == '\n')
            text.remove_prefix(1);
        else if (text[0] == '\'')
            text.remove_prefix(TakeQuoted(text, bytes));
        else
            text.remove_prefix(text[0] == '*' ? TakeRepeat(text, bytes) : TakeByte(text, bytes));
    }
    return bytes;
}

std::string ToHex(std::span<const uint8_t> bytes)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t nByte : bytes) {
        if (!text.empty())
            text += ' ';
        // The high half comes first, so 12 becomes 0c.
        text += {DIGITS[nByte >> 4], DIGITS[nByte & 0xF]};
    }
    return text;
}

void PrintTo(const CBytes& bytes, std::ostream* pStream)
{
    *pStream << ToHex(bytes);
}
