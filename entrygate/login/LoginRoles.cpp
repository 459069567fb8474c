/*
 * Turns the login server's role messages into the role list and a player's pick into a selected
 * role, a download request and, where needed, a change of zone. OnRoleList fills the account state
 * along with the list. SelectRole then works on that list together with the server list, and hands
 * the question of the zone to FollowToZone. The other methods answer from the role tables and
 * fixed code lists, or hand out previews and pictures that are kept for the next call.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/roles/ActorLogin.h"
#include "host/IDisplay.h"
#include "host/IDownloadLogic.h"

namespace {

constexpr int32_t STARTING_MAP = 1;
constexpr int32_t PREFETCH_PRIORITY = 25;

constexpr stCodeText JOB_NAMES[] = {
    {0, SCRAMBLED("平民")}, {1, SCRAMBLED("战士")},      {2, SCRAMBLED("法师")},      {3, SCRAMBLED("道士")},
    {9, SCRAMBLED("通用")}, {91, SCRAMBLED("男性角色")}, {92, SCRAMBLED("女性角色")},
};

struct stTypeCode {
    int32_t nType;
    int32_t nCode;
    int32_t nCodeInLastBand;
};

// The two codes differ only for types 0, 15 and 1: the first two go from 6 to 5 in the last band,
// and type 1 goes from 5 to 6.
constexpr stTypeCode TYPE_CODES[] = {
    {0, 6, 5}, {15, 6, 5}, {1, 5, 6}, {2, 1, 1}, {3, 0, 0}, {11, 0, 0}, {6, 4, 4}, {16, 4, 4}, {7, 2, 2},
};
constexpr int32_t LAST_BAND = 3;

int32_t BandOf(uint32_t nValue)
{
    // Both ends fall into band 0: 1000 and 10000 give 0, while 1001 gives 1, 4001 gives 2 and 7001
    // to 9999 give 3.
    if (nValue <= 1000 || nValue > 9999)
        return 0;
    return nValue <= 4000 ? 1 : nValue <= 7000 ? 2 : LAST_BAND;
}

} // namespace

int32_t CLoginMgr::OnRoleList(const stEvent* pEvent)
{
    // Done before the block is tested, so the selection returns to the first place even when the
    // event carries no list.
    m_Roles.Select(0);
    if (const auto* pBlock = PointerParam<const stRoleListBlock>(pEvent, 0)) {
        // One field serves twice: any value but zero sets the flag, and the value itself becomes
        // the map byte.
        SetAccountFlag(pBlock->nAccountFlag != 0);
        SetMapByte(pBlock->nAccountFlag);
        BuildLastLoginText(pBlock->history);
        m_Roles.Replace(Counted(pBlock->aRoles, pBlock->nCount), m_Tables);
    }
    // An account without roles has no map to prefetch yet, so STARTING_MAP is requested instead.
    if (m_Roles.Count() == 0)
        NotifyDownloadLogic(STARTING_MAP);
    return EVENT_HANDLED;
}

int32_t CLoginMgr::OnRoleCreated(const stEvent* pEvent)
{
    if (const auto* pEntry = PointerParam<const stRoleEntry>(pEvent, 0))
        m_Roles.AddNew(*pEntry, m_Tables);
    return EVENT_HANDLED;
}

int32_t CLoginMgr::SelectRole(int32_t nIndex)
{
    if (m_bRoleSwitchLock)
        return ROLE_ON_THIS_SERVER;
    stRoleInfo* pRole = GetRole(nIndex);
    // The server list is tested here because FollowToZone uses it and its current row without a
    // test.
    if (!pRole || !m_pServerList)
        return ROLE_UNKNOWN;
    PrefetchRole(*pRole);
    // The selection must come before FollowToZone, which may enter a zone with whatever
    // GetSelectedRole gives.
    m_Roles.Select(nIndex);
    return FollowToZone(*pRole);
}

void CLoginMgr::NotifyDownloadLogic(int32_t nMapId)
{
    if (auto* pDownload = FindModule<IDownloadLogic>())
        PostToHost(pDownload->GetId(), EVC_DOWNLOAD_LOGIC, EV_DOWNLOAD_PREFETCH_MAP, nMapId, PREFETCH_PRIORITY);
}

void CLoginMgr::PrefetchRole(const stRoleInfo& role)
{
    NotifyDownloadLogic(role.nMapId);
    auto* pDownload = FindModule<IDownloadLogic>();
    // The map request has gone out by now; the models follow only while the download module is
    // fetching models.
    if (!pDownload || !pDownload->IsFetchingModels())
        return;
    int32_t anModels[ROLE_EQUIP_SLOTS];
    std::ranges::transform(role.anEquip, anModels,
                           [&](int32_t nItemId) { return m_Tables.GetItemModel(nItemId, role.nKey, role.nKey2); });
    pDownload->PrefetchModels(anModels, ROLE_EQUIP_SLOTS);
}

void CLoginMgr::SetSelectedLevel(int16_t nLevel)
{
    if (stRoleInfo* pRole = GetSelectedRole())
        pRole->nLevel = nLevel;
}

void CLoginMgr::SetSelectedPower(int32_t nPower)
{
    if (stRoleInfo* pRole = GetSelectedRole())
        pRole->nPower = nPower;
}

int32_t CLoginMgr::GetRowValueFiltered(int32_t nKey, int32_t nKey2, int32_t nNumber)
{
    // Differs from GetRowValue in searching only the offered looks, so a number can have a value
    // there and none here.
    return LookValue(m_Tables.GetLook(nKey, nKey2, nNumber, ELooks::Offered));
}

int32_t CLoginMgr::GetRowValue(int32_t nKey, int32_t nKey2, int32_t nNumber)
{
    return LookValue(m_Tables.GetLook(nKey, nKey2, nNumber, ELooks::All));
}

int32_t CLoginMgr::MapTypeCode(int32_t nType, int32_t nBand)
{
    const auto found = std::ranges::find(TYPE_CODES, nType, &stTypeCode::nType);
    // An unlisted type gives -1, which cannot be mistaken for a code, as 0 is a real one.
    if (found == std::end(TYPE_CODES))
        return -1;
    return nBand == LAST_BAND ? found->nCodeInLastBand : found->nCode;
}

int32_t CLoginMgr::MapTypeCodeByValue(int32_t nType, uint32_t nValue)
{
    // Type 0 with value 8000 falls into band 3 and gives 5; with 5000 it is in band 2 and gives 6.
    return MapTypeCode(nType, BandOf(nValue));
}

const char* CLoginMgr::GetTypeText(int32_t nJob)
{
    // The fallback is scrambled like the table's texts, so either result can be unscrambled here.
    return Unscramble(TextOfCode(JOB_NAMES, nJob, SCRAMBLED("未知职业")));
}

IAvatar* CLoginMgr::GetRolePreview(int32_t nJob, int32_t nSex, int32_t nLook, int32_t nLook2, const int32_t* pnEquip,
                                   bool bWearAll, const int32_t* pnValues)
{
    // Previews are given out only while the role screen's object exists.
    if (!CActorLogin::GetInstance())
        return nullptr;
    stOutfit outfit{nJob, nSex, nLook, nLook2, bWearAll};
    // A null array leaves the outfit's slots as they were initialised; any other must hold at
    // least ROLE_EQUIP_SLOTS values.
    if (pnEquip)
        std::copy_n(pnEquip, ROLE_EQUIP_SLOTS, outfit.anEquip.begin());
    if (pnValues)
        std::copy_n(pnValues, ROLE_EQUIP_SLOTS, outfit.anValues.begin());
    return m_Previews.Get(outfit, GetHost(), m_Tables);
}

IImage* CLoginMgr::GetPreviewImage(int32_t nKey, int32_t nPicture)
{
    // The key alone decides: a later call with the same key and another picture number still gets
    // the first image.
    if (const auto found = m_mapImages.find(nKey); found != m_mapImages.end())
        return found->second.get();
    auto* pDisplay = FindModule<IDisplay>();
    // Nothing is stored in this case, so a later call tries again.
    if (!pDisplay)
        return nullptr;
    const std::string strPath = Format(Unscramble(SCRAMBLED("res\\uires\\role\\look%d.tga")), nPicture);
    return (m_mapImages[nKey] = MakeImage(pDisplay, strPath.c_str())).get();
}
