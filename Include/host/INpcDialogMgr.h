#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

#include <vector>

struct stNpcDialog;

/// The window in which the player talks to an NPC.
struct INpcDialogMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("NpcDialog")); }

    /// The item ids of the rewards that the player has picked.
    virtual void GetChosenRewards(std::vector<int32_t>& vecItemIds) = 0; // slot 18
    virtual int32_t GetCurrentNpcId() = 0;                               // slot 19
    /// The record is only read during the call.
    virtual void OpenDialog(const stNpcDialog* pDialog, const char* pszName, int32_t nNpcId,
                            int32_t nFlags) = 0;                                      // slot 20
    virtual void RefreshTalkMark(int32_t nNpcId, int32_t nMark, int32_t nHeight) = 0; // slot 22
};
