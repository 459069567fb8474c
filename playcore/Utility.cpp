/*
 * Resolves file names against the program's folder and reads or writes single integers in profile
 * files. Both profile functions pass their file name through ResolvePath first, so a path it
 * refuses makes them fail before any file is touched.
 */
#include "playcore/Utility.h"

#include "kernel/Log.h"
#include "kernel/Wire.h"
#include "platform/Files.h"
#include "platform/Profile.h"

const char* CUtility::GetExeDirectory()
{
    static char s_szDirectory[PATH_SIZE];
    CopyText(s_szDirectory, platform::DirectoryOf(platform::ProgramPath()));
    return s_szDirectory;
}

int CUtility::ResolvePath(const char* pszPath, char szOut[PATH_SIZE])
{
    if (!pszPath || !szOut)
        return 0;
    // A leading backslash or a colon anywhere makes a path absolute; a leading '/' does not, and
    // such a path is appended to the program's folder.
    const bool bAbsolute = pszPath[0] == '\\' || FindChar(pszPath, ':') != std::string_view::npos;
    const std::string strPath = bAbsolute ? pszPath : Format("%s\\%s", GetExeDirectory(), pszPath);
    // The terminator needs a place too, so 259 characters is the longest path accepted.
    if (strPath.size() >= PATH_SIZE)
        return 0;
    CopyText(szOut, PATH_SIZE, strPath);
    return 1;
}

int CUtility::ReadProfileInt(const char* pszFile, const char* pszSection, const char* pszKey, int32_t* pnOut)
{
    char szPath[PATH_SIZE];
    if (!pnOut || !ResolvePath(pszFile, szPath))
        return 0;
    // Only an absent key follows the default.
    const int32_t nValue = platform::ProfileInt(szPath, pszSection, pszKey, 0);
    // An absent key reads as 0 and then as 1, so the values differ. A stored 7 reads as 7 both
    // times.
    if (nValue != platform::ProfileInt(szPath, pszSection, pszKey, 1))
        return 0;
    *pnOut = nValue;
    return 1;
}

int CUtility::WriteProfileInt(const char* pszFile, const char* pszKey, const char* pszSection, int32_t nValue)
{
    char szPath[PATH_SIZE];
    char szValue[512];
    return ResolvePath(pszFile, szPath) && FormatBounded(0, szValue, sizeof(szValue), "%d", nValue) &&
           platform::SetProfileString(szPath, pszSection, pszKey, szValue);
}

int CUtility::FormatBounded(int nResultWhenCut, char* pBuffer, int nSize, const char* pszFormat, ...)
{
    if (!pBuffer || nSize <= 0 || !pszFormat)
        return 0;
    va_list args;
    va_start(args, pszFormat);
    const int32_t nLength = SafeVsprintf(pBuffer, nSize, pszFormat, args);
    va_end(args);
    return nLength >= 0 ? 1 : nResultWhenCut;
}
