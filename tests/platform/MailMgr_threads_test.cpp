/*
 * Sends feedback mails through MailMgr to an SMTP server run by the test and compares what
 * arrived, what was logged and how often the sent callback ran. The fixture writes a settings
 * asset below a temporary resource root and resets MailConfig, so the next send works from that
 * asset. A send finishes in the background: frames have to run until no mail is pending before its
 * outcome can be checked, while refused settings leave nothing pending at all. Several tests also
 * search the log for the server's password.
 */
#include "platform/MailMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "platform/MailConfig.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LocalSmtpServer.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::LocalSmtpServer;
using testing_support::TempFolder;

// Settings changed from the working ones, and a line the outcome logs.
struct SettingsCase {
    // Names the row in failure messages, as the rows run in a loop within one test.
    const char* what;
    nlohmann::json changes;
    const char* line;
};

class MailMgrTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder and the app already exist when
    // the root is set.
    MailMgrTest() { engine::Resources::SetRoot(m_Root / "Resources"); }

    // Settings for the local server, with the given fields changed.
    void WriteSettings(const nlohmann::json& changes) {
        // The port and the certificate file come from the running server, so a test that wants to
        // connect must create m_Server first. Without a server the fallbacks fill the fields for
        // tests whose mail is refused before any connection.
        nlohmann::json settings = {{"m_MailSender", LocalSmtpServer::kUser},
                                   {"m_MailPWD", LocalSmtpServer::kPassword},
                                   {"m_MailReceiver", "team@127.0.0.1"},
                                   {"m_MailClient", 2},
                                   {"m_CustomSmtp", "127.0.0.1"},
                                   {"m_SmtpPort", m_Server ? m_Server->port() : 587},
                                   {"m_CaFile", m_Server ? m_Server->caFile() : ""}};
        // Replaces top-level fields of the same name and adds those not listed above, such as
        // m_EnableSSL in the row that turns SSL off.
        settings.update(changes);
        m_Root.Write("Resources/Config/MailConfig.json", settings.dump());
        // Has to follow the write: settings loaded for an earlier row would otherwise stay in use
        // for this one.
        MailConfig::Reset();
    }

    // One short feedback under the changed settings, with the log emptied first.
    void SendWith(const nlohmann::json& changes) {
        WriteSettings(changes);
        // Checks that a line is absent then speak of this send alone and not of an earlier row.
        m_Log.Clear();
        MailMgr::S().SendFeedbackMail("Ann", "ann@example.org", "hello", "");
    }

    // Frames until every mail has its outcome, at most 20 seconds of them.
    void RunUntilSent() {
        // Measured on the real clock, because the exchange with the server takes real time however
        // much game time the frames stand for. The 5 ms sleep leaves the sending room to progress,
        // so the loop makes at most about 4000 rounds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (MailMgr::S().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal assertion in a helper leaves the helper and not the test. After a timeout the
        // test is marked failed but its own checks still run.
        ASSERT_EQ(MailMgr::S().pendingCount(), 0u);
    }

    // Declared first, so it is destroyed last and the folder outlives the app, the log and the
    // server.
    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
    std::unique_ptr<LocalSmtpServer> m_Server;
};

TEST_F(MailMgrTest, FeedbackReachesTheServerWithAndWithoutAnAttachment) {
    m_Server = std::make_unique<LocalSmtpServer>();
    WriteSettings(nlohmann::json::object());
    int sent = 0;
    MailMgr::S().sentCallback = [&sent] { ++sent; };
    const std::string attachment = m_Root.Write("report.txt", "frame times and a stack");

    MailMgr::S().SendFeedbackMail("Ann Lee", "ann@example.org", "The knife sticks on level 31.", attachment);
    // The first mail is waited for before the second is sent, which fixes their order on the
    // server and lets the checks index them as 0 and 1.
    RunUntilSent();
    MailMgr::S().SendFeedbackMail("Bo", "bo@example.org", "Second note.", "");
    RunUntilSent();

    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "Mail sent!"));
    EXPECT_FALSE(m_Log.Has(LocalSmtpServer::kPassword));
    const std::vector<std::string> raw = m_Server->Mails();
    ASSERT_EQ(raw.size(), 2u);
    // The 23 bytes of the file make 32 Base64 characters ending in one "=". This is looked up in
    // the raw mail because "=" before a line end is also how quoted-printable marks a soft break,
    // and joining the lines would remove it.
    EXPECT_NE(raw[0].find("ZnJhbWUgdGltZXMgYW5kIGEgc3RhY2s=\r\n"), std::string::npos) << raw[0]; // the file, in Base64
    std::vector<std::string> mails;
    // Quoted-printable text is wrapped at a limited line length, so a searched phrase could be
    // split in two. The text checks below use the joined copies.
    for (const std::string& mail : raw) mails.push_back(testing_support::WithoutSoftBreaks(mail));
    for (const std::string& mail : mails) {
        EXPECT_NE(mail.find("X-Envelope-From: feedback@127.0.0.1"), std::string::npos);
        EXPECT_NE(mail.find("X-Envelope-To: team@127.0.0.1"), std::string::npos);
        EXPECT_NE(mail.find("From: \"Feedback from Chop Road\" <feedback@127.0.0.1>"), std::string::npos) << mail;
        EXPECT_NE(mail.find("Subject: Feedback from Chop Road"), std::string::npos);
        EXPECT_NE(mail.find("\r\nFeedback\r\n\r\n"), std::string::npos) << mail;
    }
    EXPECT_NE(
        mails[0].find("Name: Ann Lee\r\nEmail: ann@example.org\r\n\r\nFeedback\r\n\r\nThe knife sticks on level 31."),
        std::string::npos)
        << mails[0];
    EXPECT_NE(mails[0].find("filename=\"report.txt\""), std::string::npos);
    EXPECT_EQ(mails[1].find("filename="), std::string::npos);
    EXPECT_NE(mails[1].find("Name: Bo"), std::string::npos);
}

TEST_F(MailMgrTest, AFailedSendIsReportedWithItsReasonAndNeverItsPassword) {
    m_Server = std::make_unique<LocalSmtpServer>();
    // Each row spoils one setting of an otherwise working set. The first fails while the server's
    // certificate is being checked; the second gets past that and is turned down at the login.
    const std::vector<SettingsCase> cases = {
        {"certificate nobody trusts", {{"m_CaFile", ""}}, "certificate"},
        {"wrong password", {{"m_MailPWD", "not-the-password"}}, "Login denied"},
    };
    for (const SettingsCase& c : cases) {
        int sent = 0;
        MailMgr::S().sentCallback = [&sent] { ++sent; };
        SendWith(c.changes);
        RunUntilSent();
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Mail Error: ")) << c.what;
        EXPECT_TRUE(m_Log.Has(c.line)) << c.what;
        EXPECT_FALSE(m_Log.Has("Mail sent!")) << c.what;
        EXPECT_FALSE(m_Log.Has(LocalSmtpServer::kPassword)) << c.what;
        EXPECT_EQ(sent, 0) << c.what;
    }
    // Looked at after both rows, so it covers the two failed sends together.
    EXPECT_TRUE(m_Server->Mails().empty());
}

// No server is started here. Pending mails are counted right after the send with no frame run, so
// the refusal has to happen inside SendFeedbackMail. Spaces and tabs alone count as a missing
// value.
TEST_F(MailMgrTest, IncompleteSettingsOrSslOffSendNothing) {
    const std::vector<SettingsCase> cases = {
        {"blank recipient", {{"m_MailReceiver", " \t "}}, "MailConfig info missing."},
        {"no password", {{"m_MailPWD", ""}}, "MailConfig info missing."},
        {"no sender", {{"m_MailSender", "  "}}, "MailConfig info missing."},
        {"ssl off", {{"m_EnableSSL", false}}, "SSL is off"},
    };
    for (const SettingsCase& c : cases) {
        SendWith(c.changes);
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.line)) << c.what;
        EXPECT_EQ(MailMgr::S().pendingCount(), 0u) << c.what;
        EXPECT_FALSE(m_Log.Has(LocalSmtpServer::kPassword)) << c.what;
    }
}

TEST_F(MailMgrTest, AMissingSettingsAssetIsReportedAndSendsNothing) {
    // Nothing has been written below the temporary root, so the load after this reset finds no
    // asset. Two errors are expected: one from the failed load and one from the send that lacks
    // its settings.
    MailConfig::Reset();
    MailMgr::S().SendFeedbackMail("Ann", "ann@example.org", "hello", "");
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Mail Config File."));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "MailConfig info missing."));
    EXPECT_EQ(MailMgr::S().pendingCount(), 0u);
}

TEST_F(MailMgrTest, TheShippedSettingsAskForTlsOnPort587AndHoldNoPassword) {
    // Moves the root from the fixture's temporary folder to the source tree, so the real asset is
    // read. The reset must come after this and before the first access.
    engine::Resources::SetRoot(std::string(CHOPROAD_SOURCE_DIR) + "/Resources");
    MailConfig::Reset();
    // Stops the test if the asset did not load, as the getters below have nothing to report
    // without it.
    ASSERT_TRUE(MailConfig::S());
    EXPECT_EQ(MailConfig::smtpPort(), 587);
    EXPECT_TRUE(MailConfig::enableSSL());
    EXPECT_EQ(MailConfig::mailClient(), MailConfig::MailClientType::HOTMAIL);
    EXPECT_FALSE(MailConfig::smtpHost().empty());
    EXPECT_TRUE(MailConfig::mailPWD().empty());
}

} // namespace
} // namespace QX
