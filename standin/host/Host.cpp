#include "standin/host/Host.h"

#include "kernel/EventIds.h"
#include "standin/host/Catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <class T>
void AppendOnce(std::vector<T>& list, T value)
{
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

const stCatalogueRow& CatalogueRow(std::string_view name)
{
    for (const stCatalogueRow& row : MODULE_CATALOGUE) {
        if (name == row.pszName)
            return row;
    }
    throw std::invalid_argument("not in the catalogue: " + std::string(name));
}

} // namespace

CHost::CHost()
{
    Add(script);
    Add(ui);
    AddTo(*this);
    Add(display);
}

CHost::~CHost()
{
    Unload();
}

// Modules

void CHost::Occupy(stSlot& slot, IModule* pModule)
{
    slot.pModule = pModule;
    // The id comes before Subscribe, because the dispatcher files subscriptions under it.
    pModule->SetId(slot.nId);
    if (auto* pListener = dynamic_cast<IEventListener*>(pModule))
        pListener->Subscribe(&dispatcher);
    slot.pUpdate = dynamic_cast<IUpdateAble*>(pModule);
    slot.pRender = dynamic_cast<IRenderAble*>(pModule);
    if (slot.pUpdate || slot.pRender)
        AppendOnce(m_Framed, &slot);
}

void CHost::Add(const char* pszName, IModule& standIn)
{
    stSlot& slot = SlotFor(pszName);
    Vacate(slot);
    slot.pfnCreate = nullptr;
    std::erase(m_Modules, &slot);
    standIn.Init(this, GetOwner());
    standIn.SetName(pszName);
    Occupy(slot, &standIn);
}

std::vector<std::string> CHost::StandInNames() const
{
    std::vector<std::string> names;
    for (const stSlot& slot : m_Slots) {
        if (slot.pModule && !slot.pfnCreate)
            names.push_back(slot.strName);
    }
    return names;
}

CKernel::stSlot& CHost::Reserve(ModuleFactory pfnCreate, const char* pszName, const char* pszStage)
{
    stSlot& slot = SlotFor(pszName);
    Vacate(slot);
    slot.pfnCreate = pfnCreate;
    slot.pszStage = pszStage;
    AppendOnce(m_Modules, &slot);
    return slot;
}

IModule* CHost::CreateIn(stSlot& slot)
{
    // When the factory gives null, the slot stays as it is.
    if (IModule* pModule = slot.pfnCreate(this, GetOwner(), slot.strName.c_str()))
        Occupy(slot, pModule);
    return slot.pModule;
}

void CHost::Install(ModuleFactory pfnCreate, const char* pszName)
{
    // The lookup comes first, so an unknown name throws before the slot is vacated.
    Reserve(pfnCreate, pszName, CatalogueRow(pszName).pszStage);
}

std::vector<std::string> CHost::InstallLibraries()
{
    std::vector<std::string> missing;
    for (const stCatalogueRow& row : MODULE_CATALOGUE) {
        // Rows of the same library share one entry: the six of EntryGate construct it once.
        const platform::CLibrary& library = m_Libraries.try_emplace(row.pszLibrary, row.pszLibrary).first->second;
        const std::string strFactory = std::string("Create") + row.pszName;
        if (auto* pfnCreate = library.Find<std::remove_pointer_t<ModuleFactory>>(strFactory.c_str()))
            Install(pfnCreate, row.pszName);
        else
            missing.emplace_back(row.pszName);
    }
    return missing;
}

// Input

int32_t CHost::Raise(int32_t nClass, int32_t nCode, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4)
{
    return dispatcher.Send(MakeEvent(nClass, nCode, p1, p2, p3, p4));
}

int32_t CHost::Deliver(int16_t nMsgId, std::span<const uint8_t> body)
{
    Body pBody(new uint8_t[body.size()]);
    std::copy_n(body.data(), body.size(), pBody.get());
    // The second swap puts back the body that was current before, so a Deliver made by a handler
    // leaves the outer message's body in place.
    std::swap(m_pCurrentBody, pBody);
    const int32_t nResult = DeliverInPlace(nMsgId, m_pCurrentBody.get());
    std::swap(m_pCurrentBody, pBody);
    return nResult;
}

int32_t CHost::DeliverInPlace(int16_t nMsgId, const void* pBody)
{
    // Lives on the stack, so handlers may use the header only during the call.
    const stMsgHeader header{{}, nMsgId};
    return Raise(EVC_NETMSG, nMsgId, AsParam(&header), AsParam(pBody));
}

void CHost::Frame(int32_t nElapsedMs)
{
    // Unsigned, so that the clock wraps from 2147483647 to -2147483648 instead of overflowing.
    nTime = static_cast<int32_t>(static_cast<uint32_t>(nTime) + nElapsedMs);
    if (onTimePassed)
        onTimePassed(nElapsedMs);
    // Cleared at the start, so a frame's drawing can be examined until the next one begins.
    display.draws.clear();
    dispatcher.DeliverPosted();
    for (const stSlot* pSlot : m_Framed) {
        if (pSlot->pUpdate)
            pSlot->pUpdate->Update(nElapsedMs);
    }
    for (const stSlot* pSlot : m_Framed) {
        if (pSlot->pRender)
            pSlot->pRender->Render();
    }
    // Comes after both loops, because filling a slot may add to m_Framed.
    if (!m_strNextState.empty())
        SwitchStage();
}

void CHost::RunFor(int32_t nMs, int32_t nFrameMs)
{
    // 100 ms in frames of 30 run as 30, 30, 30 and 10. The frame length must be above 0, or the
    // loop does not end.
    for (; nMs > 0; nMs -= nFrameMs)
        Frame(std::min(nMs, nFrameMs));
}
