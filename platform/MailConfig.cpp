/*
 * Serves the mail settings through static readers that fetch them from Current: the held asset if
 * there is one, else the creation values. S loads the asset on first use and keeps it. A failed
 * load is not remembered, so each later read tries, and logs, again.
 */
#include "platform/MailConfig.h"

#include "engine/assets/Resources.h"
#include "engine/codec/JsonRecord.h"
#include "framework/Log.h"

namespace QX {

namespace {

// The asset's values, or the creation values when no asset loads.
const MailConfig& Current() {
    // Static, so the returned reference stays valid after the call. A loaded asset outlives the
    // local pointer because s_Instance holds it too, but only until Reset, so readers copy their
    // value at once.
    static const MailConfig defaults;
    std::shared_ptr<MailConfig> loaded = MailConfig::S();
    return loaded ? *loaded : defaults;
}

} // namespace

std::shared_ptr<MailConfig> MailConfig::S() {
    if (!s_Instance) s_Instance = LoadInstance();
    return s_Instance;
}

std::shared_ptr<MailConfig> MailConfig::LoadInstance() {
    // The resource name without the "Resources/" folder.
    const std::string name(MAIL_CONFIG_PATH.substr(10));
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (text) {
        try {
            return std::make_shared<MailConfig>(engine::JsonRecord::FromText<MailConfig>(*text));
        } catch (const engine::RecordError& error) {
            // An unreadable asset goes on to the null return below and so logs both lines.
            Log::e(std::string("Unreadable settings ") + name + ": " + error.what());
        }
    }
    Log::e("Not Find Mail Config File.");
    return nullptr;
}

std::string MailConfig::mailSender() { return Current().m_MailSender; }
std::string MailConfig::mailPWD() { return Current().m_MailPWD; }
std::string MailConfig::mailReceiver() { return Current().m_MailReceiver; }
int MailConfig::smtpPort() { return Current().m_SmtpPort; }
bool MailConfig::enableSSL() { return Current().m_EnableSSL; }
MailConfig::MailClientType MailConfig::mailClient() { return Current().m_MailClient; }
std::string MailConfig::customSmtp() { return Current().m_CustomSmtp; }
std::string MailConfig::caFile() { return Current().m_CaFile; }

std::string MailConfig::smtpHost() {
    const MailConfig& config = Current();
    switch (config.m_MailClient) {
    case MailClientType::GMAIL: return config.m_GmailSmtp;
    case MailClientType::CUSTOM: return config.m_CustomSmtp;
    // HOTMAIL shares the return after the switch, which also catches a value outside the enum.
    case MailClientType::HOTMAIL: break;
    }
    return config.m_HotmailSmtp;
}

} // namespace QX
