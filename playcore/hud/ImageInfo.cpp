/*
 * Writes a text log of the images and textures that the display modules report. A new folder and
 * file are opened first, then each module that exists adds its entries to one shared dump, and
 * only then are the two lists written. If the file cannot be had, no module is asked.
 */
#include "playcore/hud/ImageInfo.h"

#include "host/IImageLib.h"
#include "host/ImageDump.h"
#include "kernel/Wire.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "playcore/GameHost.h"

namespace {

const char* Word(bool bValue)
{
    return bValue ? "true" : "false";
}

/// Null for a second dump within one second.
platform::FilePtr OpenNewDump()
{
    const platform::stLocalTime now = platform::LocalNow();
    // Two-digit padding turns 7 into 07, so the folders sort by time when sorted by name.
    const std::string strFolder = Format("DumpLog\\%d-%.2d-%.2d_%.2d-%.2d-%.2d", now.nYear, now.nMonth, now.nDay,
                                         now.nHour, now.nMinute, now.nSecond);
    // DumpLog itself is not created here, so without it no dump is made. A folder that already
    // exists is refused, which keeps an earlier log from being overwritten.
    if (!platform::PathExists("DumpLog") || platform::PathExists(strFolder) || !platform::MakeDirectory(strFolder))
        return nullptr;
    return platform::OpenFile(Format("%s\\ImageInfo.log", strFolder.c_str()), "w");
}

void WriteImages(const stImageDump& dump)
{
    std::fprintf(dump.pFile, "%s\n", "Display HIMG LIST---------------------------------------------------");
    int nIndex = 0;
    // The path is copied into a string because %s needs a terminating zero; the temporary lives
    // until the call has returned. The index counts lines of the list and is not the handle.
    for (const stImageDumpEntry& image : dump.vecImages)
        std::fprintf(
            dump.pFile,
            "%d  hImg=%d  bIsFreeHandle=%s  bHasValidRes=%s  bIsDelayLoaded=%s  ResType=%d  ResID=%08x  ResPath=%s\n",
            nIndex++, image.hImage.nNumber, Word(image.bFreeHandle), Word(image.bValidRes), Word(image.bDelayLoaded),
            image.nResType, image.nResId, std::string(TextOf(image.szPath)).c_str());
}

void WriteTextures(const stImageDump& dump)
{
    std::fprintf(dump.pFile, "%s\n", "Display HTEX LIST---------------------------------------------------");
    int nIndex = 0;
    for (const stTextureDumpEntry& texture : dump.vecTextures)
        std::fprintf(dump.pFile,
                     "%d  hTex=%d  bIsFreeHandle=%s  bHasValidRes=%s  bIsUsed=%s  hImg=%d  pVideoMemTex=%08x  "
                     "ResType=%d  ResID=%08x  ResPath=%s\n",
                     nIndex++, texture.nTexture, Word(texture.bFreeHandle), Word(texture.bValidRes),
                     Word(texture.bUsed), texture.hImage.nNumber, texture.dwVideoMemory, texture.nResType,
                     texture.nResId, std::string(TextOf(texture.szPath)).c_str());
}

} // namespace

void WriteImageInfo(CGameHost& host)
{
    // Owns the file until the function returns. The dump holds only the raw pointer, so this must
    // outlive it.
    const platform::FilePtr pFile = OpenNewDump();
    if (!pFile)
        return;
    stImageDump dump{pFile.get()};
    // A generic lambda lets pointers of different module types share the null check.
    const auto collect = [&](auto* pModule) {
        if (pModule)
            pModule->DumpImages(dump);
    };
    collect(host.module.FindModule<IImageLib>());
    collect(host.pUI);
    collect(host.pAvatars);
    collect(host.pEffects);
    // The lists are written after the last collect, so the numbering runs on across the modules.
    WriteImages(dump);
    WriteTextures(dump);
}
