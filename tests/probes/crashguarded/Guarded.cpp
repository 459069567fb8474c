// A library that holds the crash guard, as EntryGate does, without a login manager around it.

#include "entrygate/crash/CrashArchive.h"
#include "entrygate/crash/CrashGuard.h"

extern "C" __declspec(dllexport) void StartGuard(IKernel* pHost)
{
    SetClientLogHost(pHost);
    StartCrashGuard();
}

extern "C" __declspec(dllexport) void SetAccount(int32_t nAccount)
{
    SetCrashAccount(nAccount);
}
