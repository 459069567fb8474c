#include "bench/support/Bench.h"
#include "modules/Send.h"
#include "standin/host/Host.h"
#include "standin/world/LoginWorld.h"

DECLARE_MODULE_FACTORY(CreateLoginMgr);
DECLARE_MODULE_FACTORY(CreateLoadingMgr);
DECLARE_MODULE_FACTORY(CreateArborLogin);

BENCHMARK(SendMsg)
{
    CHost host;
    const CRecording::stPause pause;
    ILoginMgr* pLoginMgr = host.Create<ILoginMgr>(CreateLoginMgr, "LoginMgr");
    host.Start();
    IKernel* pKernel = &host;
    const uint8_t* pBody = pLoginMgr->GetSendBuffer();

    const stCost direct = Measure("looking the engine up and calling it", [&] {
        KeepAlive(FindModule<INetEngine>(pKernel)->SendWithSession(0, MSG_TASK, pBody, SEND_TIMEOUT_MS, 0, 0));
    });
    const stCost sent = Measure("through the login manager", [&] { KeepAlive(pLoginMgr->SendMsg({MSG_TASK})); });
    ExpectAtMost(sent, 3, direct);
    ExpectNoAllocation(sent);
}

BENCHMARK(IdleFrame)
{
    CHost host;
    const CRecording::stPause pause;
    InstallLoginWorld(host);
    host.Create(CreateLoginMgr, "LoginMgr");
    host.Create(CreateLoadingMgr, "LoadingMgr");
    host.Create(CreateArborLogin, "ArborLogin");
    host.Start();

    const stCost frame = Measure("a frame in the world", [&] { host.Frame(); });
    ExpectUnderMicroseconds(frame, 1);
    ExpectNoAllocation(frame);
}
