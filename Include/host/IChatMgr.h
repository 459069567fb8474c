#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// The chat window. The formats are printf's: outside text is passed as an argument.
struct IChatMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("ChatMgr")); }

    virtual void AddSystemText(const char* pszFormat, ...) = 0;                 // slot 17
    virtual void AddWarningText(const char* pszFormat, ...) = 0;                // slot 18
    virtual void AddChatLine(int32_t nChannel, const char* pszText) = 0;        // slot 19
    virtual void Say(int32_t nActorId, int32_t nKind, const char* pszText) = 0; // slot 25
    /// Turns a text's picture references into words, and gives the colour number that goes with them.
    virtual void ConvertPictures(char* pszOut, int32_t nSize, const char* pszText, int32_t* pnColour) = 0; // slot 40
};
