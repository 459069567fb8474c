#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stTaskHost;
struct stTaskObjective;

/// Tells what happens to a task to its own Lua script, if it has one, and then to the user interface's scripts.
/// All task scripts define the same four functions, so only one of them is loaded at a time.
class CTaskScript {
public:
    explicit CTaskScript(const stTaskHost& host) : m_Host(host) {}

    void OnScriptTaskAccepted(int32_t nTaskId);
    void OnScriptTaskFinished(int32_t nTaskId);
    void OnScriptTaskRemoved(int32_t nTaskId);
    void OnScriptTaskProgress(int32_t nTaskId, const stTaskObjective& objective);

private:
    void CallTaskScriptEvent(int32_t nTaskId, const char* pszFunction, const std::string& strArguments = {});
    bool Load(int32_t nTaskId);
    void Run(const std::string& strCode) const;

    const stTaskHost& m_Host;
    std::optional<int32_t> m_nLoadedTaskId;
};
