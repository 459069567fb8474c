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

} // namespace

CScratchDirectory::CScratchDirectory() : m_Previous(fs::current_path()), m_Path(CreateUniqueDirectory())
{
    fs::current_path(m_Path);
}

CScratchDirectory::~CScratchDirectory()
{
    std::error_code ignored; // Windows keeps a file that is still open
    fs::current_path(m_Previous, ignored);
    fs::remove_all(m_Path, ignored);
}
