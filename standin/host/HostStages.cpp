/*
 * Takes modules from stage to stage. m_Modules is walked forwards to start and backwards to stop,
 * so a module stops before those that started ahead of it. A stage request only notes a name;
 * SwitchStage acts on it later, delivering posted events before the old modules go and forwarded
 * ones after the new ones have started.
 */
#include "standin/host/Host.h"

#include "kernel/EventIds.h"

#include <utility>

void CHost::Start(const char* pszState)
{
    m_strState = pszState;
    for (stSlot* pSlot : m_Modules) {
        if (!pSlot->pModule && (!pSlot->pszStage || m_strState == pSlot->pszStage))
            CreateIn(*pSlot);
    }
    // A second pass, so that a module told it is ready can already find the others. The flag is
    // set before the event goes out, so a repeated Start does not tell it again.
    for (stSlot* pSlot : m_Modules) {
        if (pSlot->pModule && !std::exchange(pSlot->bStarted, true))
            dispatcher.Send(MakeEvent(EVC_SYS, EV_SYS_MODULES_READY), pSlot->nId);
    }
}

void CHost::StopModule(stSlot& slot)
{
    if (std::exchange(slot.bStarted, false))
        dispatcher.Send(MakeEvent(EVC_SYS, EV_SYS_SHUTDOWN), slot.nId);
}

void CHost::Stop()
{
    for (auto it = m_Modules.rbegin(); it != m_Modules.rend(); ++it)
        StopModule(**it);
}

void CHost::Unload()
{
    Stop();
    for (auto it = m_Modules.rbegin(); it != m_Modules.rend(); ++it) {
        if ((*it)->pModule)
            (*it)->pModule->Shutdown();
    }
    m_Modules.clear();
    for (stSlot& slot : m_Slots)
        Vacate(slot);
}

int32_t CHost::RequestState(const char* pszHow, const char* pszName)
{
    if (CRecording::IsOn())
        stateRequests.Add(std::string(pszHow) + pszName);
    if (bRefusesStates)
        return -1;
    m_strNextState = pszName;
    return 0;
}

// All of a stage's modules stop before the first is released, because they hold pointers to one another.
void CHost::EndStage()
{
    for (auto it = m_Modules.rbegin(); it != m_Modules.rend(); ++it) {
        if ((*it)->pszStage)
            StopModule(**it);
    }
    for (auto it = m_Modules.rbegin(); it != m_Modules.rend(); ++it) {
        if ((*it)->pszStage && (*it)->pModule)
            (*it)->pModule->Shutdown();
    }
}

void CHost::SwitchStage()
{
    // What the old stage posted may point into its modules.
    dispatcher.DeliverPosted();
    // Emptied before Start, so that a request made by a starting module is kept and not wiped.
    const std::string strNext = std::exchange(m_strNextState, {});
    if (strNext != m_strState) {
        EndStage();
        Start(strNext.c_str());
    }
    Raise(EVC_SYS, EV_SYS_STAGE_ENTER);
    DeliverForwarded();
}

int32_t CHost::ForwardEvent(const stEvent* pEvent, int32_t)
{
    m_Forwarded.push_back({*pEvent, {{}, static_cast<int16_t>(pEvent->nCode)}, m_pCurrentBody});
    return 0;
}

void CHost::DeliverForwarded()
{
    // The list is emptied first, so an event forwarded during delivery waits for the next switch.
    for (stForwarded& forwarded : std::exchange(m_Forwarded, {})) {
        // The stored header may have moved as the vector grew, so its address is taken only now.
        if (forwarded.event.nClass == EVC_NETMSG)
            forwarded.event.nParam[0] = AsParam(&forwarded.header);
        m_pCurrentBody = forwarded.pBody;
        dispatcher.Send(forwarded.event);
    }
    m_pCurrentBody.reset();
}
