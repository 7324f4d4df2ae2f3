#pragma once
// A mail server on 127.0.0.1 for the life of a test (tests/support/smtp_server.py on the
// system's Python with its aiosmtpd): STARTTLS required, one throwaway account, a certificate
// for 127.0.0.1 made for this run with openssl, every received mail kept as a file.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/PythonServer.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A quoted-printable text with its soft line breaks taken out, so long lines read whole.
inline std::string WithoutSoftBreaks(std::string text) {
    for (std::size_t at = text.find("=\r\n"); at != std::string::npos; at = text.find("=\r\n", at)) text.erase(at, 3);
    return text;
}

class LocalSmtpServer {
public:
    static constexpr const char* kUser = "feedback@127.0.0.1";
    static constexpr const char* kPassword = "throwaway-Pw7";

    LocalSmtpServer()
        : m_Made(MakeFolders(m_Folder)),
          m_Server("smtp_server.py", {caFile(), m_Folder / "key.pem", kUser, kPassword, outbox()},
                   "the test mail server (is python3-aiosmtpd installed?)") {}
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    int port() const { return m_Server.port(); }
    // The certificate the server shows, to be trusted by the client.
    std::string caFile() const { return m_Folder / "cert.pem"; }
    std::string outbox() const { return m_Folder / "outbox"; }
    // The received mails, raw, in arrival order.
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (int n = 1;; ++n) {
            const std::filesystem::path path = m_Folder.Path() / "outbox" / ("mail-" + std::to_string(n) + ".eml");
            if (!std::filesystem::exists(path)) return mails;
            mails.push_back(ReadWholeFile(path));
        }
    }

private:
    // The outbox and the certificate, before the server starts.
    static bool MakeFolders(const TempFolder& folder) {
        std::filesystem::create_directories(folder.Path() / "outbox");
        MakeTestCertificate(folder / "cert.pem", folder / "key.pem", "127.0.0.1");
        return true;
    }

    TempFolder m_Folder;
    bool m_Made;
    PythonServer m_Server;
};

} // namespace testing_support
