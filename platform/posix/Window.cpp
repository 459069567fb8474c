#include "platform/Window.h"

#include <cstdio>

namespace platform {
namespace {

/// Nobody is there to agree, so a question is cancelled.
bool PrintBox(const char* pszText, const char* pszCaption, BoxButtons buttons)
{
    std::fprintf(stderr, "%s: %s\n", pszCaption, pszText);
    return buttons == BoxButtons::Ok;
}

} // namespace

constinit decltype(ShowSystemBox) ShowSystemBox{PrintBox};
constinit decltype(IsLiveWindow) IsLiveWindow{[](WindowHandle) { return false; }};
constinit decltype(SetWindowTitle) SetWindowTitle{[](WindowHandle, const char*) {}};
constinit decltype(HideWindow) HideWindow{[](WindowHandle) {}};
constinit decltype(ClientSize) ClientSize{[](WindowHandle) { return stWindowSize{}; }};
constinit decltype(WindowSize) WindowSize{[](WindowHandle) { return stWindowSize{}; }};
constinit decltype(PostQuit) PostQuit{[](int) {}};

} // namespace platform
