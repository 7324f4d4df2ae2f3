#pragma once
// The feedback mail's account and server, a settings asset (JSON, a built-in resource). The
// password has no built-in value: it is set in the asset where the game is deployed and is
// never written to the log.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace QX {

class MailConfig {
public:
    enum class MailClientType : std::int32_t { HOTMAIL = 0, GMAIL = 1, CUSTOM = 2 };

    static constexpr std::string_view MAIL_CONFIG_PATH = "Resources/Config/MailConfig";

    // The loaded asset, loaded when none is held; none (logged) while it cannot be read.
    static std::shared_ptr<MailConfig> S();
    static std::shared_ptr<MailConfig> LoadInstance();
    // Forgets the loaded asset, so the next read loads it again.
    static void Reset() { s_Instance.reset(); }

    // Each reader gives the creation value when no asset loads.
    static std::string mailSender();
    static std::string mailPWD();
    static std::string mailReceiver();
    static int smtpPort();
    static bool enableSSL();
    static MailClientType mailClient();
    static std::string customSmtp();
    // The SMTP host the chosen client stands for.
    static std::string smtpHost();
    static std::string caFile();

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_MailSender", self.m_MailSender);
        field("m_MailPWD", self.m_MailPWD);
        field("m_MailReceiver", self.m_MailReceiver);
        field("m_EnableSSL", self.m_EnableSSL);
        field("m_SmtpPort", self.m_SmtpPort);
        field("m_MailClient", self.m_MailClient);
        field("m_CustomSmtp", self.m_CustomSmtp);
        field("m_HotmailSmtp", self.m_HotmailSmtp);
        field("m_GmailSmtp", self.m_GmailSmtp);
        field("m_CaFile", self.m_CaFile);
    }

    std::string m_MailSender;
    std::string m_MailPWD;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    std::int32_t m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_CustomSmtp;
    std::string m_HotmailSmtp;
    std::string m_GmailSmtp;
    // Certificates the client trusts instead of the system's; empty for the system store.
    std::string m_CaFile;

private:
    static inline std::shared_ptr<MailConfig> s_Instance;
};

} // namespace QX
