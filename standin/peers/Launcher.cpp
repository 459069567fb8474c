/*
 * Installs and loads the SDK library for the chosen mode, then hands it a pointer to this session.
 * The library is loaded before the constructor's body runs, and the destructor takes the pointer
 * back while the library is still loaded.
 */
#include "standin/peers/Launcher.h"

#include "platform/Files.h"
#include "standin/peers/Install.h"

namespace {

platform::CLibrary InstallSdk(CLauncher::Mode mode)
{
    if (mode == CLauncher::Mode::Block) {
        InstallLibrary("KelQuay", "arbor");
        return platform::CLibrary("arbor\\KelQuay.dll");
    }
    InstallLibrary("KelProxy", ".");
    platform::MakeDirectory("QUAY");
    platform::WriteWholeFile("QUAY\\mmog_data.xml", "<launcher/>\n");
    platform::WriteWholeFile("QUAY\\version.ini", "[public]\n");
    return platform::CLibrary("KelProxy.dll");
}

} // namespace

CLauncher::CLauncher(Mode mode) : m_Sdk(InstallSdk(mode))
{
    nAccount = 10001;
    strWorld = u"quay;电信;";
    servers = {{u"一区", u"127.0.0.1", 7001, 0x0100}, {u"二区", u"127.0.0.2", 7002, 0x0200}};
    // Comes last, so that the library gets a session already filled in.
    Attach(this);
}

CLauncher::~CLauncher()
{
    Attach(nullptr);
}

void CLauncher::Attach(stLauncherSession* pSession)
{
    void* pArgument = pSession;
    // A library without "Invoke" is left without a session.
    if (auto* pfnInvoke = m_Sdk.Find<Arbor::InvokeFunction>("Invoke"))
        pfnInvoke(INTERFACE_ATTACH_SESSION, &pArgument);
}
