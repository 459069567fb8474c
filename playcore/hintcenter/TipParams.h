#pragma once

#include "playcore/hintcenter/TipHost.h"

#include <array>
#include <string>
#include <string_view>

#pragma pack(push, 1)
/// A row of the table that names a pair of keys.
struct stKeyPairRow {
    uint8_t nFirstKey;
    uint8_t nSecondKey;
    char szFirst[16];
    char szSecond[32];
};
#pragma pack(pop)

/// Fills the placeholders "[s=n]" and the links of a tip's text.
class CTipParams {
public:
    static constexpr int32_t ROWS = 16;
    static constexpr int32_t COLUMNS = 26;

    explicit CTipParams(const stTipHost& host) : m_Host(host) {}

    /// A cell outside the table is empty and stays so.
    void Set(int32_t nRow, int32_t nColumn, std::string_view text);
    std::string_view Get(int32_t nRow, int32_t nColumn) const;

    /// With extra text, n is the kind of thing that its next word names. Without, n is a column of the row.
    std::string ExpandTipParams(int32_t nRow, std::string_view text, std::string_view extra) const;

    const stKeyPairRow* FindTableRow(int32_t nFirstKey, int32_t nSecondKey) const;

private:
    class CExpansion;

    std::string ItemText(std::string_view word, int32_t nColourBefore) const;
    std::string NameOf(int32_t nKind, std::string_view word) const;

    const stTipHost& m_Host;
    std::array<std::array<std::string, COLUMNS>, ROWS> m_strParams;
};
