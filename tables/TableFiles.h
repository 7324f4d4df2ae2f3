#pragma once
// Where the table loader reads its files: the file service, unless a caller (a tool, a
// test) puts another source in place before a load starts.
#include <optional>
#include <string>

#include "tables/DataStreamReader.h"

namespace QX {

class ITableFileSource {
public:
    virtual ~ITableFileSource() = default;
    // Called on the main thread before a batch's worker starts.
    virtual void InitStreamingAssetPath() = 0;
    // The whole file by relative name ("config/Level.txt"); none after the source's own
    // error line when it has no such file.
    virtual std::optional<TableBytes> ReadSync(const std::string& name) = 0;
    virtual bool FileExists(const std::string& name) = 0;
};

class TableFiles {
public:
    static ITableFileSource& Source();
    // None puts the file service back.
    static void SetSource(ITableFileSource* source);
};

} // namespace QX
