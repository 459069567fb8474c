#include "questbook/tasks/TaskScript.h"

#include "questbook/TaskHost.h"
#include "questbook/tasks/Task.h"

namespace {

constexpr const char* ON_ACCEPTED = SCRAMBLED("Task_OnAccepted");
constexpr const char* ON_FINISHED = SCRAMBLED("Task_OnFinished");
constexpr const char* ON_REMOVED = SCRAMBLED("Task_OnRemoved");
constexpr const char* ON_PROGRESS = SCRAMBLED("Task_OnProgress");
constexpr const char* g_TaskScriptEvents[] = {ON_ACCEPTED, ON_FINISHED, ON_REMOVED, ON_PROGRESS};

constexpr const char* SCRIPT_PATH = SCRAMBLED("script/task/%d.lua");
constexpr const char* CLEAR_FUNCTION = SCRAMBLED("%s = nil");
constexpr const char* CALL_IF_DEFINED = SCRAMBLED("local f = %s if f then f(%s) end");
constexpr const char* TASK_ARGUMENT = SCRAMBLED("%d");

} // namespace

void CTaskScript::OnScriptTaskAccepted(int32_t nTaskId)
{
    CallTaskScriptEvent(nTaskId, ON_ACCEPTED);
    m_Host.FireUIEvent(UIE_OnTaskAccept, Unscramble(TASK_ARGUMENT), nTaskId);
}

void CTaskScript::OnScriptTaskFinished(int32_t nTaskId)
{
    CallTaskScriptEvent(nTaskId, ON_FINISHED);
    m_Host.FireUIEvent(UIE_OnTaskFinish, Unscramble(TASK_ARGUMENT), nTaskId);
}

void CTaskScript::OnScriptTaskRemoved(int32_t nTaskId)
{
    CallTaskScriptEvent(nTaskId, ON_REMOVED);
    m_Host.FireUIEvent(UIE_OnTaskRemove, Unscramble(TASK_ARGUMENT), nTaskId);
}

void CTaskScript::OnScriptTaskProgress(int32_t nTaskId, const stTaskObjective& objective)
{
    const std::string strArguments = Format(Unscramble(SCRAMBLED("%d,%d,%d,%d,%d")), nTaskId, objective.nKind,
                                            objective.nTarget, objective.nSecondTarget, objective.nCurrent);
    CallTaskScriptEvent(nTaskId, ON_PROGRESS, strArguments);
    m_Host.FireUIEvent(UIE_OnTaskUpdate, "%s", strArguments.c_str());
}

void CTaskScript::CallTaskScriptEvent(int32_t nTaskId, const char* pszFunction, const std::string& strArguments)
{
    if (m_nLoadedTaskId == nTaskId || Load(nTaskId))
        Run(Format(Unscramble(CALL_IF_DEFINED), Unscramble(pszFunction), strArguments.c_str()));
}

bool CTaskScript::Load(int32_t nTaskId)
{
    const std::string strPath = Format(Unscramble(SCRIPT_PATH), nTaskId);
    if (!m_Host.pFiles || !m_Host.pFiles->Exists(strPath.c_str(), VFILE_ANYWHERE))
        return false;

    m_nLoadedTaskId.reset();
    for (const char* pszFunction : g_TaskScriptEvents)
        Run(Format(Unscramble(CLEAR_FUNCTION), Unscramble(pszFunction)));
    if (!m_Host.pScript || m_Host.pScript->RunFile(strPath.c_str()) != 0)
        return false;
    m_nLoadedTaskId = nTaskId;
    return true;
}

void CTaskScript::Run(const std::string& strCode) const
{
    if (m_Host.pScript)
        m_Host.pScript->RunText(strCode.c_str());
}
