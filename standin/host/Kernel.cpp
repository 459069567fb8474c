/*
 * Keeps a table of named slots and carries the events that modules post or send. Vacate empties a
 * slot, but the name keeps it for a later module. The posting and sending methods differ in the
 * route and target they note; all end in Route, which records the event and hands it to the
 * dispatcher. TakeEvents turns that record into texts, finding a target's name by its id.
 */
#include "standin/host/Kernel.h"

#include <cstdio>

// Modules by name

CKernel::stSlot* CKernel::FindSlot(std::string_view name)
{
    const auto found = m_SlotsByName.find(name);
    return found != m_SlotsByName.end() ? found->second : nullptr;
}

CKernel::stSlot& CKernel::SlotFor(std::string_view name)
{
    if (stSlot* pSlot = FindSlot(name))
        return *pSlot;
    // The map's keys view the slot's own strName, so a slot must not move or be renamed. A deque
    // keeps its elements in place as it grows at the end; a vector would not.
    stSlot& slot = m_Slots.emplace_back();
    slot.strName = name;
    // The size after the insertion, so the first slot has id 1 and slot n is m_Slots[n - 1].
    slot.nId = static_cast<int32_t>(m_Slots.size());
    m_SlotsByName[slot.strName] = &slot;
    return slot;
}

void CKernel::Vacate(stSlot& slot)
{
    // Cleared before Release, so that a lookup made meanwhile finds no module and a second Vacate
    // has nothing to release.
    IModule* pModule = std::exchange(slot.pModule, nullptr);
    slot.pUpdate = nullptr;
    slot.pRender = nullptr;
    slot.bStarted = false;
    // The dispatcher must let go of the module before its release, or it could call a dead
    // listener.
    if (auto* pListener = dynamic_cast<IEventListener*>(pModule))
        pListener->Unsubscribe(&dispatcher);
    if (pModule)
        pModule->Release();
}

IModule* CKernel::GetModule(const char* pszName)
{
    const stSlot* pSlot = FindSlot(pszName);
    return pSlot && !m_LeftOut.contains(pSlot->strName) ? pSlot->pModule : nullptr;
}

IModuleContainer* CKernel::GetSystem(const char* pszName)
{
    if (m_LeftOut.contains(pszName))
        return nullptr;
    auto found = m_Systems.find(pszName);
    // A container is made for whatever name is asked for, whether or not modules have that prefix.
    // Map nodes stay put, so the address given out remains valid.
    if (found == m_Systems.end())
        found = m_Systems.try_emplace(pszName, *this, pszName).first;
    return &found->second;
}

IModule* CKernel::stSystem::GetModule(const char* pszName)
{
    char szFullName[128];
    std::snprintf(szFullName, sizeof(szFullName), "%s.%s", strName.c_str(), pszName);
    // System "UI" asked for "Map" tries "UI.Map". What counts is that the slot exists: if it is
    // empty or left out, the result is null and plain "Map" is not tried.
    return kernel.GetModule(kernel.FindSlot(szFullName) ? szFullName : pszName);
}

int32_t CKernel::stOwner::UnloadModule(const char* pszName, int32_t nId)
{
    stSlot* pSlot = kernel.FindSlot(pszName);
    if (!pSlot || pSlot->nId != nId)
        return -1;
    kernel.Vacate(*pSlot);
    return 0;
}

// The three routes

int32_t CKernel::Route(const stModuleEvent& routed)
{
    // Recorded before it is sent, so that events raised by its listeners come after it in the
    // record.
    events.Add(routed);
    if (routed.bPosted)
        dispatcher.Post(routed.event, routed.nTargetId);
    else
        dispatcher.Send(routed.event, routed.nTargetId);
    return 0;
}

int32_t CKernel::stOwner::PostEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                                    intptr_t p3, intptr_t p4, bool)
{
    return kernel.Route({ERoute::Owner, true, nSenderId, EVERY_MODULE, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::stOwner::SendEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                                    intptr_t p3, intptr_t p4)
{
    return kernel.Route({ERoute::Owner, false, nSenderId, EVERY_MODULE, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::PostEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                           intptr_t p4, bool)
{
    return Route({ERoute::Manager, true, nSenderId, EVERY_MODULE, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::SendEvent(int32_t nSenderId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3,
                           intptr_t p4)
{
    return Route({ERoute::Manager, false, nSenderId, EVERY_MODULE, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::PostTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                        intptr_t p3, intptr_t p4, bool)
{
    return Route({ERoute::Directed, true, nSenderId, nTargetId, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::SendTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2,
                        intptr_t p3, intptr_t p4)
{
    return Route({ERoute::Directed, false, nSenderId, nTargetId, MakeEvent(nClass, nCode, p1, p2, p3, p4)});
}

int32_t CKernel::SendEventTo(int32_t nSenderId, int32_t nTargetId, int32_t nClass, int32_t nCode, intptr_t p1,
                             intptr_t p2, intptr_t p3, intptr_t p4)
{
    return SendTo(nSenderId, nTargetId, nClass, nCode, p1, p2, p3, p4);
}

// The record as texts

namespace {

std::string DescribeParams(const stEvent& event)
{
    // Parameters 0, 5, 0, 0 read "(0, 5)", and four zeros give no brackets at all.
    size_t nCount = std::size(event.nParam);
    while (nCount > 0 && event.nParam[nCount - 1] == 0)
        --nCount;
    std::string text;
    for (size_t i = 0; i < nCount; ++i)
        text += (i == 0 ? "(" : ", ") + std::to_string(event.nParam[i]);
    return nCount > 0 ? text + ')' : text;
}

} // namespace

std::string CKernel::Describe(const stModuleEvent& routed) const
{
    std::string text = routed.bPosted ? "post " : "send ";
    if (routed.eRoute == ERoute::Owner)
        text += "owner ";
    if (routed.eRoute == ERoute::Directed) {
        // Id 1 gives index 0. Id 0 wraps round to the largest size_t, so it fails the test below,
        // as an id past the last slot does, and reads "nobody".
        const auto nIndex = static_cast<size_t>(routed.nTargetId) - 1;
        text += (nIndex < m_Slots.size() ? m_Slots[nIndex].strName : "nobody") + ' ';
    }
    const stEvent& event = routed.event;
    return text + std::to_string(event.nClass) + ':' + std::to_string(event.nCode) + DescribeParams(event);
}

std::vector<std::string> CKernel::TakeEvents(int32_t nClass)
{
    std::vector<std::string> texts;
    for (const stModuleEvent& routed : events.Take()) {
        if (nClass == EVENT_ANY || routed.event.nClass == nClass)
            texts.push_back(Describe(routed));
    }
    return texts;
}
