/*
 * Checks the settings, builds the mail and its server data, starts the background send and polls
 * for its end. PollSends is subscribed to the app loop only while mails are pending: the first one
 * adds it, and the poll that empties the list removes it.
 */
#include "platform/MailMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/net/SmtpMail.h"
#include "framework/AppLoopMgr.h"
#include "framework/Log.h"
#include "platform/MailConfig.h"

namespace QX {

namespace {

// The application's product name, as the window title shows it.
constexpr const char* kProductName = "Chop Road";

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// keeps isspace defined for bytes above 127.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    const std::string sender = MailConfig::mailSender();
    const std::string password = MailConfig::mailPWD();
    const std::string receiver = MailConfig::mailReceiver();
    if (Blank(sender) || Blank(password) || Blank(receiver)) {
        Log::e("MailConfig info missing.");
        return;
    }
    // Without TLS the account's login would cross the network readable by anyone on the way.
    if (!MailConfig::enableSSL()) {
        Log::e("Mail not sent: SSL is off in the mail settings, and the login is never sent in the clear.");
        return;
    }
    engine::MailMessage message;
    message.fromAddress = sender;
    message.fromName = std::string("Feedback from ") + kProductName;
    message.to = receiver;
    message.subject = message.fromName;
    message.body = "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content;
    message.attachmentPath = attachmentPath;
    engine::SmtpServer server;
    server.host = MailConfig::smtpHost();
    server.port = MailConfig::smtpPort();
    // The sender's address doubles as the login name.
    server.user = sender;
    server.password = password;
    server.caFile = MailConfig::caFile();

    // Tested before the push: a non-empty list means PollSends is already subscribed, so a second
    // mail sent meanwhile does not subscribe it twice.
    if (m_Pending.empty())
        if (AppLoopMgr* loop = AppLoopMgr::S()) loop->Subscribe(Run<>(this, &MailMgr::PollSends));
    m_Pending.push_back(engine::SmtpMail::Send(std::move(message), std::move(server)));
}

void MailMgr::PollSends() {
    // Finished mails leave m_Pending before they are reported, because sentCallback may call
    // SendFeedbackMail and change the list. As the unsubscribe also comes first, such a call
    // subscribes the poll afresh.
    std::vector<std::shared_ptr<engine::SmtpMail>> finished;
    // erase_if tests each element once, so a finished mail is collected, and reported, a single
    // time.
    std::erase_if(m_Pending, [&finished](const std::shared_ptr<engine::SmtpMail>& mail) {
        if (!mail->isDone()) return false;
        finished.push_back(mail);
        return true;
    });
    if (m_Pending.empty())
        if (AppLoopMgr* loop = AppLoopMgr::S()) loop->Unsubscribe(Run<>(this, &MailMgr::PollSends));
    for (const auto& mail : finished) {
        // An empty error means success, and only then does sentCallback run.
        if (!mail->error().empty()) {
            Log::e("Mail Error: " + mail->error());
        } else {
            Log::i("Mail sent!");
            if (sentCallback) sentCallback();
        }
    }
}

} // namespace QX
