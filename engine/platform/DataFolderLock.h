#pragma once
// One running game per data folder: an advisory lock (flock) on an open file in the folder,
// held while this object lives. The system lets go of it when the process ends, however it
// ends, so a killed game never blocks the next start; the file itself means nothing.
#include <filesystem>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    // Takes the lock. A folder where the lock file cannot be opened (read-only, say) is
    // run without it, with a warning: nothing can be written there for another to spoil.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when another process holds the folder's lock.
    bool heldElsewhere() const { return m_HeldElsewhere; }

private:
    int m_Fd = -1;
    bool m_HeldElsewhere = false;
};

} // namespace engine
