/*
 * Cuts a fuzzer's bytes into numbers, texts, Lua values and damaged samples. Unsigned and RawText
 * take the bytes off the front of m_Rest, and the other readers build on them, usually spending
 * one byte to choose a form and more to fill it. The same bytes under the same calls therefore
 * give the same values. Once the input is spent, counts come out as 0, which ends the loops.
 */
#include "fuzz/support/FuzzInput.h"

#include "kernel/Lua.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t EXTREMES[] = {-1,  INT32_MAX, INT32_MIN, INT32_MAX - 1, 127,   128,
                                255, 256,       32767,     -32768,        65535, 65536};
constexpr double ODD_NUMBERS[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 0.5, 4294967296.0, -2147483649.0};
constexpr const char* AWKWARD_TEXTS[] = {"'", "\"", "\\", "%s%n", "\r\n", " ", "\x81", "\x81\\", "\xD6\xD0", "]]"};
constexpr int DEEPEST_TABLE = 3;

} // namespace

// Offset 0 is a landmark whatever the sample holds, so OneOf has something to pick. The bytes 00
// 00 05 06 00 07 give the landmarks 0, 2 and 5.
stSample::stSample(CBytes sample) : bytes(std::move(sample)), landmarks{0}
{
    for (size_t i = 1; i < bytes.size(); ++i) {
        if (bytes[i] != 0 && bytes[i - 1] == 0)
            landmarks.push_back(i);
    }
}

// Low byte first, for at most four bytes: 34 12 reads as 0x1234, and a lone 34 at the end as 0x34.
uint32_t CFuzzInput::Unsigned(size_t nBytes)
{
    uint32_t nValue = 0;
    for (size_t i = 0; i < nBytes && !IsSpent(); ++i, m_Rest = m_Rest.subspan(1))
        nValue |= uint32_t{m_Rest.front()} << 8 * i;
    return nValue;
}

int32_t CFuzzInput::Int()
{
    const uint8_t nForm = Byte();
    // Half of the forms give 0 to 15. The others go by remainder: 200 takes a vocabulary number
    // and 201 an extreme.
    if (nForm < 128)
        return nForm % 16;
    switch (nForm % 4) {
    case 0:
        return OneOf(m_Vocabulary.numbers);
    case 1:
        return OneOf(EXTREMES);
    case 2:
        return Byte();
    default:
        return static_cast<int32_t>(Unsigned(4));
    }
}

std::string CFuzzInput::RawText()
{
    const size_t nWanted = Byte() % 64;
    const auto taken = m_Rest.first(std::min(nWanted, m_Rest.size()));
    m_Rest = m_Rest.subspan(taken.size());
    return {taken.begin(), taken.end()};
}

std::string CFuzzInput::TextPiece()
{
    switch (Byte() % 8) {
    case 0:
    case 1:
        return RawText();
    case 2:
        return OneOf(AWKWARD_TEXTS);
    case 3:
        return std::to_string(Int());
    case 4: {
        // The length is drawn in a statement of its own because the order in which call arguments
        // are evaluated is unspecified. Patch does the same.
        const size_t nLength = Unsigned(2) % 5000;
        return std::string(nLength, static_cast<char>(Byte()));
    }
    default:
        return OneOf(m_Vocabulary.words);
    }
}

std::string CFuzzInput::Text()
{
    std::string strText = TextPiece();
    for (int nMore = Byte() % 8; nMore > 0; --nMore)
        strText += TextPiece();
    return strText;
}

size_t CFuzzInput::PatchOffset(const stSample& sample)
{
    switch (Byte() % 4) {
    case 0:
        return Byte() % 32;
    case 1: {
        const size_t nLandmark = OneOf(sample.landmarks);
        // The signed byte reaches from 128 before the landmark to 127 after it. Landmark 0 with -1
        // wraps to the largest size_t, which the remainder in Damaged brings back into the sample.
        return nLandmark + static_cast<int8_t>(Byte());
    }
    case 2:
        return sample.bytes.size() - 1 - Byte();
    default:
        return Unsigned(3);
    }
}

CBytes CFuzzInput::Patch()
{
    switch (Byte() % 4) {
    case 0:
        return CBytes().U8(Byte());
    case 1:
        return CBytes().I32(Int());
    case 2:
        return CBytes().Text(Text());
    default: {
        const size_t nLength = Unsigned(2);
        return CBytes().Fill(nLength, Byte());
    }
    }
}

CBytes CFuzzInput::Damaged(const stSample& sample)
{
    CBytes bytes = sample.bytes;
    for (int nPatches = Byte() % 8; nPatches > 0; --nPatches) {
        // The sample must hold at least one byte, or the remainder divides by zero.
        const size_t nOffset = PatchOffset(sample) % bytes.size();
        const CBytes patch = Patch();
        // With 10 bytes and offset 8, a patch of 4 writes only its first 2.
        std::copy_n(patch.begin(), std::min(patch.size(), bytes.size() - nOffset), bytes.begin() + nOffset);
    }
    return bytes;
}

void CFuzzInput::PushLuaValue(lua_State* L, int nDepth)
{
    lua_checkstack(L, 3);
    switch (Byte() % 10) {
    case 0:
        return lua_pushnil(L);
    case 1:
        return lua_pushboolean(L, Flag());
    case 2:
        return lua_pushnumber(L, OneOf(ODD_NUMBERS));
    case 3:
    case 4: {
        const std::string strText = Text();
        return lua_pushlstring(L, strText.data(), strText.size());
    }
    case 5:
        return PushLuaTable(L, nDepth);
    default:
        return lua_pushinteger(L, Int());
    }
}

void CFuzzInput::PushLuaTable(lua_State* L, int nDepth)
{
    lua_checkstack(L, 3);
    lua_newtable(L);
    // Integer keys count up from 1 regardless of the word keys between them. No key is nil or NaN,
    // which Lua would refuse.
    int nIndex = 0;
    // Tables at depths 0 to 2 get up to 7 fields. One at depth 3 stays empty, which ends the
    // recursion through PushLuaValue.
    for (int nFields = nDepth < DEEPEST_TABLE ? Byte() % 8 : 0; nFields > 0; --nFields) {
        if (Flag())
            lua_pushstring(L, OneOf(m_Vocabulary.words).c_str());
        else
            lua_pushinteger(L, ++nIndex);
        PushLuaValue(L, nDepth + 1);
        lua_rawset(L, -3);
    }
}
