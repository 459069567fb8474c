#pragma once

struct IProfiler;

/// Times its scope with "Profile.dll", when the file "EnableProfile" was there the first time that one ran.
class CProfileSection {
public:
    explicit CProfileSection(const char* pszName);
    ~CProfileSection();
    CProfileSection(const CProfileSection&) = delete;
    CProfileSection& operator=(const CProfileSection&) = delete;

private:
    IProfiler* m_pProfiler;
};
