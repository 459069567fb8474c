#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A message body, table row or file, written field by field in little-endian order:
/// `CBytes().I16(0).U8(1).At(8).Text("name", 32).PadTo(64)`.
class CBytes : public std::vector<uint8_t> {
public:
    CBytes() = default;
    explicit CBytes(std::span<const uint8_t> bytes) { Raw(bytes); }

    CBytes& U8(uint8_t nValue) { return Value(nValue); }
    CBytes& I8(int8_t nValue) { return Value(nValue); }
    CBytes& U16(uint16_t nValue) { return Value(nValue); }
    CBytes& I16(int16_t nValue) { return Value(nValue); }
    CBytes& U32(uint32_t nValue) { return Value(nValue); }
    CBytes& I32(int32_t nValue) { return Value(nValue); }
    CBytes& I64(int64_t nValue) { return Value(nValue); }
    CBytes& F32(float fValue) { return Value(fValue); }
    CBytes& BigEndian32(uint32_t nValue) { return Value(__builtin_bswap32(nValue)); }

    /// A field of nWidth bytes. A text that fills it gets no terminator.
    CBytes& Text(std::string_view text, size_t nWidth);
    /// The characters alone.
    CBytes& Text(std::string_view text) { return Text(text, text.size()); }
    CBytes& Fill(size_t nCount, uint8_t nValue = 0);
    CBytes& Raw(std::span<const uint8_t> bytes);

    /// Goes on writing at an offset, which may lie before or beyond the end.
    CBytes& At(size_t nOffset);
    /// Adds zeros up to that size.
    CBytes& PadTo(size_t nSize);

    template <class T>
    CBytes& Value(T value)
    {
        return Raw({reinterpret_cast<const uint8_t*>(&value), sizeof(value)});
    }

private:
    size_t m_nCursor = 0;
};

/// Bytes written by hand: `Hex("01 0c000000 'abc' 00*29")`. Spaces are free, quotes hold text, and `*` repeats the
/// byte before it. Throws std::invalid_argument for anything else.
CBytes Hex(std::string_view text);

/// "01 0c 00"
std::string ToHex(std::span<const uint8_t> bytes);

/// The bytes at an address.
inline CBytes BytesAt(const void* pData, size_t nSize)
{
    return CBytes({static_cast<const uint8_t*>(pData), nSize});
}

/// How GoogleTest shows them.
void PrintTo(const CBytes& bytes, std::ostream* pStream);
