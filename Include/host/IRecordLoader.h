#pragma once

#include "host/IDataTable.h"
#include "kernel/IModule.h"

/// Design tables by name or path.
struct IRecordLoader : IModule {
    static const char* ModuleName() { return "RecordLoader"; }

    virtual IDataTable* GetTable(const char* pszName) = 0; // slot 17; null when there is none
};
