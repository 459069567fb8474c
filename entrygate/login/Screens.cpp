/*
 * Gives the login screens their common helpers for boxes and panels, window sizes packed for
 * layout events, and texts looked up by code. Stored texts stay scrambled until just before they
 * are shown or filled in.
 */
#include "entrygate/login/Screens.h"

#include "kernel/HostAccess.h"
#include "kernel/Text.h"

void ShowBox(IGameUI* pGameUI, EBoxKind eKind, std::string_view text, EBoxButton eButton)
{
    // The string copy supplies the closing zero that the view may lack. The button value fills
    // both of the box's last two arguments.
    if (pGameUI)
        pGameUI->ShowMessageBox(std::string(text).c_str(), BOX_CAPTION, eKind, eButton, eButton);
}

void ShowStoredBox(IGameUI* pGameUI, EBoxKind eKind, const char* pszScrambled, EBoxButton eButton)
{
    ShowBox(pGameUI, eKind, Unscramble(pszScrambled), eButton);
}

void ShowStoredPanel(IGameUI* pGameUI, const char* pszScrambled)
{
    if (pGameUI)
        pGameUI->ShowPanel(Unscramble(pszScrambled));
}

IScript* ScriptOf(IKernel* pHost)
{
    auto* pGameUI = FindModule<IGameUI>(pHost);
    return pGameUI ? pGameUI->GetScript() : nullptr;
}

intptr_t LayoutParam(platform::stWindowSize size)
{
    // Height goes into the upper 16 bits and width into the lower: 1024 by 768 gives 0x03000400.
    return static_cast<int32_t>(static_cast<uint32_t>(size.nHeight) << 16 | static_cast<uint16_t>(size.nWidth));
}

intptr_t ClientLayoutParam(IKernel* pHost)
{
    return LayoutParam(platform::ClientSize(pHost ? pHost->GetMainWnd() : nullptr));
}

std::string FormatDuration(const char* pszScrambledFormat, int32_t nSeconds)
{
    constexpr int32_t MINUTE = 60;
    constexpr int32_t HOUR = 60 * MINUTE;
    constexpr int32_t DAY = 24 * HOUR;
    // Each remainder feeds the next unit: 93784 seconds give 1, 2, 3 and 4.
    return Format(Unscramble(pszScrambledFormat), nSeconds / DAY, nSeconds % DAY / HOUR, nSeconds % HOUR / MINUTE,
                  nSeconds % MINUTE);
}

const char* TextOfCode(std::span<const stCodeText> texts, int32_t nCode, const char* pszFallback)
{
    const auto found = std::ranges::find(texts, nCode, &stCodeText::nCode);
    // Either result is still scrambled, and the caller has to unscramble it.
    return found == texts.end() ? pszFallback : found->pszScrambled;
}
