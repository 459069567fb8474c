#include "standin/host/Recording.h"

namespace {

// Built on first use, because a fuzzer's host may itself be a static.
std::vector<CRecording*>& AllRecords()
{
    static std::vector<CRecording*> records;
    return records;
}

} // namespace

CRecording::CRecording()
{
    AllRecords().push_back(this);
}

CRecording::~CRecording()
{
    std::erase(AllRecords(), this);
}

void CRecording::ClearAll()
{
    for (CRecording* pRecord : AllRecords())
        pRecord->Clear();
}
