#pragma once

#include "host/IAvatar.h"
#include "modules/RoleInfo.h"

#include <array>
#include <vector>

class CRoleTables;
struct IKernel;

/// Everything that makes one preview figure differ from another.
struct stOutfit {
    int32_t nJob;
    int32_t nSex;
    int32_t nLook;
    int32_t nLook2;
    bool bWearAll;
    std::array<int32_t, ROLE_EQUIP_SLOTS> anEquip{};
    std::array<int32_t, ROLE_EQUIP_SLOTS> anValues{};

    bool operator==(const stOutfit&) const = default;
};

/// The figures of the role screen, each made once. They belong to the host.
class CRolePreviews {
public:
    /// Null when the host makes no figure.
    IAvatar* Get(const stOutfit& outfit, IKernel* pHost, const CRoleTables& tables);
    void Update(int32_t nElapsedMs);
    void Clear() { m_vecRolePreview.clear(); }

private:
    struct stRolePreview {
        stOutfit outfit;
        IAvatar* pAvatar;
    };

    std::vector<stRolePreview> m_vecRolePreview;
};
