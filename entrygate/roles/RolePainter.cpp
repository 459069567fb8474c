#include "entrygate/roles/RolePainter.h"

#include "entrygate/login/LoginMgr.h"
#include "platform/Time.h"

namespace {

constexpr int32_t LINE_NO_DISPLAY = 1252;

constexpr uint32_t STAGE_CLOCK_PERIOD = 0xEFFFFFFF;
constexpr uint32_t HIGHLIGHT_FRAME_MS = 155;
constexpr uint32_t SHOW_OFF_INTERVAL_MS = 5000;

constexpr int32_t ACTION_IDLE = 0;
constexpr int32_t ACTION_STAND = 1;
constexpr int32_t SHOW_OFF_ACTIONS[JOB_COUNT][SEX_COUNT] = {{13, 12}, {13, 13}, {12, 12}};
constexpr float FACING_PLAYER = 90;

constexpr size_t COSTUME_SLOT = 3;
constexpr int32_t COSTUMES[][JOB_COUNT] = {{14110000, 14120000, 14130000}, {14110500, 14120500, 14130500}};
constexpr int32_t RATING_TO_WEAR_ALL = 600;

struct stSlotArt {
    const char* pszLit;
    const char* pszUnlit;
    const char* pszBase;
    stPoint frameOffset;
};

constexpr stSlotArt SLOT_ART[ROLES_ON_SCREEN] = {
    {SCRAMBLED("res\\uires\\role\\left_lit.ani"),
     SCRAMBLED("res\\uires\\role\\left.tga"),
     SCRAMBLED("res\\uires\\role\\left_base.tga"),
     {-12, -11}},
    {SCRAMBLED("res\\uires\\role\\middle_lit.ani"),
     SCRAMBLED("res\\uires\\role\\middle.tga"),
     SCRAMBLED("res\\uires\\role\\middle_base.tga"),
     {-30, -10}},
    {SCRAMBLED("res\\uires\\role\\right_lit.ani"),
     SCRAMBLED("res\\uires\\role\\right.tga"),
     SCRAMBLED("res\\uires\\role\\right_base.tga"),
     {-25, -9}},
};
constexpr int32_t BASE_WIDTH = 91;
constexpr int32_t BASE_HEIGHT = 118;

constexpr stPoint LOOK_OFFSET{-2, 7};
constexpr stPoint SELECTION_OFFSET{-2, 5};

using Equipment = std::array<int32_t, ROLE_EQUIP_SLOTS>;

bool IsSlot(int32_t nSlot)
{
    return nSlot >= 0 && nSlot < ROLES_ON_SCREEN;
}

/// The sum of a place and an offset, for rectangles that a layout may put anywhere.
int32_t Moved(int32_t nPlace, int64_t nOffset)
{
    return static_cast<int32_t>(nPlace + nOffset);
}

Equipment WithCostume(Equipment equipment, const stFigureSettings& settings)
{
    if (settings.nCostume >= 1 && settings.nCostume <= std::ssize(COSTUMES))
        equipment[COSTUME_SLOT] = COSTUMES[settings.nCostume - 1][settings.nJob - 1];
    return equipment;
}

void StandIn(IAvatar& avatar, const stRect& rect, float fAngle)
{
    avatar.SetPosition({Moved(rect.nX, rect.nWidth / 2), Moved(rect.nY, rect.nHeight)});
    avatar.SetAngle(fAngle);
}

void DrawNewRole(IControl& control, const stFigureSettings& settings, CLoginMgr& loginMgr)
{
    IAvatar* pAvatar = loginMgr.GetRolePreview(settings.nJob, settings.nSex, settings.nLook, settings.nLook2,
                                               WithCostume({}, settings).data(), false, nullptr);
    if (!pAvatar)
        return;
    StandIn(*pAvatar, control.GetRect(), static_cast<float>(g_anPreviewAngle[control.GetIndex()]));
    pAvatar->Draw(0, COLOUR_WHITE, ACTION_STAND, 0, 0);
}

/// Nothing once the animation is over.
std::optional<int32_t> FrameAt(IFrameList* pFrames, uint32_t dwElapsedMs)
{
    int64_t nEnd = 0;
    for (int32_t i = 0, nCount = pFrames ? pFrames->GetCount() : 0; i < nCount; ++i) {
        nEnd += pFrames->GetDuration(i);
        if (nEnd > dwElapsedMs)
            return i;
    }
    return std::nullopt;
}

void DrawCentred(IImage* pImage, const stDrawItem& item, stPoint offset, int32_t nFrame = 0)
{
    if (pImage)
        pImage->Draw(Moved(item.nX, (int64_t{item.nWidth} - pImage->GetWidth()) / 2 + offset.nX),
                     Moved(item.nY, (int64_t{item.nHeight} - pImage->GetHeight()) / 2 + offset.nY), nFrame);
}

} // namespace

void CRolePainter::Start(IKernel* pHost, IDisplay* pDisplay)
{
    m_pHost = pHost;
    m_pDisplay = pDisplay;
    m_bDrawEnabled = true;
}

void CRolePainter::Stop()
{
    m_bDrawEnabled = false;
    m_Images = {};
}

void CRolePainter::AdvanceClock(int32_t nElapsedMs)
{
    const uint64_t nStep = std::max(nElapsedMs, 1);
    m_nStageClock = static_cast<uint32_t>((m_nStageClock + nStep) % STAGE_CLOCK_PERIOD);
}

IImage* CRolePainter::Image(ImagePtr& pKept, const char* pszScrambledPath)
{
    if (!m_pDisplay)
        LogAssert(m_pHost, ".\\CActorLogin", LINE_NO_DISPLAY);
    else if (!pKept)
        pKept = MakeImage(m_pDisplay, Unscramble(pszScrambledPath));
    return pKept.get();
}

// Figures

void CRolePainter::DrawFigure(IControl& control, const stFigureSettings& settings, CLoginMgr& loginMgr)
{
    if (!IsSlot(control.GetIndex()) || !IsJob(settings.nJob) || !IsSex(settings.nSex))
        return;
    if (settings.nMode == FIGURE_OF_NEW_ROLE)
        DrawNewRole(control, settings, loginMgr);
    else if (settings.nMode == FIGURE_OF_LIST && m_bDrawEnabled && settings.nAnimate != FIGURE_HIDDEN)
        DrawListedRole(control, settings, loginMgr);
}

void CRolePainter::DrawListedRole(IControl& control, const stFigureSettings& settings, CLoginMgr& loginMgr)
{
    const stRoleInfo* pRole = loginMgr.GetRole(loginMgr.GetRoleScroll() + control.GetIndex());
    if (!pRole)
        return;
    const Equipment equipment = WithCostume(std::to_array(pRole->anEquip), settings);
    IAvatar* pAvatar =
        loginMgr.GetRolePreview(settings.nJob, settings.nSex, settings.nLook, settings.nLook2, equipment.data(),
                                pRole->nValue292 >= RATING_TO_WEAR_ALL, pRole->anEquipValue);
    if (!pAvatar)
        return;
    StandIn(*pAvatar, control.GetRect(), FACING_PLAYER);
    stSlotAnimation& animation = m_astSlotAnim[control.GetIndex()];
    const int32_t nFrame = animation.Advance(*pAvatar, settings);
    pAvatar->Draw(0, COLOUR_WHITE, animation.nAction, nFrame, FACING_PLAYER);
}

int32_t CRolePainter::stSlotAnimation::Advance(IAvatar& avatar, const stFigureSettings& settings)
{
    const uint32_t dwNow = platform::Ticks();
    if (settings.nAnimate == FIGURE_SHOWS_OFF && dwNow - dwLastSpecial > SHOW_OFF_INTERVAL_MS) {
        dwLastSpecial = dwStart = dwNow;
        nAction = SHOW_OFF_ACTIONS[settings.nJob - 1][settings.nSex - 1];
    }
    if (const auto nFrame = FrameAt(avatar.GetFrames(nAction, 0), dwNow - dwStart))
        return *nFrame;
    dwStart = dwNow;
    nAction = ACTION_IDLE;
    return 0;
}

void CRolePainter::RestartAnimation(int32_t nSlot)
{
    if (IsSlot(nSlot))
        m_astSlotAnim[nSlot].dwLastSpecial = m_astSlotAnim[nSlot].dwStart = 0;
}

// Frames and looks

void CRolePainter::StepHighlight(IImage& lit)
{
    if (m_nStageClock - m_nHighlightStepAt <= HIGHLIGHT_FRAME_MS)
        return;
    IImage& stepped = m_Images.pItemSelection ? *m_Images.pItemSelection : lit;
    m_nHighlightFrame = (m_nHighlightFrame + 1) % std::max(stepped.GetFrameCount(), 1);
    m_nHighlightStepAt = m_nStageClock;
}

/// The highlights share one counter, but need not have the same number of frames.
int32_t CRolePainter::HighlightFrameOf(IImage& image) const
{
    return m_nHighlightFrame % std::max(image.GetFrameCount(), 1);
}

void CRolePainter::DrawSlotFrame(IControl& control, size_t nSlot)
{
    const stSlotArt& art = SLOT_ART[nSlot];
    stSlotImages& images = m_Images.aSlots[nSlot];
    const stRect rect = control.GetRect();
    const uint32_t dwTint = WithAlpha(COLOUR_WHITE, control.GetAlpha());

    const bool bLit = GetProperty(&control, UIP_HIGHLIGHTED) != 0;
    if (IImage* pFrame = bLit ? Image(images.pLit, art.pszLit) : Image(images.pUnlit, art.pszUnlit)) {
        if (bLit)
            StepHighlight(*pFrame);
        pFrame->DrawTinted(Moved(rect.nX, art.frameOffset.nX), Moved(rect.nY, art.frameOffset.nY), dwTint,
                           bLit ? HighlightFrameOf(*pFrame) : 0);
    }
    if (IImage* pBase = Image(images.pBase, art.pszBase))
        pBase->DrawTinted(Moved(rect.nX, (int64_t{rect.nWidth} - BASE_WIDTH) / 2),
                          Moved(rect.nY, int64_t{rect.nHeight} - BASE_HEIGHT), dwTint, 0);
}

void CRolePainter::DrawLookItem(const stDrawItem& item, CLoginMgr& loginMgr)
{
    if (item.nIndex < 0 || item.nIndex == INT32_MAX)
        return;
    const stLookRow* pLook =
        loginMgr.GetRoleTables().GetLook(g_nPreviewKind, g_nPreviewKind2, item.nIndex + 1, ELooks::Offered);
    if (!pLook)
        return;
    DrawCentred(loginMgr.GetPreviewImage(LookValue(pLook), pLook->nPicture), item, LOOK_OFFSET);
    DrawCentred(Image(m_Images.pItemFrame, SCRAMBLED("res\\uires\\role\\look_frame.tga")), item, LOOK_OFFSET);
    if (!(item.nState & ITEM_STATE_SELECTED))
        return;
    if (IImage* pSelection = Image(m_Images.pItemSelection, SCRAMBLED("res\\uires\\role\\look_lit.ani")))
        DrawCentred(pSelection, item, SELECTION_OFFSET, HighlightFrameOf(*pSelection));
}
