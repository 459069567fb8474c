/*
 * Installs the six entry modules in the sample login world and gives the tests a fixture that
 * brings the game to the account screen, the role screen or the world. The Reach methods start the
 * host themselves, so a test calls one of them, once. They end by clearing the records, so
 * expectations cover only what the test did afterwards.
 */
#pragma once

#include "modules/ILoadingMgr.h"
#include "modules/Send.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "standin/world/LoginWorld.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateLoginMgr);
DECLARE_MODULE_FACTORY(CreateLoadingMgr);
DECLARE_MODULE_FACTORY(CreateArborLogin);
DECLARE_MODULE_FACTORY(CreateServerLogin);
DECLARE_MODULE_FACTORY(CreateAccountLogin);
DECLARE_MODULE_FACTORY(CreateActorLogin);

using Ids = std::vector<int32_t>;

// Takes the host as a parameter so that a test can also fit out a second one. The login world goes
// in before the modules.
inline void InstallEntryGate(CHost& host)
{
    InstallLoginWorld(host);
    host.Install(CreateLoginMgr, "LoginMgr");
    host.Install(CreateLoadingMgr, "LoadingMgr");
    host.Install(CreateArborLogin, "ArborLogin");
    host.Install(CreateServerLogin, "ServerLogin");
    host.Install(CreateAccountLogin, "AccountLogin");
    host.Install(CreateActorLogin, "ActorLogin");
}

/// All of EntryGate in the sample world, not yet started. No program is started and nothing is opened.
class CGateTest : public CHostTest {
protected:
    CGateTest() { InstallEntryGate(host); }

    // Looks the module up on each call and dereferences the result unchecked, so LoginMgr must be
    // loaded.
    ILoginMgr& Mgr() { return *FindModule<ILoginMgr>(host.GetModuleMgr()); }

    void ReachAccountScreen()
    {
        host.Start(STATE_ACCOUNT_LOGIN);
        CRecording::ClearAll();
    }

    void ReachRoleScreen(const std::vector<stSampleRole>& roles = {{"Ann"}})
    {
        host.Start(STATE_ACCOUNT_LOGIN);
        host.Deliver(MSG_LOGIN, LoginReply(roles));
        // The login reply only requests the next state, and these frames let the switch happen.
        host.RunFor(2 * CHost::FRAME_MS);
        CRecording::ClearAll();
    }

    void ReachWorld()
    {
        ReachRoleScreen();
        host.Deliver(MSG_ENTER_WORLD, EnterWorldReply());
        host.RunFor(2 * CHost::FRAME_MS);
        CRecording::ClearAll();
    }

    /// The boxes shown since the last call, as "kind text".
    Texts TakeBoxes()
    {
        Texts boxes;
        for (const stShownBox& box : ui.boxes.Take())
            boxes.push_back(std::to_string(box.nKind) + ' ' + box.strText);
        return boxes;
    }

    CFakeDesktop desktop;
    Texts launched; ///< command lines and what the shell was given

private:
    // Reports failure, so callers take their path for a program that did not start, while the
    // shell below reports success. Both lambdas write to launched, which is declared earlier and
    // therefore outlives them.
    platform::TSubstitute<bool(const std::string&, const std::string&)> m_Start{
        platform::StartProgram, [this](const std::string& command, const std::string&) {
            launched.push_back(command);
            return false;
        }};
    platform::TSubstitute<bool(const std::string&, platform::ShellView)> m_Shell{
        platform::OpenWithShell, [this](const std::string& target, platform::ShellView) {
            launched.push_back(target);
            return true;
        }};
};
