#pragma once

#include "standin/peers/LauncherSession.h"

/// What the two stand-in SDK libraries share. As it stands, it has nothing to hand over.
class CQuayBase : public Arbor::IQuay {
public:
    /// The body of a library's "Invoke".
    template <class TQuay>
    static void Invoke(int32_t nInterface, void** ppObject)
    {
        static stLauncherSession* s_pSession;
        if (nInterface == INTERFACE_ATTACH_SESSION)
            s_pSession = static_cast<stLauncherSession*>(*ppObject);
        else if (nInterface == Arbor::INTERFACE_QUAY && s_pSession)
            *ppObject = static_cast<Arbor::IQuay*>(new TQuay(*s_pSession));
    }

    explicit CQuayBase(stLauncherSession& session) : m_Session(session) {}
    virtual ~CQuayBase() = default;

    void Start() override { m_Session.calls.Add("Start"); }
    void Finish() override { m_Session.calls.Add("Finish"); }
    void Stop() override { m_Session.calls.Add("Stop"); }
    void NotifyExit() override { m_Session.calls.Add("NotifyExit"); }
    void EndQuery() override { m_Session.calls.Add("EndQuery"); }

    void SetEventSink(Arbor::IQuayProxyEvent* pSink) override
    {
        m_Session.calls.Add(pSink ? "SetSink" : "ClearSink");
        m_Session.pSink = pSink;
    }

    void Release() override
    {
        m_Session.calls.Add("Release");
        delete this;
    }

    bool FillBlock(void*) override { return false; }
    bool GetNumber(Arbor::LoginQuery, int32_t*) override { return false; }
    bool GetBytes(Arbor::LoginQuery, uint8_t*, int32_t*) override { return false; }
    bool GetText(Arbor::LoginQuery, char16_t*, int32_t*) override { return false; }
    bool GetServerBytes(Arbor::ServerQuery, uint8_t*, int32_t*, int32_t) override { return false; }
    bool GetServerText(Arbor::ServerQuery, char16_t*, int32_t*, int32_t) override { return false; }
    bool GetServerNumber(Arbor::ServerQuery, int32_t*, int32_t) override { return false; }

protected:
    stLauncherSession& m_Session;
};

#ifdef _WIN32
#define QUAY_EXPORT extern "C" __declspec(dllexport)
#else
#define QUAY_EXPORT extern "C"
#endif
