/*
 * Opens a profiler section for the life of an object, and does nothing when there is no profiler.
 */
#include "playcore/hintcenter/ProfileSection.h"

#include "host/IProfiler.h"
#include "platform/Files.h"
#include "platform/Library.h"

namespace {

IProfiler* LoadProfiler()
{
    platform::CLibrary library("Profile.dll");
    auto* pfnDeclare = library.Find<IProfiler*()>("DecleareProfile");
    IProfiler* pProfiler = pfnDeclare ? pfnDeclare() : nullptr;
    // The profiler's code lives in the library, which must therefore outlast this local object.
    if (pProfiler)
        library.KeepLoaded();
    return pProfiler;
}

IProfiler* FindProfiler()
{
    static const bool s_bEnabled = platform::PathExists("EnableProfile");
    static IProfiler* s_pProfiler = nullptr;
    // A failed load leaves the pointer null, so the next section tries again.
    if (s_bEnabled && !s_pProfiler)
        s_pProfiler = LoadProfiler();
    return s_pProfiler;
}

} // namespace

CProfileSection::CProfileSection(const char* pszName) : m_pProfiler(FindProfiler())
{
    if (m_pProfiler)
        m_pProfiler->BeginSection(pszName);
}

CProfileSection::~CProfileSection()
{
    if (m_pProfiler)
        m_pProfiler->EndSection();
}
