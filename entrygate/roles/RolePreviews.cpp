#include "entrygate/roles/RolePreviews.h"

#include "entrygate/roles/RoleTables.h"
#include "host/IRoleScene.h"
#include "kernel/HostAccess.h"

namespace {

constexpr uint8_t ITEM_KIND_WINGS = 18;

void DressUp(IAvatar& avatar, const stOutfit& outfit, const CRoleTables& tables)
{
    avatar.SetBody(outfit.nSex, outfit.nJob);
    avatar.ShowShadow(false);
    for (int32_t i = 0; i < ROLE_EQUIP_SLOTS; ++i) {
        const stItemLookRow* pItem = tables.GetItemRow(outfit.anEquip[i]);
        if (pItem && (outfit.bWearAll || pItem->nKind != ITEM_KIND_WINGS))
            avatar.Dress(pItem, outfit.nJob, outfit.nSex, outfit.anValues[i]);
    }
}

} // namespace

IAvatar* CRolePreviews::Get(const stOutfit& outfit, IKernel* pHost, const CRoleTables& tables)
{
    const auto found = std::ranges::find(m_vecRolePreview, outfit, &stRolePreview::outfit);
    if (found != m_vecRolePreview.end())
        return found->pAvatar;

    auto* pFactory = FindModule<IAvatarFactory>(FindSystem(pHost, SceneSystemName()));
    IAvatar* pAvatar = pFactory ? pFactory->CreateAvatar() : nullptr;
    if (pAvatar) {
        DressUp(*pAvatar, outfit, tables);
        m_vecRolePreview.push_back({outfit, pAvatar});
    }
    return pAvatar;
}

void CRolePreviews::Update(int32_t nElapsedMs)
{
    for (const stRolePreview& preview : m_vecRolePreview)
        preview.pAvatar->Update(nElapsedMs);
}
