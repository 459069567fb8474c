#pragma once

#include <cstddef>
#include <cstdint>

/// A handler's result. Either of the last two keeps the module's later rows from running.
constexpr int32_t EVENT_CONTINUE = 0;
constexpr int32_t EVENT_HANDLED = 1;
constexpr int32_t EVENT_CONSUMED = 2;

/// In an event-map row: every class, or every code of the class.
constexpr int32_t EVENT_ANY = 0;

/// The host's event record. It is only valid while the handler runs.
struct stEvent {
    uint8_t hostData[20];
    int32_t nClass;
    int32_t nCode;
    intptr_t nParam[4]; ///< p1 to p4; for a server message, the addresses of its header and of its body
};
static_assert(sizeof(void*) != 4 || (offsetof(stEvent, nParam) == 28 && sizeof(stEvent) == 44));

#pragma pack(push, 1)
/// The start of a server message's header.
struct stMsgHeader {
    uint8_t hostData[4];
    int16_t nMsgId;
};
#pragma pack(pop)

/// An address as an event parameter.
inline intptr_t AsParam(const void* pData)
{
    return reinterpret_cast<intptr_t>(pData);
}

/// A parameter that is a number; index 0 is p1.
inline int32_t IntParam(const stEvent* pEvent, size_t nIndex)
{
    return static_cast<int32_t>(pEvent->nParam[nIndex]);
}

/// A parameter that is an address, possibly null; index 0 is p1.
template <class T>
T* PointerParam(const stEvent* pEvent, size_t nIndex)
{
    return reinterpret_cast<T*>(pEvent->nParam[nIndex]); // NOLINT(performance-no-int-to-ptr)
}

/// The id in a server message's header, or 0 when it came without one.
inline int32_t MessageIdOf(const stEvent* pEvent)
{
    const auto* pHeader = PointerParam<const stMsgHeader>(pEvent, 0);
    return pHeader ? pHeader->nMsgId : 0;
}

/// A server message's body, or null when it came without one. Nothing in it can be trusted.
template <class T>
const T* BodyOf(const stEvent* pEvent)
{
    static_assert(alignof(T) == 1, "a body may lie at any address, so its struct must be packed");
    return PointerParam<const T>(pEvent, 1);
}
