#pragma once

#include "host/IDataTable.h"
#include "kernel/IModule.h"

#include <cstddef>

/// The numbers of the tables that more than one library reads.
enum EResourceTable : int32_t {
    TABLE_MAPS = 0,
    TABLE_ITEMS = 9,
};

#pragma pack(push, 1)
/// The start of a row of TABLE_MAPS.
struct stMapRow {
    uint16_t nMapId;
    char szName[32];
};

/// The start of a row of TABLE_ITEMS.
struct stItemDesignRow {
    int32_t nItemId;
    uint8_t reserved[35];
    int32_t nUseCondition;
    uint8_t reserved2[754];
    int32_t nSetNumber;
};
#pragma pack(pop)
static_assert(offsetof(stItemDesignRow, nUseCondition) == 39 && offsetof(stItemDesignRow, nSetNumber) == 797);

/// Design tables by number. Whatever is not found is null.
struct IResourceMgr : IModule {
    static const char* ModuleName() { return "ResourceMgr"; }

    virtual const void* FindRow(int32_t nTable, int32_t nKey, int32_t nKeySize) = 0; // slot 17
    virtual IDataTable* GetTable(int32_t nTable) = 0;                                // slot 18
    virtual const stMapRow* GetMapRow(int32_t nMapId) = 0;                           // slot 20
    virtual const void* GetNpcRow(int32_t nId) = 0;                                  // slot 21
    virtual const void* GetMonsterRow(int32_t nId) = 0;                              // slot 22
    /// The number of the table that holds the id.
    virtual int32_t GetTableOfId(int32_t nId) = 0;                  // slot 26
    virtual const char* GetNpcName(int32_t nId) = 0;                // slot 27
    virtual const char* GetText(int32_t nId, int32_t nVariant) = 0; // slot 31
};

template <class TRow>
const TRow* RowByKey(IResourceMgr* pResources, int32_t nTable, int32_t nKey, int32_t nKeySize = 4)
{
    return pResources ? static_cast<const TRow*>(pResources->FindRow(nTable, nKey, nKeySize)) : nullptr;
}
