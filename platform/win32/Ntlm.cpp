#include "platform/Ntlm.h"

#include "platform/Files.h"
#include "platform/Library.h"

#include <windows.h>

#define SECURITY_WIN32
#include <security.h>

namespace platform {
namespace {

constexpr size_t MAX_TOKEN_SIZE = 1024;
constexpr ULONG CONTEXT_FLAGS = ISC_REQ_DELEGATE | ISC_REQ_MUTUAL_AUTH | ISC_REQ_REPLAY_DETECT |
                                ISC_REQ_SEQUENCE_DETECT | ISC_REQ_CONFIDENTIALITY | ISC_REQ_USE_DCE_STYLE |
                                ISC_REQ_CONNECTION;
static_assert(CONTEXT_FLAGS == 0xA1F);

CLibrary LoadSecurityLibrary()
{
    if (CLibrary library("Security.dll"); library)
        return library;
    const std::string folder(DirectoryOf(ProgramPath()));
    return folder.empty() ? CLibrary() : CLibrary(folder + "\\Security.dll");
}

unsigned char* BytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

class CSspiNtlmClient final : public INtlmClient {
public:
    ~CSspiNtlmClient() override
    {
        if (m_bHasContext)
            m_pSspi->DeleteSecurityContext(&m_Context);
        if (m_bHasCredentials)
            m_pSspi->FreeCredentialsHandle(&m_Credentials);
    }

    bool Acquire(SEC_WINNT_AUTH_IDENTITY_A identity)
    {
        auto* pfnInit = m_Library.Find<decltype(InitSecurityInterfaceA)>("InitSecurityInterfaceA");
        m_pSspi = pfnInit ? pfnInit() : nullptr;
        m_bHasCredentials = m_pSspi && m_pSspi->AcquireCredentialsHandleA(nullptr, m_szPackage, SECPKG_CRED_OUTBOUND,
                                                                          nullptr, &identity, nullptr, nullptr,
                                                                          &m_Credentials, &m_Expiry) == SEC_E_OK;
        return m_bHasCredentials;
    }

    std::optional<std::string> NextToken(std::string_view challenge) override
    {
        std::string input(challenge);
        std::string token(MAX_TOKEN_SIZE, '\0');
        SecBuffer inBuffer{input.size(), SECBUFFER_TOKEN, input.data()};
        SecBuffer outBuffer{token.size(), SECBUFFER_TOKEN, token.data()};
        SecBufferDesc in{SECBUFFER_VERSION, 1, &inBuffer};
        SecBufferDesc out{SECBUFFER_VERSION, 1, &outBuffer};
        ULONG nGranted = 0;
        if (FAILED(m_pSspi->InitializeSecurityContextA(
                &m_Credentials, m_bHasContext ? &m_Context : nullptr, m_szPackage, CONTEXT_FLAGS, 0,
                SECURITY_NATIVE_DREP, m_bHasContext ? &in : nullptr, 0, &m_Context, &out, &nGranted, &m_Expiry)))
            return std::nullopt;
        m_bHasContext = true;
        token.resize(outBuffer.cbBuffer);
        return token;
    }

private:
    CLibrary m_Library = LoadSecurityLibrary();
    SecurityFunctionTableA* m_pSspi = nullptr;
    char m_szPackage[5] = "NTLM";
    CredHandle m_Credentials{};
    CtxtHandle m_Context{};
    TimeStamp m_Expiry{};
    bool m_bHasCredentials = false;
    bool m_bHasContext = false;
};

} // namespace

std::unique_ptr<INtlmClient> StartNtlm(std::string user, std::string domain, std::string password)
{
    auto pClient = std::make_unique<CSspiNtlmClient>();
    if (!pClient->Acquire({BytesOf(user), user.size(), BytesOf(domain), domain.size(), BytesOf(password),
                           password.size(), SEC_WINNT_AUTH_IDENTITY_ANSI}))
        return nullptr;
    return pClient;
}

} // namespace platform
