#pragma once

#include "host/IKernel.h"

/// One of the libraries' modules, as the host's configuration knows it. Its factory is "Create" and its name.
struct stCatalogueRow {
    const char* pszLibrary;
    const char* pszName;
    const char* pszStage; ///< null: loaded throughout
};

/// In the order of starting; they stop in reverse.
constexpr stCatalogueRow MODULE_CATALOGUE[] = {
    {"EntryGate", "LoginMgr", nullptr},
    {"EntryGate", "LoadingMgr", nullptr},
    {"EntryGate", "ArborLogin", nullptr},
    {"EntryGate", "ServerLogin", STATE_ACCOUNT_LOGIN},
    {"EntryGate", "AccountLogin", STATE_ACCOUNT_LOGIN},
    {"EntryGate", "ActorLogin", STATE_ROLE_SELECTION},
    {"HintCenter", "HintCenter", STATE_GAME},
    {"HintCenter", "RemindLevelUp", STATE_GAME},
    {"PlayCore", "ClientDownload", STATE_GAME},
    {"PlayCore", "PlayCore", STATE_GAME},
    {"QuestBook", "QuestBook", STATE_GAME},
    {"QuestBook", "TurnplateLottery", STATE_GAME},
};
