#pragma once
// A desktop URL opener for tests: a script named like the real one, first on PATH for the
// life of the fixture, that writes each argument it gets on a line of its own and then a
// line "end" to a file in its folder.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace testing_support {

class FakeOpener {
public:
    FakeOpener() {
        std::string script = m_Folder.Write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                                                            (m_Folder / "argv.txt") + "\"; done\necho end >> \"" +
                                                            (m_Folder / "argv.txt") + "\"\n");
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        m_OldPath = path ? path : "";
        setenv("PATH", (m_Folder.Path().string() + ":" + m_OldPath).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", m_OldPath.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The arguments of every run so far (each run ends with "end"), waiting up to a few
    // seconds for `runs` runs to finish.
    std::vector<std::string> Arguments(int runs = 1) const {
        std::vector<std::string> lines;
        for (int attempt = 0; attempt < 100; ++attempt) {
            lines = Lines();
            if (Ends(lines) >= runs) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }
    const TempFolder& folder() const { return m_Folder; }

private:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string content = ReadWholeFile(m_Folder.Path() / "argv.txt");
        for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(content.substr(start, end - start));
        }
        return lines;
    }
    static int Ends(const std::vector<std::string>& lines) {
        int ends = 0;
        for (const std::string& line : lines) ends += line == "end";
        return ends;
    }

    TempFolder m_Folder;
    std::string m_OldPath;
};

} // namespace testing_support
