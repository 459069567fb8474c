#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>

/// A literal that the binary holds as punctuation only. It is a constant `const char*`, fit for constexpr tables, and
/// Unscramble gives its text. This keeps names from a casual look at the file; it is no protection for a secret.
#define SCRAMBLED(text) (static_cast<const char*>(scramble::LITERAL<scramble::Scramble(text)>.szSymbols))

/// The plain text, which stays valid while the library is loaded. Any thread may call, and a literal seen before costs
/// one look-up. Null gives null; the result is empty when another thread holds the cache for too long.
const char* Unscramble(const char* pszScrambled);

namespace scramble {

/// A symbol's position is the nibble that it stands for. Every other character stands for 0, too.
inline constexpr char ALPHABET[] = "~!#$&()*+,-./:;<";

/// Only the low bytes are used.
inline constexpr uint16_t g_UnscrambleKey[26] = {
    0x3A5D, 0x71C2, 0x0E97, 0xB438, 0x69E1, 0xD20B, 0x4F76, 0x85AC, 0x1C43, 0xE7D9, 0x582E, 0x93B5, 0x2D64,
    0xC6FA, 0x7B1F, 0x0488, 0xAE51, 0x35C7, 0xF932, 0x629E, 0x8D0D, 0x17E6, 0xDA7B, 0x40A0, 0xBB19, 0x56D4,
};

inline constexpr size_t MAX_PLAIN_LENGTH = 2047;

/// Guards the cache of plain texts: 0 free, 1 taken.
extern std::atomic<int32_t> s_nUnscrambleLock;

constexpr uint8_t KeyByte(size_t nIndex)
{
    return static_cast<uint8_t>(g_UnscrambleKey[nIndex % std::size(g_UnscrambleKey)]);
}

template <size_t Length>
struct stLiteral {
    char szSymbols[2 * Length + 1];
};

template <size_t Size>
consteval stLiteral<Size - 1> Scramble(const char (&szPlain)[Size])
{
    static_assert(Size - 1 <= MAX_PLAIN_LENGTH, "Unscramble would cut this text");
    stLiteral<Size - 1> literal{};
    for (size_t i = 0; i + 1 < Size; ++i) {
        const unsigned nByte = static_cast<uint8_t>(szPlain[i]) ^ KeyByte(i);
        literal.szSymbols[2 * i] = ALPHABET[nByte >> 4];
        literal.szSymbols[2 * i + 1] = ALPHABET[nByte & 0xF];
    }
    return literal;
}

/// Gives a literal its storage. The argument is already scrambled, so not even a symbol's name tells the text.
template <auto Literal>
inline constexpr auto LITERAL = Literal;

} // namespace scramble
