/*
 * Builds the local paths and server addresses of one package by joining strings, so the relative
 * path must bring its own trailing slash.
 */
#include "resources/ResPackage.h"

#include "framework/Format.h"
#include "resources/ProjectPathConfig.h"
#include "resources/ResUpdateConfig.h"

namespace QX {

ResPackage::ResPackage(std::string packageName, std::string relativePath)
    : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {}

std::string ResPackage::configFile() const {
    return Format("{0}{1}/{2}", m_RelativePath, m_PackageName, ProjectPathConfig::S()->abConfigfileName());
}

const std::string& ResPackage::zipFileName() {
    // Built on the first call and kept; "a/b" gives the flat file name "a_b.zip".
    if (m_ZipFileName.empty()) {
        std::string name = m_PackageName;
        for (char& c : name)
            if (c == '/') c = '_';
        m_ZipFileName = name + ".zip";
    }
    return m_ZipFileName;
}

std::string ResPackage::zipUrl() { return ResUpdateConfig::ZIP_WEB_URL + zipFileName(); }

std::string ResPackage::relativeLocalParentFolder() const {
    // With relative path "r/", package "a/b" gives "r/a/", while "b" without a slash gives "r/".
    const std::size_t slash = m_PackageName.rfind('/');
    return m_RelativePath + (slash == std::string::npos ? std::string() : m_PackageName.substr(0, slash + 1));
}

std::string ResPackage::GetAssetUrl(const std::string& path) { return ResUpdateConfig::RES_WEB_URL + path; }

} // namespace QX
