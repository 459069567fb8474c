// The privilege gateway's reply. The first byte says under how many of the two ciphers the rest lies.

#include "entrygate/net/NetBar.h"
#include "entrygate/net/SysServers.h"
#include "fuzz/entrygate/FuzzPeer.h"
#include "standin/peers/PrivilegeGateway.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static CFuzzPeer s_Gateway;
    if (nSize == 0)
        return 0;
    const int nCiphers = pData[0] % 3;
    CBytes reply = BytesAt(pData + 1, nSize - 1);
    if (nCiphers == 2)
        reply = GatewayReply(reply);
    if (nCiphers >= 1)
        reply = GatewayMessage(reply);

    s_Gateway.SetReply({reply.begin(), reply.end()});
    AddServer("127.0.0.1", s_Gateway.Endpoint().nPort, 0);
    AskNetBarGateway(1, "127.0.0.1");
    return 0;
}
