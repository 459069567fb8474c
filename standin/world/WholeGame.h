/*
 * Installs twelve modules on one host by walking ALL_FACTORIES and MODULE_CATALOGUE with one
 * index, so that each factory gets the name at its own position.
 */
#pragma once

// For a program that links the code of all four libraries.

#include "standin/host/Catalogue.h"
#include "standin/host/Host.h"

DECLARE_MODULE_FACTORY(CreateLoginMgr);
DECLARE_MODULE_FACTORY(CreateLoadingMgr);
DECLARE_MODULE_FACTORY(CreateArborLogin);
DECLARE_MODULE_FACTORY(CreateServerLogin);
DECLARE_MODULE_FACTORY(CreateAccountLogin);
DECLARE_MODULE_FACTORY(CreateActorLogin);
DECLARE_MODULE_FACTORY(CreateHintCenter);
DECLARE_MODULE_FACTORY(CreateRemindLevelUp);
DECLARE_MODULE_FACTORY(CreateClientDownload);
DECLARE_MODULE_FACTORY(CreatePlayCore);
DECLARE_MODULE_FACTORY(CreateQuestBook);
DECLARE_MODULE_FACTORY(CreateTurnplateLottery);

/// In the order of MODULE_CATALOGUE.
constexpr ModuleFactory ALL_FACTORIES[] = {
    CreateLoginMgr,       CreateLoadingMgr, CreateArborLogin, CreateServerLogin,
    CreateAccountLogin,   CreateActorLogin, CreateHintCenter, CreateRemindLevelUp,
    CreateClientDownload, CreatePlayCore,   CreateQuestBook,  CreateTurnplateLottery,
};
// Compares the lengths only. Two entries in the wrong order would still compile and install
// modules under each other's names, so a new module must go at the same place in both lists.
static_assert(std::size(ALL_FACTORIES) == std::size(MODULE_CATALOGUE));

inline void InstallAllModules(CHost& host)
{
    for (size_t i = 0; i < std::size(ALL_FACTORIES); ++i)
        host.Install(ALL_FACTORIES[i], MODULE_CATALOGUE[i].pszName);
}
