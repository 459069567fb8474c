// The operator's reporting library: it writes each report to a file in the working directory.

#include "kernel/ModuleFactory.h"

#include <fstream>

MODULE_API int32_t ReportEntry(uint32_t nAccount, uint32_t nProduct, int32_t nLength, const char* pszText)
{
    std::ofstream("entry.report", std::ios::binary)
        << nAccount << ' ' << nProduct << ' ' << std::string(pszText, nLength);
    return 0;
}

MODULE_API int32_t ReportQuit(uint32_t nAccount, uint32_t nProduct)
{
    std::ofstream("quit.report", std::ios::binary) << nAccount << ' ' << nProduct;
    return 0;
}
