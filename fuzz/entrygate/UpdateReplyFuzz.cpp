// The update server's reply.

#include "entrygate/net/UpdateCheck.h"
#include "fuzz/entrygate/FuzzPeer.h"
#include "kernel/Wire.h"
#include "platform/Files.h"
#include "tests/support/FakeClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static CFuzzPeer s_Server;
    static const CFakeClock s_Clock;
    static const platform::TSubstitute s_NoNameServer(platform::ResolveHost, platform::ParseAddress);
    platform::WriteWholeFile("update.cfg", Format("host0=127.0.0.1:%d", s_Server.Endpoint().nPort));

    s_Server.SetReply({pData, pData + nSize});
    QueryUpdateServer(0);
    for (const stUpdateText& text : GetUpdateInfo().aTexts) {
        if (TextOf(text.szText).size() == sizeof(text.szText))
            std::abort();
    }
    return 0;
}
