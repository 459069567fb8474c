#include "entrygate/net/Tea.h"

#include "entrygate/net/BigEndian.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr uint32_t ROUNDS = 16;
constexpr uint32_t DELTA = 0x9E3779B9;
constexpr size_t BLOCK_SIZE = 8;
constexpr size_t HEAD_SIZE = 3; ///< the byte that counts the padding, and two of salt
constexpr size_t TAIL_SIZE = 7;
constexpr uint8_t PADDING_MASK = 7;

using Key = std::array<BigEndian32, 4>;

Key MakeKey(std::string_view text)
{
    Key key{};
    text.copy(reinterpret_cast<char*>(key.data()), sizeof(key));
    return key;
}

uint32_t Mix(uint32_t nHalf, uint32_t nSum, uint32_t nKeyLeft, uint32_t nKeyRight)
{
    return ((nHalf << 4) + nKeyLeft) ^ (nHalf + nSum) ^ ((nHalf >> 5) + nKeyRight);
}

uint64_t Encipher(uint64_t nBlock, const Key& key)
{
    auto y = static_cast<uint32_t>(nBlock >> 32);
    auto z = static_cast<uint32_t>(nBlock);
    for (uint32_t nRound = 1; nRound <= ROUNDS; ++nRound) {
        y += Mix(z, nRound * DELTA, key[0], key[1]);
        z += Mix(y, nRound * DELTA, key[2], key[3]);
    }
    return uint64_t{y} << 32 | z;
}

uint64_t Decipher(uint64_t nBlock, const Key& key)
{
    auto y = static_cast<uint32_t>(nBlock >> 32);
    auto z = static_cast<uint32_t>(nBlock);
    for (uint32_t nRound = ROUNDS; nRound > 0; --nRound) {
        z -= Mix(y, nRound * DELTA, key[2], key[3]);
        y -= Mix(z, nRound * DELTA, key[0], key[1]);
    }
    return uint64_t{y} << 32 | z;
}

/// Replaces each block of the text with what `convert` makes of it.
template <class TConvert>
std::string ConvertBlocks(std::string text, TConvert convert)
{
    for (size_t i = 0; i < text.size(); i += BLOCK_SIZE)
        WriteBE<uint64_t>(&text[i], convert(ReadBE<uint64_t>(&text[i])));
    return text;
}

std::string Frame(std::string_view data)
{
    const size_t nPadding = (BLOCK_SIZE - (data.size() + HEAD_SIZE + TAIL_SIZE) % BLOCK_SIZE) % BLOCK_SIZE;
    std::string framed(HEAD_SIZE + nPadding, '\0');
    std::ranges::generate(framed, [] { return static_cast<char>(std::rand()); });
    framed[0] = static_cast<char>((framed[0] & ~PADDING_MASK) | static_cast<int>(nPadding));
    return framed.append(data).append(TAIL_SIZE, '\0');
}

std::optional<std::string> Unframe(const std::string& framed, size_t nRoom)
{
    const size_t nStart = HEAD_SIZE + (framed[0] & PADDING_MASK);
    const size_t nEnd = framed.size() - TAIL_SIZE;
    if (nEnd < nStart || nEnd - nStart > nRoom || framed.find_first_not_of('\0', nEnd) != std::string::npos)
        return std::nullopt;
    return framed.substr(nStart, nEnd - nStart);
}

} // namespace

std::string TeaEncrypt(std::string_view plain, std::string_view key)
{
    uint64_t nLastCipher = 0;
    uint64_t nLastMixed = 0;
    return ConvertBlocks(Frame(plain), [&, words = MakeKey(key)](uint64_t nPlain) {
        const uint64_t nMixed = nPlain ^ nLastCipher;
        nLastCipher = Encipher(nMixed, words) ^ std::exchange(nLastMixed, nMixed);
        return nLastCipher;
    });
}

std::optional<std::string> TeaDecrypt(std::string_view cipher, std::string_view key, size_t nRoom)
{
    if (cipher.size() % BLOCK_SIZE != 0 || cipher.size() < 2 * BLOCK_SIZE)
        return std::nullopt;
    uint64_t nLastCipher = 0;
    uint64_t nLastMixed = 0;
    const std::string framed = ConvertBlocks(std::string(cipher), [&, words = MakeKey(key)](uint64_t nCipher) {
        nLastMixed = Decipher(nCipher ^ nLastMixed, words);
        return nLastMixed ^ std::exchange(nLastCipher, nCipher);
    });
    return Unframe(framed, nRoom);
}
