#pragma once

#include "host/IDataTable.h"
#include "modules/ILoginMgr.h"

struct IKernel;

constexpr int32_t JOB_COUNT = 3;
constexpr int32_t SEX_COUNT = 2;

constexpr bool IsJob(int32_t nJob)
{
    return nJob >= 1 && nJob <= JOB_COUNT;
}

constexpr bool IsSex(int32_t nSex)
{
    return nSex >= 1 && nSex <= SEX_COUNT;
}

#pragma pack(push, 1)
/// How an item looks when it is worn.
struct stItemLookRow {
    int32_t nItemId;
    uint8_t reserved[45];
    uint8_t nKind;
    uint8_t reserved2[5];
    char aszModels[SEX_COUNT][JOB_COUNT][32]; ///< decimal
};

/// A face and hair style.
struct stLookRow {
    char szName[32];
    int8_t nJob; ///< 0 for any
    int8_t nSex;
    int32_t nPicture;
    uint8_t bHidden; ///< not offered to a new role
    uint8_t reserved[8];
    uint8_t bHasValue;
    char szValue[32]; ///< decimal: the number by which the server knows the look
};
#pragma pack(pop)
static_assert(offsetof(stItemLookRow, nKind) == 49 && offsetof(stItemLookRow, aszModels) == 55);
static_assert(offsetof(stLookRow, bHidden) == 38 && offsetof(stLookRow, szValue) == 48);

enum class ELooks { All, Offered };

/// 0 without a row.
int32_t LookValue(const stLookRow* pRow);

/// The design tables that describe roles. A missing table is an empty one.
class CRoleTables {
public:
    void Fetch(IKernel* pHost);

    const stClassRow* GetClassRow(int32_t nJob, int32_t nLevel) const;
    const stItemLookRow* GetItemRow(int32_t nItemId) const;
    /// 0 for an unknown item, -1 for an unknown job.
    int32_t GetItemModel(int32_t nItemId, int32_t nSex, int32_t nJob) const;

    /// Looks are numbered from 1.
    const stLookRow* GetLook(int32_t nSex, int32_t nJob, int32_t nNumber, ELooks eWhich) const;
    /// How many looks a new role can choose from.
    int32_t CountClassRows(int32_t nSex, int32_t nJob) const;
    /// The place, from 0, of the look with that value among those that have one; or -1.
    int32_t FindClassRow(int32_t nSex, int32_t nJob, int32_t nValue) const;

private:
    template <class TMatches>
    const stLookRow* FirstLookWhere(int32_t nSex, int32_t nJob, TMatches matches) const;

    IKernel* m_pHost = nullptr;
    IDataTable* m_pClassTable = nullptr;
    IDataTable* m_pItemTable = nullptr;
    IDataTable* m_pMountTable = nullptr; ///< only fetched, so that the host has it loaded before the world needs it
    IDataTable* m_pLookTable = nullptr;
};
