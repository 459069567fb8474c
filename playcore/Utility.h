#pragma once

#include "kernel/Text.h"

#include <cstddef>
#include <cstdint>

/// Paths beside the executable, and single numbers in profile files. A result of 1 means done, and 0 failed.
class CUtility {
public:
    static constexpr size_t PATH_SIZE = 260;

    /// Without a closing '\', in a buffer that the next call overwrites.
    static const char* GetExeDirectory();
    /// A relative path starts in the executable's folder. A result that does not fit is refused, never cut.
    static int ResolvePath(const char* pszPath, char szOut[PATH_SIZE]);

    /// Leaves the output as it is when the key is absent.
    static int ReadProfileInt(const char* pszFile, const char* pszSection, const char* pszKey, int32_t* pnOut);
    /// Here the key comes before the section.
    static int WriteProfileInt(const char* pszFile, const char* pszKey, const char* pszSection, int32_t nValue);

    /// Always terminates the buffer. A text that had to be cut is kept, and the result is then nResultWhenCut.
    PRINTF_FORMAT(4, 5)
    static int FormatBounded(int nResultWhenCut, char* pBuffer, int nSize, const char* pszFormat, ...);
};
