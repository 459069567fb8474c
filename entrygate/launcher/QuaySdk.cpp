#include "entrygate/launcher/QuaySdk.h"

#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/Time.h"

namespace {

constexpr uint32_t EXIT_NOTICE_MS = 3000;

/// One of the SDK's two libraries. Once loaded it stays, because it may have threads of its own.
struct stSdkLibrary {
    const char* pszName;
    Arbor::InvokeFunction* pfnInvoke = nullptr;

    Arbor::IQuay* CreateObject()
    {
        if (!pfnInvoke) {
            platform::CLibrary library(pszName);
            pfnInvoke = library.Find<Arbor::InvokeFunction>("Invoke");
            library.KeepLoaded();
        }
        void* pObject = nullptr;
        if (pfnInvoke)
            pfnInvoke(Arbor::INTERFACE_QUAY, &pObject);
        return static_cast<Arbor::IQuay*>(pObject);
    }
};

stSdkLibrary g_ProxyLibrary{"KelProxy.dll"};
stSdkLibrary g_BlockLibrary{"arbor\\KelQuay.dll"};

bool IsProxyMode()
{
    return platform::PathExists("QUAY\\mmog_data.xml") && platform::PathExists("QUAY\\version.ini") &&
           platform::PathExists(std::string("KelProxy").append(platform::LIBRARY_EXTENSION));
}

LauncherCode Read(Arbor::IQuay& sdk, bool bProxyMode, stArborLoginData& login)
{
    if (bProxyMode)
        return QueryLoginData(sdk, login);
    return sdk.FillBlock(&login) ? LAUNCHER_READ : LAUNCHER_NO_BLOCK;
}

} // namespace

std::optional<LauncherCode> CQuaySdk::ReloadAndRead(stArborLoginData& login)
{
    Release();
    const bool bProxyMode = IsProxyMode();
    Arbor::IQuay* pSdk = (bProxyMode ? g_ProxyLibrary : g_BlockLibrary).CreateObject();
    if (!pSdk)
        return std::nullopt;
    if (bProxyMode)
        pSdk->Start();
    pSdk->SetEventSink(&m_Sink);
    {
        const std::scoped_lock hold(m_Lock);
        m_pSdk = pSdk;
    }
    const LauncherCode nCode = Read(*pSdk, bProxyMode, login);
    if (nCode == LAUNCHER_READ)
        pSdk->SetEventSink(&m_Sink);
    return nCode;
}

void CQuaySdk::Release()
{
    const std::scoped_lock hold(m_Lock);
    if (Arbor::IQuay* pSdk = std::exchange(m_pSdk, nullptr)) {
        pSdk->SetEventSink(nullptr);
        pSdk->Stop();
        pSdk->Release();
    }
}

void CQuaySdk::NotifyExit()
{
    const std::scoped_lock hold(m_Lock);
    if (m_pSdk)
        m_pSdk->NotifyExit();
}

void CQuaySdk::NotifyExitAndFinish()
{
    const std::scoped_lock hold(m_Lock);
    if (!m_pSdk)
        return;
    m_pSdk->NotifyExit();
    platform::SleepMs(EXIT_NOTICE_MS);
    m_pSdk->Finish();
}
