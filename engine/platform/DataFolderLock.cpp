/*
 * Opens the lock file, tries for the lock without waiting, and keeps the descriptor open for the
 * object's life, since closing it gives up the lock.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string path = (folder / kFileName).string();
    // O_CLOEXEC keeps the descriptor out of programs started from this process, which could
    // otherwise hold the lock after it ends.
    m_Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // flock needs no write access, so a file that can only be read still serves.
    if (m_Fd < 0) m_Fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_Fd < 0) {
        EngineLog::Warning("Cannot open the lock file " + path + " (" + std::strerror(errno) +
                           "); running without the one-game-per-folder lock");
        return;
    }
    int result = 0;
    do {
        result = ::flock(m_Fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    if (errno == EWOULDBLOCK) {
        m_HeldElsewhere = true;
    } else {
        EngineLog::Warning("Cannot lock " + path + " (" + std::strerror(errno) +
                           "); running without the one-game-per-folder lock");
    }
    ::close(m_Fd);
    // Leaves the destructor nothing to close.
    m_Fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (m_Fd >= 0) ::close(m_Fd);
}

} // namespace engine
