/*
 * Replaces the platform's window functions for as long as the object lives. Calls that would
 * change the desktop are added to public lists, and questions are answered from public fields that
 * a test may change at any time.
 */
#pragma once

#include "platform/Window.h"

#include <string>
#include <vector>

/// While it lives, system message boxes and changes to windows are recorded here and nothing appears.
/// Every handle but null names a window.
class CFakeDesktop {
public:
    struct stBox {
        std::string strText;
        std::string strCaption;
        platform::BoxButtons buttons;
    };

    // Read anew for each box, so a test can give different answers one after the other.
    bool bAnswerOk = true;
    platform::stWindowSize clientSize{1024, 768};
    platform::stWindowSize windowSize{1030, 800};

    std::vector<stBox> boxes;
    std::vector<std::string> titles;
    std::vector<platform::WindowHandle> hiddenWindows;
    std::vector<int> quitCodes;

private:
    using Handle = platform::WindowHandle;

    // The substitutes are declared after the lists and so are destroyed before them: no call can
    // reach a list that is already gone. Their lambdas hold this, so the object must stay where it
    // was made.
    platform::TSubstitute<bool(const char*, const char*, platform::BoxButtons)> m_Box{
        platform::ShowSystemBox, [this](const char* pszText, const char* pszCaption, platform::BoxButtons buttons) {
            boxes.push_back({pszText, pszCaption, buttons});
            return bAnswerOk;
        }};
    platform::TSubstitute<bool(Handle)> m_IsLive{platform::IsLiveWindow, [](Handle h) { return h != nullptr; }};
    // Only the text is kept, so a test cannot tell from titles which window was meant.
    platform::TSubstitute<void(Handle, const char*)> m_Title{
        platform::SetWindowTitle, [this](Handle, const char* pszTitle) { titles.emplace_back(pszTitle); }};
    platform::TSubstitute<void(Handle)> m_Hide{platform::HideWindow, [this](Handle h) { hiddenWindows.push_back(h); }};
    platform::TSubstitute<platform::stWindowSize(Handle)> m_Client{platform::ClientSize,
                                                                   [this](Handle) { return clientSize; }};
    platform::TSubstitute<platform::stWindowSize(Handle)> m_Window{platform::WindowSize,
                                                                   [this](Handle) { return windowSize; }};
    platform::TSubstitute<void(int)> m_Quit{platform::PostQuit, [this](int nCode) { quitCodes.push_back(nCode); }};
};
