#pragma once

#include "standin/host/Bytes.h"

#include <iterator>

struct lua_State;

/// The numbers and words that mean something to a library, and that blind mutation would be slow to find.
struct stVocabulary {
    std::vector<int32_t> numbers;
    std::vector<std::string> words;
};

/// A valid message body or file, for the input to damage.
struct stSample {
    stSample(CBytes sample);

    CBytes bytes;
    std::vector<size_t> landmarks; ///< where its runs of non-zero bytes begin: the fields that matter lie near them
};

/// Reads a fuzzer's bytes as values, front to back. Past the end every byte is 0.
class CFuzzInput {
public:
    CFuzzInput(std::span<const uint8_t> bytes, const stVocabulary& vocabulary) : m_Rest(bytes), m_Vocabulary(vocabulary)
    {
    }

    bool IsSpent() const { return m_Rest.empty(); }

    uint8_t Byte() { return static_cast<uint8_t>(Unsigned(1)); }
    bool Flag() { return Byte() % 2 != 0; }
    int16_t Short() { return static_cast<int16_t>(Unsigned(2)); }
    /// Small, extreme, from the vocabulary, or anything.
    int32_t Int();
    /// Raw bytes, words, numbers and long repetitions, joined.
    std::string Text();
    /// The sample with a few patches, at the same size.
    CBytes Damaged(const stSample& sample);
    void PushLuaValue(lua_State* L, int nDepth = 0);
    void PushLuaTable(lua_State* L, int nDepth = 0);

    template <class TList>
    const auto& OneOf(const TList& list)
    {
        return *std::next(std::begin(list), Byte() % std::size(list));
    }

private:
    uint32_t Unsigned(size_t nBytes);
    std::string RawText();
    std::string TextPiece();
    size_t PatchOffset(const stSample& sample);
    CBytes Patch();

    std::span<const uint8_t> m_Rest;
    const stVocabulary& m_Vocabulary;
};
