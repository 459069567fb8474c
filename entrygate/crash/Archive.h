#pragma once

// Zip archives with the traditional encryption, which is what the crash reporter reads.

#include <optional>
#include <string>
#include <string_view>

/// A new archive, complete once this object is gone.
class CArchiveWriter {
public:
    CArchiveWriter(const char* pszPath, std::string password);
    ~CArchiveWriter();
    CArchiveWriter(const CArchiveWriter&) = delete;
    CArchiveWriter& operator=(const CArchiveWriter&) = delete;

    /// The name is UTF-8. Does nothing when the archive could not be created.
    void Add(const std::string& name, std::string_view content);

private:
    void* m_pZip;
    std::string m_strPassword;
};

/// Nothing when the archive or the entry is missing or damaged, or the password is wrong.
std::optional<std::string> ReadArchiveEntry(const char* pszPath, const std::string& password, const char* pszName);
