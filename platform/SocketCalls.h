#pragma once

#include "platform/Replaceable.h"
#include "platform/Socket.h"

/// The system calls under `CSocket`, where Winsock and POSIX differ. Every socket is non-blocking.
namespace platform::socket_calls {

/// The handle, or -1.
intptr_t Create();
intptr_t Accept(intptr_t nListener);
bool MakeNonBlocking(intptr_t nHandle);
void Close(intptr_t nHandle);

/// True when the connection stands or is under way; once writable, `PendingError` tells the outcome.
bool BeginConnect(intptr_t nHandle, const stEndpoint& peer);
int PendingError(intptr_t nHandle);
bool Listen(intptr_t nHandle, const stEndpoint& local);
uint16_t LocalPort(intptr_t nHandle);

/// Above 0 when ready, 0 when the time ran out, below 0 on an error.
extern TReplaceable<int(intptr_t nHandle, bool bToWrite, int32_t nLimitMs)> Wait;
/// The bytes moved, or -1.
ptrdiff_t Send(intptr_t nHandle, const char* pData, size_t nSize);
ptrdiff_t Receive(intptr_t nHandle, char* pBuffer, size_t nRoom);

int LastError();
bool IsTransient(int nError);

} // namespace platform::socket_calls
