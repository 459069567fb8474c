// The module's life: its parts, start-up, frames and stop.

#include "questbook/QuestBook.h"

#include "kernel/Lua.h"
#include "questbook/panels/Binding.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Counter.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskActor.h"
#include "questbook/tasks/TaskEffects.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/tasks/TaskHints.h"
#include "questbook/tasks/TaskItems.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TaskNotices.h"
#include "questbook/tasks/TaskScript.h"
#include "questbook/tasks/TutorialMarkers.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr int32_t LOADING_STAGE_MODULES = 1;
constexpr const char* OPTION_CONTROL = SCRAMBLED("UI.gameui.npcdlg.option%d");

/// The scripts count the dialog's options from 0, and their controls from 1.
int PickDialogOption(CTaskUILogic& ui, lua_State* L)
{
    // Option 0 of the script is control option1. Adding in 64 bits and clamping keeps the largest
    // argument from overflowing.
    const std::string strPath = Format(Unscramble(OPTION_CONTROL), ClampedInt32(int64_t{LuaInt(L, 1)} + 1));
    // When the control is not found, the text picked before stays.
    if (IControl* pOption = ui.book.Host().FindControl(strPath.c_str())) {
        stUiAttr label(UIP_TEXT, -1.0);
        pOption->GetAttr(&label);
        ui.strPickedOption = label.strValue;
    }
    return 0;
}

int HideHintAnimation(lua_State*)
{
    // A plain Lua function gets no part handed in, so it finds the module through its singleton,
    // which may be absent.
    if (CQuestBook* pBook = CQuestBook::GetInstance())
        pBook->Hints().HideAnimation();
    return 0;
}

constexpr stLuaFunction MODULE_FUNCTIONS[] = {
    {SCRAMBLED("lua_PickTaskDialogOption"), PartFunction<PickDialogOption>},
    {SCRAMBLED("lua_HideTaskHintAnimation"), HideHintAnimation},
};

} // namespace

EXPORT_MODULE(CreateQuestBook, CQuestBook)

CQuestBook::CQuestBook()
{
    SetProcessText(Unscramble(SCRAMBLED("QuestBook")));
    CreateParts();
}

CQuestBook::~CQuestBook() = default;

// Runs in the constructor and again at each start-up, so that a restarted module begins with new
// parts. Each assignment destroys the part made before, so a pointer to an old part must not be
// kept across this call.
void CQuestBook::CreateParts()
{
    m_pNetLogic = std::make_unique<CTaskNetworkLogic>(*this);
    m_pResMgr = std::make_unique<CTaskResMgr>(*this);
    m_pUILogic.reset(); // a singleton: the old one must be gone before the new one is made
    m_pUILogic = std::make_unique<CTaskUILogic>(*this);
    m_pTaskActor = std::make_unique<CTaskActor>(*this);
    m_pTaskScript = std::make_unique<CTaskScript>(m_Host);
    m_pTaskMgr = std::make_unique<CTaskMgr>(*this);
    m_pCounterMgr = std::make_unique<CCounterMgr>();
    m_pEffects = std::make_unique<CTaskEffects>(*this);
    m_pGuide = std::make_unique<CTaskGuide>(*this);
    m_pHints = std::make_unique<CTaskHints>(m_Host);
    m_pItems = std::make_unique<CTaskItems>(*this);
    m_pMarkers = std::make_unique<CTutorialMarkers>(*this);
}

/// A module that is not running hears only its start-up, and one that is running everything else.
int32_t CQuestBook::OnEvent(const stEvent* pEvent)
{
    const bool bStartUp = pEvent && pEvent->nClass == EVC_SYS && pEvent->nCode == EV_SYS_MODULES_READY;
    // Equal flags mean that the event is not for now: a stopped module hearing something other
    // than start-up, or a running one hearing start-up again. A null event counts as something
    // other than start-up.
    return bStartUp == m_bRunning ? EVENT_CONTINUE : TModule::OnEvent(pEvent);
}

int32_t CQuestBook::OnModuleInit(const stEvent*)
{
    // Comes first, because the registration below needs m_Host.pGameUI, and a stop has emptied
    // m_Host.
    m_Host.LookUp(GetHost());
    CreateParts();
    // From here OnEvent lets the other events through, even those that arrive while the tables and
    // tasks below are loading.
    m_bRunning = true;

    m_pResMgr->LoadTaskTables();
    m_pUILogic->Init(GetId());
    m_pNetLogic->SendFullStateRequest();
    RegisterLuaFunctions<MODULE_FUNCTIONS>(m_Host.pGameUI, GetId());
    m_pItems->IndexCollectedItems();
    m_pTaskMgr->LoadAllTasks();
    m_pItems->RegisterItemMarks();
    RegisterTaskNotices(*this);
    SendToOwner(EVC_LOGIN, EV_LOADING_STEP, LOADING_STAGE_MODULES, 1);
    return EVENT_CONTINUE;
}

/// The tasks stay, because the host may still hold pointers to them.
int32_t CQuestBook::OnModuleStop(const stEvent*)
{
    // Cleared first, so that OnEvent and Update already treat the module as stopped during the
    // steps below.
    m_bRunning = false;
    if (m_Host.pGameUI)
        m_Host.pGameUI->UnregisterAll(GetId());
    m_pUILogic->Stop();
    m_pResMgr->DropTaskTables();
    m_pTaskActor->ForgetAll();
    m_pHints->ReleaseAnimation();
    // Emptied last, since the interface pointer is needed above to unregister. The parts
    // themselves remain until the next start-up replaces them.
    m_Host = {};
    return EVENT_CONTINUE;
}

int32_t CQuestBook::Update(int32_t nElapsedMs)
{
    if (!m_bRunning)
        return 0;
    // A negative time would turn the timers of the parts back.
    nElapsedMs = std::max(0, nElapsedMs);
    m_pEffects->UpdateSpeech(nElapsedMs);
    m_pEffects->UpdateActions(nElapsedMs);
    m_pTaskActor->UpdateTaskActors(nElapsedMs);
    m_pUILogic->chapters.Update(nElapsedMs);
    m_fAreaCheckMs += static_cast<float>(nElapsedMs);
    m_pEffects->CheckFollow();
    m_pHints->Update(nElapsedMs);
    m_pTaskMgr->TickTasks();
    m_pUILogic->royalCards.CheckRoyalDayChange();
    return 0;
}
