/*
 * Keeps the absolute directory of the running program for tests that need files beside it.
 */
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {

fs::path g_BinDirectory;

} // namespace

const fs::path& BinDirectory()
{
    return g_BinDirectory;
}

void SetProgramPath(const char* szPath)
{
    g_BinDirectory = fs::absolute(szPath).lexically_normal().parent_path();
}
