#pragma once

#include "platform/Library.h"
#include "standin/peers/LauncherSession.h"

/// The launcher: it installs one of its SDK libraries in the working directory and gives that its session, which
/// starts as account 10001 with two servers. It must outlive the launcher bridge's stop.
class CLauncher : public stLauncherSession {
public:
    enum class Mode { Block, Proxy };

    explicit CLauncher(Mode mode);
    ~CLauncher();

private:
    void Attach(stLauncherSession* pSession);

    platform::CLibrary m_Sdk;
};
