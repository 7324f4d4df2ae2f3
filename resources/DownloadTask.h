#pragma once
// What the download queue fetches: one address into one local file.
#include <cstdint>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/net/WebRequest.h"

namespace QX {

class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;
    virtual const std::string& localResPath() const = 0;
    // False once nobody wants the file any more; the queue then drops the task.
    virtual bool needDownload() const = 0;
    virtual const std::string& url() const = 0;
    virtual std::int32_t fileSize() const = 0;
    // The largest reply the task takes; a longer one fails the download.
    virtual std::int64_t maxBodyBytes() const { return engine::WebRequest::kDefaultMaxBodyBytes; }
    virtual bool logError() const = 0;
    virtual void SetDownloadProgress(std::int32_t total, std::int32_t done) = 0;
    // Removes the installed file. The queue never calls it before a download: the file in use
    // stays until its verified replacement is renamed over it.
    virtual void DeleteOldResFile() = 0;
    virtual void OnDownLoadResult(bool ok) = 0;
    // Whether the fetched bytes may be saved.
    virtual bool OnValidCheck(const engine::Bytes& bytes) = 0;
};

} // namespace QX
