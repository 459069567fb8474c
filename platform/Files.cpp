#include "platform/Files.h"

#include <algorithm>

namespace platform {
namespace {

/// The second byte of a GBK character can be a backslash, so a path can only be searched from its start.
size_t FindLastSeparator(std::string_view path)
{
    size_t nLast = std::string_view::npos;
    bool bAfterLeadByte = false;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/' || (path[i] == '\\' && !bAfterLeadByte))
            nLast = i;
        bAfterLeadByte = !bAfterLeadByte && static_cast<uint8_t>(path[i]) > 0x80;
    }
    return nLast;
}

bool WriteAndClose(FilePtr pFile, std::string_view bytes)
{
    if (!pFile)
        return false;
    const bool bWritten = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), pFile.get()) == bytes.size();
    return std::fclose(pFile.release()) == 0 && bWritten;
}

} // namespace

FilePtr OpenFile(std::string_view path, const char* pszMode)
{
    return FilePtr(std::fopen(NativePath(path).c_str(), pszMode));
}

std::optional<std::string> ReadWholeFile(std::string_view path)
{
    const FilePtr pFile = OpenFile(path, "rb");
    if (!pFile)
        return std::nullopt;
    std::string strBytes;
    char aChunk[4096];
    while (const size_t nRead = std::fread(aChunk, 1, sizeof(aChunk), pFile.get()))
        strBytes.append(aChunk, nRead);
    if (std::ferror(pFile.get()))
        return std::nullopt;
    return strBytes;
}

std::optional<std::vector<std::string>> ReadLines(std::string_view path)
{
    const auto text = ReadWholeFile(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    for (size_t nStart = 0, nEnd = 0; nStart < text->size(); nStart = nEnd + 1) {
        nEnd = std::min(text->find('\n', nStart), text->size());
        std::string& strLine = lines.emplace_back(*text, nStart, nEnd - nStart);
        if (strLine.ends_with('\r'))
            strLine.pop_back();
    }
    return lines;
}

bool AppendToFile(std::string_view path, std::string_view bytes)
{
    return WriteAndClose(OpenFile(path, "ab"), bytes);
}

bool WriteWholeFile(std::string_view path, std::string_view bytes)
{
    const std::string strDraft = std::string(path) + DraftSuffix();
    if (WriteAndClose(OpenFile(strDraft, "wb"), bytes) && RenameFile(strDraft, path))
        return true;
    RemoveFile(strDraft);
    return false;
}

bool MakeDirectories(std::string_view path)
{
    const std::string_view parent = DirectoryOf(path);
    if (!parent.empty() && !PathExists(parent))
        MakeDirectories(parent);
    return MakeDirectory(path);
}

std::string_view DirectoryOf(std::string_view path)
{
    const size_t nLast = FindLastSeparator(path);
    return path.substr(0, nLast == std::string_view::npos ? 0 : nLast);
}

std::string_view FileNameOf(std::string_view path)
{
    const size_t nLast = FindLastSeparator(path);
    return path.substr(nLast == std::string_view::npos ? 0 : nLast + 1);
}

} // namespace platform
