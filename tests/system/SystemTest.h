/*
 * Base fixture for tests that run the modules together: it fills a host with sample content and
 * replaces the platform calls that would reach the real machine. It owns no host, so a derived
 * fixture brings its own and passes it to the layout function.
 */
#pragma once

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Socket.h"
#include "standin/world/ActivityWorld.h"
#include "standin/world/LoginWorld.h"
#include "standin/world/TaskWorld.h"
#include "standin/world/Tips.h"
#include "standin/world/WholeGame.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/HostTest.h"

/// All twelve modules together. Nothing is started, opened or looked up outside the test.
class CSystemTest : public testing::Test {
protected:
    static void LayOutWorld(CHost& host)
    {
        InstallLoginWorld(host);
        AddSampleTips(host);
        AddLevelReminders(host);
        CTaskWorld(host).AddSamples();
        activityworld::AddRoyalTask(host);
        activityworld::AddRoulette(host);
        host.actors.AddHero("Hero", 20);
    }

    // Base members are built before those of a derived fixture and destroyed after them, so the
    // clock, desktop and substitutes outlast a host declared there.
    CFakeClock clock;
    CFakeDesktop desktop;

private:
    // The working directory is read once, when the fixture is built.
    platform::TSubstitute<std::string()> m_Program{
        platform::ProgramPath, [strFolder = platform::WorkingDirectory()] { return strFolder + "\\orbgame.exe"; }};
    // Takes arguments of any kind and reports failure, so callers follow their failure path.
    platform::TSubstitute<bool(const std::string&, const std::string&)> m_Start{platform::StartProgram,
                                                                                [](auto&&...) { return false; }};
    platform::TSubstitute<bool(const std::string&, platform::ShellView)> m_Open{platform::OpenWithShell,
                                                                                [](auto&&...) { return false; }};
    platform::TSubstitute<std::optional<platform::Ipv4>(std::string_view)> m_Resolve{
        platform::ResolveHost, [](std::string_view) { return std::nullopt; }};
};
