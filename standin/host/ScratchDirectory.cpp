#include "standin/host/ScratchDirectory.h"

#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path CreateUniqueDirectory()
{
    std::random_device random;
    for (;;) {
        fs::path path = fs::temp_directory_path() / ("orb-" + std::to_string(random()));
        if (fs::create_directory(path))
            return path;
    }
}

/// Not fs::remove_all: MinGW's never returns once another process has taken away a file that it had listed.
void RemoveTree(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
            RemoveTree(entry->path());
    }
    fs::remove(path, error);
}

} // namespace

CScratchDirectory::CScratchDirectory() : m_Previous(fs::current_path()), m_Path(CreateUniqueDirectory())
{
    fs::current_path(m_Path);
}

CScratchDirectory::~CScratchDirectory()
{
    std::error_code ignored; // Windows keeps a file that is still open
    fs::current_path(m_Previous, ignored);
    RemoveTree(m_Path);
}
