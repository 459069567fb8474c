/*
 * Copies, cuts, escapes and takes apart C strings in buffers that the caller owns. TruncateString
 * and CutStringGBK work out how many bytes fit without splitting a two-byte character, then leave
 * the writing and the terminator to Store.
 */
#include "kernel/CharStr.h"

#include "kernel/Log.h"
#include "kernel/Wire.h"

namespace {

constexpr std::string_view DOTS = "...";

/// The caller has made sure of the room. The text may lie in the destination.
int32_t Store(char* pDest, std::string_view text, std::string_view ending = "")
{
    std::memmove(pDest, text.data(), text.size());
    *std::ranges::copy(ending, pDest + text.size()).out = '\0';
    return static_cast<int32_t>(text.size() + ending.size());
}

/// The characters that fit into a room which is smaller than the text.
std::string_view CharsThatFit(std::string_view text, size_t nRoom)
{
    size_t nKept = 0;
    while (nKept < nRoom) {
        // The room is smaller than the text, so the second byte that IsGBKChar may read exists.
        // With room 3 and two double-byte characters, the first is kept and the second would end
        // at 4.
        const size_t nNext = nKept + (IsGBKChar(&text[nKept]) ? 2 : 1);
        if (nNext > nRoom)
            break;
        nKept = nNext;
    }
    return text.substr(0, nKept);
}

} // namespace

void EscapeString(char* pDest, int32_t nMaxBuf, const char* pszSource)
{
    constexpr int32_t SPARE_BYTES = 4;
    int32_t nCount = 0;
    for (const char c : OrEmpty(pszSource)) {
        // One pass writes at most two bytes, so an escape is never split and the terminator fits.
        // With a buffer of 10 the last pass starts at 5 at the latest and ends at 7.
        if (nCount + SPARE_BYTES >= nMaxBuf)
            break;
        if (NeedEscape(c))
            pDest[nCount++] = '\\';
        pDest[nCount++] = c;
    }
    if (Verify(nCount < nMaxBuf, "count < maxbuf", "charstr", 217))
        pDest[nCount] = '\0';
}

void TruncateString(std::span<char> dest, int32_t nLength, const char* pszSource, bool bDots)
{
    if (dest.empty())
        return;
    const std::string_view source = OrEmpty(pszSource);
    const size_t nRoom = std::min<size_t>(std::max(nLength, 0), dest.size() - 1);
    if (source.size() <= nRoom) {
        Store(dest.data(), source);
        return;
    }
    const std::string_view ending = bDots && nRoom > DOTS.size() ? DOTS : "";
    auto nKept = static_cast<int32_t>(nRoom - ending.size());
    // With room 6 and dots, 3 bytes remain; if the third is a lead byte, only 2 are kept. A room
    // of 0 fails the check, which keeps position -1 from being asked about.
    if (Verify(nKept > 0, "len > 0", "charstr", 303) && IsLeadByteAt(pszSource, nKept - 1))
        --nKept;
    Store(dest.data(), source.substr(0, nKept), ending);
}

int32_t CutStringGBK(const char* pszSource, char* pOutput, int32_t nMaxOut, int32_t nCutLength, bool bDots)
{
    Verify(nMaxOut >= nCutLength, "nMaxOutLen >= cutLen", "kernel", 435);
    if (nMaxOut <= 0)
        return 0;
    const std::string_view source = OrEmpty(pszSource);
    const size_t nCapacity = nMaxOut - 1;
    const size_t nRoom = std::max(nCutLength, 0);
    // Beyond this point both the text and the buffer exceed the room, as CharsThatFit and Store
    // require.
    if (std::min(source.size(), nCapacity) <= nRoom)
        return Store(pOutput, ClipText(source, nCapacity));
    // A room of exactly three gives the dots alone, whereas TruncateString would use it for text.
    const std::string_view ending = bDots && nRoom >= DOTS.size() ? DOTS : "";
    return Store(pOutput, CharsThatFit(source, nRoom - ending.size()), ending);
}

void ReplaceChar(char* pszText, char cFrom, char cTo)
{
    if (pszText)
        std::replace(pszText, pszText + std::strlen(pszText), cFrom, cTo);
}

void MakeSharpCode(int32_t nFirst, int32_t nSecond, std::string& strOutput)
{
    strOutput = Format("#%d%d", nFirst, nSecond);
}

void ParseLinkKeyValue(const char* pszLink, std::span<char> value, std::span<char> key)
{
    constexpr size_t OPENER_LENGTH = 2;
    std::string_view body = OrEmpty(pszLink);
    body.remove_prefix(std::min(OPENER_LENGTH, body.size()));

    const size_t nEquals = body.find('=');
    // From <Lid=42> the first two characters are dropped, leaving the key id and the value 42.
    // Without an equals sign the value is empty.
    const std::string_view rest = nEquals == std::string_view::npos ? "" : body.substr(nEquals + 1);
    CopyText(key.data(), key.size(), body.substr(0, nEquals));
    CopyText(value.data(), value.size(), rest.substr(0, rest.find('>')));
}
