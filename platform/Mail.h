#pragma once

#include "platform/Replaceable.h"
#include "platform/Window.h"

#include <cstdint>
#include <memory>
#include <string>

/// The player's mail program, through Simple MAPI. Linux has none.
namespace platform {

struct stMail {
    std::string strSubject;
    std::string strBody;
    std::string strRecipientName;
    std::string strRecipientAddress; ///< with its type in front, as in "SMTP:"
    std::string strAttachmentPath;
    std::string strAttachmentName; ///< empty for a mail without attachment
};

/// 0 is no session.
using MailSession = uintptr_t;

class IMailClient {
public:
    virtual ~IMailClient() = default;

    virtual bool Logon(WindowHandle hParent, const std::string& strProfile, MailSession& hSession) = 0;
    virtual bool Logoff(MailSession hSession, WindowHandle hParent) = 0;

    /// Shows the mail program's send dialog. Without a session the program logs on by itself.
    virtual bool Send(MailSession hSession, WindowHandle hParent, const stMail& mail) = 0;
};

/// Whether "WIN.INI" says that the machine has Simple MAPI.
bool IsSimpleMapiConfigured();

/// Null when Simple MAPI is not configured, or its library is missing or cannot send.
extern TReplaceable<std::unique_ptr<IMailClient>()> OpenMailClient;

} // namespace platform
