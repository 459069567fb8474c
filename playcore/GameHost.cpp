#include "playcore/GameHost.h"

#include "host/ILinkMgr.h"

CGameHost::CGameHost(TModuleHelper<IPlayCore>& inGameModule) : module(inGameModule)
{
    const auto expect = [&]<class I>(I* pModule, int32_t nLine) {
        if (!pModule)
            module.LogAssert(LOG_SOURCE, nLine);
        return pModule;
    };
    pLoginMgr = expect(module.FindModule<ILoginMgr>(), 337);
    pLoadingMgr = expect(module.FindModule<ILoadingMgr>(), 339);
    pMap = expect(module.FindModule<ILogicMap>(), 341);
    pCamera = expect(module.FindModule<ICamera>(), 343);
    pDevice = expect(module.FindModule<IDevice>(), 345);
    pActorSystem = expect(FindSystem(module.GetHost(), Unscramble(SCRAMBLED("ActorSystem"))), 347);
    pUI = expect(module.FindModule<IGameUI>(), 349);
    pDisplay = expect(module.FindModule<IDisplay>(), 351);
    pChat = expect(module.FindModule<IChatMgr>(), 353);
    pResources = expect(module.FindModule<IResourceMgr>(), 355);
    pEffects = expect(module.FindModule<IEffectMgr>(), 357);
    pItems = expect(module.FindModule<IItemMgr>(), 359);
    pPurse = expect(module.FindSystemModule<IPurse>(Unscramble(SCRAMBLED("TradeSystem"))), 361);
    m_pActors = expect(module.FindModule<IActorMgr>(), 363);
    pAttributes = expect(module.FindModule<IAttributeMgr>(), 365);
    pHintCenter = expect(module.FindModule<IHintCenter>(), 367);
    pClock = expect(module.FindModule<IServerClock>(), 369);
    pAvatars = expect(module.FindModule<IAvatarMgr>(), 373);
    expect(module.FindModule<ILinkMgr>(), 376); // only the scripts use it, but a client without it is broken
    pMapNames = expect(module.FindModule<IMapNames>(), 379);
    pNpcDialog = expect(module.FindModule<INpcDialogMgr>(), 382);
    pLoginNet = expect(module.FindModule<ILoginNet>(), 385);
    pFamily = expect(module.FindModule<IFamily>(), 388);
    pScript = module.FindModule<IScript>();
}

IActorMgr* CGameHost::Actors()
{
    if (!m_pActors)
        m_pActors = FindModule<IActorMgr>(pActorSystem, Unscramble(SCRAMBLED("ActorMgr")));
    return m_pActors;
}

int32_t CGameHost::HeroLevel()
{
    IActor* pHero = Hero();
    return pHero ? pHero->GetAttribute(ATTR_LEVEL) : 0;
}

void CGameHost::ShowTipCode(int32_t nTipId) const
{
    if (pHintCenter)
        pHintCenter->ShowTipCode(nTipId);
}

void CGameHost::ShowBox(const char* pszText, const char* pszCaption, EBoxKind eKind) const
{
    if (pUI)
        pUI->ShowMessageBox(pszText, pszCaption, eKind);
}

void CGameHost::RegisterHook(EHookKind eKind, HookCallback pfnCallback, int32_t nKey) const
{
    if (pUI)
        pUI->RegisterHook(eKind, pfnCallback, module.GetId(), nKey);
}

void CGameHost::TellActors(EGameEvent eCode, int32_t p1, int32_t p2, int32_t p3)
{
    if (IActorMgr* pActors = Actors())
        module.SendToHost(pActors->GetId(), EVC_GAME, eCode, p1, p2, p3);
}

void CGameHost::FitToDevice(IDevice& device) const
{
    if (pUI)
        pUI->SetScreenSize(device.GetWidth(), device.GetHeight());
    if (auto* pFound = module.FindModule<IDisplay>()) {
        pFound->Flush();
        pFound->SetViewport(0, 0, device.GetWidth(), device.GetHeight());
    }
}
