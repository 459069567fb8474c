#pragma once

/// What the optional "Profile.dll" gives from its export DecleareProfile.
struct IProfiler {
    virtual void BeginSection(const char* pszName) = 0; // slot 1
    virtual void EndSection() = 0;                      // slot 2
};
