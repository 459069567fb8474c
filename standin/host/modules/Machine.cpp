#include "standin/host/modules/Machine.h"

#include "platform/Files.h"

namespace {

struct stOpenFile final : IFile {
    std::string content;
    size_t nPosition = 0;

    int32_t Read(void* pOut, int32_t nSize) override
    {
        // Copies at most what is left, so the position never passes the end. A 10-byte file read 4
        // bytes at a time gives 4, 4, 2 and then 0.
        const size_t nRead = content.copy(static_cast<char*>(pOut), nSize, nPosition);
        nPosition += nRead;
        return static_cast<int32_t>(nRead);
    }
    void Release() override { delete this; }
};

} // namespace

void stDevice::ApplyMode()
{
    Note("ApplyMode %d %d %d", nMode, bFullScreen, bVerticalSync);
    // Any mode other than the two wide ones ends up as 1024x768.
    nWidth = nMode == DISPLAY_MODE_1280x800 ? 1280 : 1024;
    nHeight = nMode == DISPLAY_MODE_1280x800 ? 800 : nMode == DISPLAY_MODE_1024x576 ? 576 : 768;
}

void stImageLib::DumpImages(stImageDump& dump)
{
    Note("DumpImages");
    // Appends, so whatever the caller's dump already held is kept.
    dump.vecImages.insert(dump.vecImages.end(), listed.vecImages.begin(), listed.vecImages.end());
    dump.vecTextures.insert(dump.vecTextures.end(), listed.vecTextures.begin(), listed.vecTextures.end());
}

IFile* stVFile::OpenForReading(const char* pszPath)
{
    auto content = platform::ReadWholeFile(pszPath);
    if (!content)
        return nullptr;
    // The caller owns the file and ends it with Release, which deletes it.
    auto* pFile = new stOpenFile;
    pFile->content = std::move(*content);
    return pFile;
}

bool stVFile::Exists(const char* pszPath, int32_t)
{
    return packaged.contains(pszPath) || platform::PathExists(pszPath);
}

stMountItem* stVFile::MountPackage(const char* pszPath)
{
    Note("MountPackage %s", pszPath);
    return bRefusesMounts ? nullptr : &mountItems.emplace_back();
}

void stVFile::ReleaseMountItem(stMountItem* pItem)
{
    // Compares addresses, not contents; a pointer that is not in the list removes nothing.
    mountItems.remove_if([&](const stMountItem& item) { return &item == pItem; });
}
