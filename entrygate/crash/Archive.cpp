#include "entrygate/crash/Archive.h"

#include "platform/Files.h"
#include "platform/Time.h"

#include <memory>

#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace {

constexpr int MEMORY_LEVEL = 8;
constexpr uLong FLAG_UTF8_NAME = 1 << 11;
constexpr size_t MAX_ENTRY_SIZE = size_t{256} << 20;

zip_fileinfo StampedNow()
{
    const platform::stLocalTime now = platform::LocalNow();
    return {.tmz_date = {now.nSecond, now.nMinute, now.nHour, now.nDay, now.nMonth - 1, now.nYear}};
}

std::optional<std::string> ReadOpenEntry(unzFile pZip)
{
    std::string content;
    char piece[1024];
    int nRead = 0;
    while ((nRead = unzReadCurrentFile(pZip, piece, sizeof(piece))) > 0 && content.size() < MAX_ENTRY_SIZE)
        content.append(piece, static_cast<size_t>(nRead));
    const bool bChecksumRight = unzCloseCurrentFile(pZip) == UNZ_OK;
    return nRead == 0 && bChecksumRight ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace

CArchiveWriter::CArchiveWriter(const char* pszPath, std::string password)
    : m_pZip(zipOpen(platform::NativePath(pszPath).c_str(), APPEND_STATUS_CREATE)), m_strPassword(std::move(password))
{
}

CArchiveWriter::~CArchiveWriter()
{
    if (m_pZip)
        zipClose(m_pZip, nullptr);
}

void CArchiveWriter::Add(const std::string& name, std::string_view content)
{
    const zip_fileinfo stamp = StampedNow();
    const uLong nChecksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    if (!m_pZip || zipOpenNewFileInZip4(m_pZip, name.c_str(), &stamp, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY,
                                        m_strPassword.c_str(), nChecksum, 0, FLAG_UTF8_NAME) != ZIP_OK)
        return;
    zipWriteInFileInZip(m_pZip, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(m_pZip);
}

std::optional<std::string> ReadArchiveEntry(const char* pszPath, const std::string& password, const char* pszName)
{
    constexpr int ANY_CASE = 2;
    const std::unique_ptr<void, decltype(&unzClose)> pZip(unzOpen(platform::NativePath(pszPath).c_str()), unzClose);
    if (!pZip || unzLocateFile(pZip.get(), pszName, ANY_CASE) != UNZ_OK ||
        unzOpenCurrentFilePassword(pZip.get(), password.c_str()) != UNZ_OK)
        return std::nullopt;
    return ReadOpenEntry(pZip.get());
}
