/*
 * Takes each key press first to the hotkey capture and then to the function keys. F12 reloads the
 * images alone, while the others need Shift, and all but F9 need Ctrl as well. The one state kept
 * here is whether the interface is shown.
 */
#include "playcore/hud/Keys.h"

#include "host/IImageLib.h"
#include "host/IInputMgr.h"
#include "host/INamePlates.h"
#include "kernel/Settings.h"
#include "playcore/hud/ImageInfo.h"
#include "playcore/settings/SystemConfig.h"

namespace {

enum EFunctionKey : int32_t {
    KEY_F1 = 112,
    KEY_F2 = 113,
    KEY_F3 = 114,
    KEY_F9 = 120,
    KEY_F10 = 121,
    KEY_F12 = 123,
};

// The one flag drives the windows, the tips and the name plates, so that they change together.
bool g_bInterfaceShown = true;

/// For testers, who have the marker file.
void ToggleDisplay(CGameHost& host, int32_t nKey)
{
    // Takes the module and its member function as parameters because the keys act on different
    // types. The notice follows only when the toggle was really called.
    const auto toggle = [&](auto* pModule, auto pfnToggle, const char* pszNotice) {
        if (!pModule || !IsMarkerPresent(SETTING_DISPLAY_TOGGLES_MARKER))
            return;
        (pModule->*pfnToggle)();
        if (host.pChat)
            host.pChat->AddSystemText("%s", pszNotice);
    };
    if (nKey == KEY_F1)
        toggle(host.pEffects, &IEffectMgr::ToggleEffects, "切换特效显示！");
    else if (nKey == KEY_F2)
        toggle(host.pAvatars, &IAvatarMgr::ToggleAvatars, "切换Avatar显示！");
    else if (nKey == KEY_F3)
        toggle(host.pAvatars, &IAvatarMgr::ToggleEquipment, "切换装备显示！");
}

void ToggleInterface(CGameHost& host)
{
    // Checked before the flag flips; otherwise a press that reached only some of the parts would
    // leave them out of step.
    if (!host.pLoginMgr || !host.pUI || !host.pHintCenter || !host.pActorSystem)
        return;
    g_bInterfaceShown = !g_bInterfaceShown;
    host.pUI->SetVisible(g_bInterfaceShown);
    host.pHintCenter->EnableTips(g_bInterfaceShown);
    if (auto* pPlates = FindModule<INamePlates>(host.pActorSystem))
        pPlates->SetVisible(g_bInterfaceShown);
}

void OnShiftedKey(CGameHost& host, int32_t nKey, bool bWithCtrl)
{
    // F9 comes first and ignores Ctrl, so both Shift+F9 and Ctrl+Shift+F9 write the log.
    if (nKey == KEY_F9)
        WriteImageInfo(host);
    else if (nKey == KEY_F10 && bWithCtrl)
        ToggleInterface(host);
    else if (bWithCtrl)
        ToggleDisplay(host, nKey);
}

} // namespace

int32_t OnKeyDown(CGameHost& host, const stEvent* pEvent)
{
    const int32_t nKey = IntParam(pEvent, 0);
    if (auto* pInput = host.module.FindModule<IInputMgr>()) {
        // The capture sees the function keys too, but it takes only letters and digits, so they
        // cannot be bound by it.
        if (CSystemConfig* pSettings = CSystemConfig::GetInstance())
            pSettings->hotkeys.OnKeyDown(nKey, *pInput);
        if (pInput->IsKeyDown(KEY_SHIFT))
            OnShiftedKey(host, nKey, pInput->IsKeyDown(KEY_CTRL));
    }
    // Stands outside the input block because it asks for no modifier, and so works without the
    // input module.
    if (auto* pImages = nKey == KEY_F12 ? host.module.FindModule<IImageLib>() : nullptr)
        pImages->ReloadImages();
    return EVENT_CONTINUE;
}
