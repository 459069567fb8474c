#pragma once

// The launcher's login SDK, as far as the client uses it.

#include <cstdint>

namespace Arbor {

/// What the SDK tells the client, on a thread of its own choice.
struct IQuayProxyEvent {
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnDataReady() = 0;
    virtual void OnQuitRequested() = 0;
};

enum LoginQuery : int32_t {
    LOGIN_ACCOUNT = 2,
    LOGIN_TICKET_LENGTH = 3,
    LOGIN_TICKET = 4,
    LOGIN_SESSION_KEY = 5,
    LOGIN_SERVER_COUNT = 17,
    LOGIN_CHOSEN_SERVER = 18,
    LOGIN_WORLD = 19,
    LOGIN_SIGNATURE_LENGTH = 26,
    LOGIN_SIGNATURE = 27,
};

enum ServerQuery : int32_t {
    SERVER_ADDRESS_CHOICE = 1, ///< of the form that SelectServerAddress reads, or some other text
    SERVER_ADDRESS = 2,
    SERVER_PORT = 3,
    SERVER_NAME = 4,
    SERVER_ZONE_WORD = 5,
    SERVER_ADDRESS_LIST_LENGTH = 7,
    SERVER_ADDRESS_LIST = 8,
};

/// A length goes in as the buffer's room and comes out as what was stored. Servers count from 1.
struct IQuay {
    /// Fills a whole stArborLoginData; the proxy library answers the queries below instead.
    virtual bool FillBlock(void* pBlock) = 0;
    virtual void Start() = 0;
    virtual void Finish() = 0;
    virtual void Stop() = 0;
    virtual void SetEventSink(IQuayProxyEvent* pSink) = 0;
    virtual void Release() = 0;
    virtual void NotifyExit() = 0;
    virtual void EndQuery() = 0;
    /// Holds the place of an operation that the client never calls.
    virtual void Reserved() {}
    virtual bool GetNumber(LoginQuery nId, int32_t* pnValue) = 0;
    virtual bool GetBytes(LoginQuery nId, uint8_t* pBuffer, int32_t* pnLength) = 0;
    virtual bool GetText(LoginQuery nId, char16_t* pBuffer, int32_t* pnLength) = 0;
    /// With a null buffer it only gives the length.
    virtual bool GetServerBytes(ServerQuery nId, uint8_t* pBuffer, int32_t* pnLength, int32_t nServer) = 0;
    virtual bool GetServerText(ServerQuery nId, char16_t* pBuffer, int32_t* pnLength, int32_t nServer) = 0;
    virtual bool GetServerNumber(ServerQuery nId, int32_t* pnValue, int32_t nServer) = 0;
};

/// "Invoke", the one export of either library.
using InvokeFunction = void(int32_t nInterface, void** ppObject);
constexpr int32_t INTERFACE_QUAY = 1382;

} // namespace Arbor
