#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct stAttributeValue;
struct stItemAttributes;

/// Reads the values that IActorMgr::GetAttributeValue gives, and knows how attributes follow from one another.
struct IAttributeMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("AttributeMgr")); }

    virtual int32_t GetBase(const stAttributeValue* pValue) = 0;      // slot 7
    virtual int32_t GetUnboosted(const stAttributeValue* pValue) = 0; // slot 8
    virtual int32_t GetTotal(const stAttributeValue* pValue) = 0;     // slot 9
    /// What putting an item on (sign 1) or taking it off (-1) does to an attribute by way of the others.
    virtual int32_t GetDerivedChange(int32_t nAttribute, int32_t nPart, const stItemAttributes* pItem,
                                     int32_t nSign) = 0;          // slot 10
    virtual int32_t ToNumber(const stAttributeValue* pValue) = 0; // slot 11
};
