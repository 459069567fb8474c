#pragma once

#include "entrygate/roles/RoleList.h"
#include "host/IAvatar.h"
#include "host/IControl.h"
#include "host/IImage.h"
#include "host/UiHooks.h"

#include <array>

class CLoginMgr;
struct IKernel;

// What the creation panel shows. The scripts set these, so they can hold anything.
inline int32_t g_nPreviewKind = 1;  ///< the sex
inline int32_t g_nPreviewKind2 = 2; ///< the job
inline int32_t g_anPreviewAngle[ROLES_ON_SCREEN] = {90, 90, 90};

enum EFigureMode : int32_t {
    FIGURE_OF_LIST = 0,
    FIGURE_OF_NEW_ROLE = 2,
};

enum EFigureAnimation : int32_t {
    FIGURE_SHOWS_OFF = 1,
    FIGURE_HIDDEN = 4,
};

/// What the scripts keep with a figure's control.
struct stFigureSettings {
    int32_t nMode;
    int32_t nJob;
    int32_t nSex;
    int32_t nLook2;
    int32_t nLook;
    int32_t nCostume;
    int32_t nAnimate;
    int32_t nSpare;
};

/// Draws the role stage's figures, the frames of its three slots, and the list of looks.
class CRolePainter {
public:
    void Start(IKernel* pHost, IDisplay* pDisplay);
    void Stop();
    void AdvanceClock(int32_t nElapsedMs);

    void DrawFigure(IControl& control, const stFigureSettings& settings, CLoginMgr& loginMgr);
    /// Lets the slot's figure show off at once.
    void RestartAnimation(int32_t nSlot);
    void DrawSlotFrame(IControl& control, size_t nSlot);
    void DrawLookItem(const stDrawItem& item, CLoginMgr& loginMgr);

private:
    struct stSlotAnimation {
        uint32_t dwLastSpecial = 0;
        uint32_t dwStart = 0;
        int32_t nAction = 0;

        /// Moves on to now, and gives the frame of nAction to draw.
        int32_t Advance(IAvatar& avatar, const stFigureSettings& settings);
    };

    struct stSlotImages {
        ImagePtr pLit;
        ImagePtr pUnlit;
        ImagePtr pBase;
    };

    struct stImages {
        std::array<stSlotImages, ROLES_ON_SCREEN> aSlots;
        ImagePtr pItemFrame;
        ImagePtr pItemSelection;
    };

    void DrawListedRole(IControl& control, const stFigureSettings& settings, CLoginMgr& loginMgr);
    IImage* Image(ImagePtr& pKept, const char* pszScrambledPath);
    void StepHighlight(IImage& lit);
    int32_t HighlightFrameOf(IImage& image) const;

    IKernel* m_pHost = nullptr;
    IDisplay* m_pDisplay = nullptr;
    bool m_bDrawEnabled = true;
    uint32_t m_nStageClock = 0;
    std::array<stSlotAnimation, ROLES_ON_SCREEN> m_astSlotAnim;
    int32_t m_nHighlightFrame = 0;
    uint32_t m_nHighlightStepAt = 0;
    stImages m_Images;
};
