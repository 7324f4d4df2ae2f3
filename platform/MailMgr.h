#pragma once
// Sends a player's feedback as a mail from the account in MailConfig to its recipient. The
// send runs in the background; its outcome is logged on the main thread in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/TSingleton.h"

namespace engine {
class SmtpMail;
}

namespace QX {

class MailMgr : public TSingleton<MailMgr> {
public:
    // Run on the main thread after a mail went out.
    std::function<void()> sentCallback;

    // Returns at once; nothing is sent when the settings are incomplete or SSL is off.
    void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath);

    // Mails still on their way.
    std::size_t pendingCount() const { return m_Pending.size(); }

private:
    void PollSends();

    std::vector<std::shared_ptr<engine::SmtpMail>> m_Pending;
};

} // namespace QX
