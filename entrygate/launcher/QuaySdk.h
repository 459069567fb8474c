#pragma once

#include "entrygate/launcher/QuayQueries.h"

#include <mutex>
#include <optional>

/// The SDK object's life. The hand-over's worker reloads and reads it while the host's thread may give notice.
class CQuaySdk {
public:
    explicit CQuaySdk(Arbor::IQuayProxyEvent& sink) : m_Sink(sink) {}
    ~CQuaySdk() { Release(); }
    CQuaySdk(const CQuaySdk&) = delete;
    CQuaySdk& operator=(const CQuaySdk&) = delete;

    /// Replaces the object with a new one and reads the hand-over from it. Nothing when there is no SDK.
    std::optional<LauncherCode> ReloadAndRead(stArborLoginData& login);
    /// Not while ReloadAndRead runs on another thread.
    void Release();

    void NotifyExit();
    /// Also gives the launcher three seconds to act on the notice, and then finishes the session.
    void NotifyExitAndFinish();

private:
    Arbor::IQuayProxyEvent& m_Sink;
    std::mutex m_Lock; ///< keeps the object alive during a notice; not held while reading, which may take long
    Arbor::IQuay* m_pSdk = nullptr;
};
