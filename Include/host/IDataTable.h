#pragma once

#include <cstdint>

/// A design table. The host owns it and its rows, which are packed records that begin with their key.
struct IDataTable {
    /// The first row whose first nKeySize bytes are the key, or null.
    virtual const void* FindRow(int32_t nKey, int32_t nKeySize) = 0; // slot 1
    virtual const void* GetRow(int32_t nIndex) = 0;                  // slot 2; may be null
    virtual int32_t GetRowCount() = 0;                               // slot 3
};

// Typed access; a missing table is an empty one.

inline int32_t RowCount(IDataTable* pTable)
{
    return pTable ? pTable->GetRowCount() : 0;
}

template <class TRow>
const TRow* RowAt(IDataTable* pTable, int32_t nIndex)
{
    return pTable ? static_cast<const TRow*>(pTable->GetRow(nIndex)) : nullptr;
}

template <class TRow>
const TRow* RowByKey(IDataTable* pTable, int32_t nKey, int32_t nKeySize = 4)
{
    return pTable ? static_cast<const TRow*>(pTable->FindRow(nKey, nKeySize)) : nullptr;
}

/// The first row for which `matches(const TRow&)` holds, or null.
template <class TRow, class TMatches>
const TRow* FirstRowWhere(IDataTable* pTable, TMatches matches)
{
    const int32_t nCount = RowCount(pTable);
    for (int32_t i = 0; i < nCount; ++i) {
        const TRow* pRow = RowAt<TRow>(pTable, i);
        if (pRow && matches(*pRow))
            return pRow;
    }
    return nullptr;
}
