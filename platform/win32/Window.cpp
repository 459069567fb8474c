#include "platform/Window.h"

#include <windows.h>

namespace platform {
namespace {

bool ShowBox(const char* pszText, const char* pszCaption, BoxButtons buttons)
{
    return MessageBoxA(nullptr, pszText, pszCaption, buttons == BoxButtons::OkCancel ? MB_OKCANCEL : MB_OK) == IDOK;
}

stWindowSize Measure(WindowHandle hWindow, decltype(&GetClientRect) pGetRect)
{
    RECT rect;
    if (!pGetRect(static_cast<HWND>(hWindow), &rect))
        return {};
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

constinit decltype(ShowSystemBox) ShowSystemBox{ShowBox};
constinit decltype(IsLiveWindow) IsLiveWindow{[](WindowHandle h) { return IsWindow(static_cast<HWND>(h)) != FALSE; }};
constinit decltype(SetWindowTitle) SetWindowTitle{
    [](WindowHandle h, const char* pszTitle) { SetWindowTextA(static_cast<HWND>(h), pszTitle); }};
constinit decltype(HideWindow) HideWindow{[](WindowHandle h) { ShowWindow(static_cast<HWND>(h), SW_HIDE); }};
constinit decltype(ClientSize) ClientSize{[](WindowHandle h) { return Measure(h, GetClientRect); }};
constinit decltype(WindowSize) WindowSize{[](WindowHandle h) { return Measure(h, GetWindowRect); }};
constinit decltype(PostQuit) PostQuit{[](int nExitCode) { PostQuitMessage(nExitCode); }};

} // namespace platform
