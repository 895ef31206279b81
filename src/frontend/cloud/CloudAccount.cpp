/*
 * Runs the player's cloud account against the save server: signing in and out, creating an
 * account, password requests and the licence. Public calls check their preconditions and hand a
 * command to SendCommand; the matching callback reads the reply's status, updates the stored
 * account and answers the caller's action. The config keeps the email, password, token and licence
 * version, while _baseHeaderData holds the headers built from them, so a change to one often needs
 * a change to the other. OnCreate must run first, because it makes the config that the rest relies
 * on.
 */
#include "engine/core/Build.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/Prelude.h"
#include "foundation/text/Localization.h"
#include "frontend/cloud/CloudAccountManager.h"

#include <cctype>
#include <regex>

namespace Zelk {

namespace {

constexpr std::string_view AuthorizationHeader = "Authorization";
constexpr std::string_view EulaVersionHeader = "eula-version";
constexpr std::string_view DevAccountType = "dev";

// Null until OnCreate fills it, which is why IsLogged, SwitchServerMode and IsProdServerMode test
// it before use.
engine::Ref<CloudAccountManager>& TheClient()
{
    static engine::Ref<CloudAccountManager> client;
    return client;
}

// Android is tested first because its compilers define __linux__ too; the other order would report
// "Linux" there.
std::string_view RunningPlatform()
{
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Other";
#endif
}

/// The credentials are sent as ASCII: each character outside it goes as one "?".
std::string AsciiOnly(std::string_view text)
{
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char Continuation = 0x80;
    std::string ascii;
    for (const char letter : text) {
        // In UTF-8 the lead byte yields the "?" and continuation bytes, whose top bits are 10, are
        // dropped: "é" is C3 A9, so C3 gives "?" and A9 nothing.
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < Continuation)
            ascii += letter;
        else if ((byte & ContinuationMask) != Continuation)
            ascii += '?';
    }
    return ascii;
}

CloudStatusCode StatusOf(const CloudResults& results)
{
    return CloudAccountManager::ConvertResponseStatusCode(results.Get(CloudWire::Status));
}

/// Statuses that the client makes itself when the server gave no answer of the protocol's.
bool IsUnanswered(CloudStatusCode status)
{
    // LoginCallback and CreateAccountCallback keep the stored account on these two, where a
    // refusal by the server would wipe it.
    return status == CloudStatusCode::NetworkServicesError || status == CloudStatusCode::ConnectionTimeoutError;
}

// RFC 5322 address syntax, without the comments and folding white space that no form needs.
bool IsAtomText(char letter)
{
    static constexpr std::string_view Specials = "!#$%&'*+-/=?^_`{|}~";
    // std::isalnum is undefined for negative values other than EOF, and char may be signed.
    const auto byte = static_cast<unsigned char>(letter);
    return std::isalnum(byte) || Specials.find(letter) != std::string_view::npos;
}

// Accepts atoms joined by single dots: "a.b" passes, ".a", "a." and "a..b" do not. Empty text is
// refused first, since front() and back() need a character.
bool IsDotAtom(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos)
        return false;
    return std::ranges::all_of(text, [](char letter) { return letter == '.' || IsAtomText(letter); });
}

bool IsPrintable(char letter)
{
    return letter > ' ' && letter < '\x7f';
}

bool IsQuotedString(std::string_view text)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            // Steps onto the escaped character, which must lie before the closing quote. For the
            // four characters "a\" the index goes from 2 to 3, 3 + 1 reaches the size, and the
            // text is refused because its last quote is escaped.
            if (++i + 1 >= text.size() || (!IsPrintable(text[i]) && text[i] != ' '))
                return false;
        } else if (text[i] == '"' || (!IsPrintable(text[i]) && text[i] != ' '))
            return false;
    }
    return true;
}

// Checks the brackets and the permitted characters only, not the structure of what they enclose:
// [a:b] passes, and so does an empty pair.
bool IsDomainLiteral(std::string_view text)
{
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    return std::ranges::all_of(
        inner, [](char letter) { return IsPrintable(letter) && letter != '[' && letter != ']' && letter != '\\'; });
}

} // namespace

/// One sign-in or account creation: what it was sent with, and whether it is already the fresh try after a refused
/// token.
struct CloudAccountManager::SignIn {
    // Already in lower case: StartLogin and CreateAccount convert it when they fill this in.
    std::string email;
    std::string password;
    // Limits a sign-in to two attempts; LoginCallback starts the second one with this set.
    bool retried = false;

    // Both are needed; if either is missing, StartLogin falls back on the stored token.
    bool WithCredentials() const { return !email.empty() && !password.empty(); }
};

engine::Ref<CloudAccountManager> CloudAccountManager::Instance()
{
    return TheClient();
}

// Tells whether the server has confirmed a sign-in, whereas LoggedToCloud only asks for a stored
// token.
bool CloudAccountManager::IsLogged()
{
    const engine::Ref<CloudAccountManager>& client = TheClient();
    return client && client->_isLogged;
}

void CloudAccountManager::SwitchServerMode(bool prod)
{
    const engine::Ref<CloudAccountManager>& client = TheClient();
    if (!client)
        return;
    const CloudAccountConfig& config = client->Config();
    // The table is replaced whole, and the flag is set along with it because IsProdServerMode may
    // need both.
    client->_api = API(prod ? config.CloudUrlProd() : config.CloudUrlQa(), API::Version);
    client->_prodServerMode = prod;
}

// The mode is remembered as well as the address, for the two addresses may be the same (both unset, say).
bool CloudAccountManager::IsProdServerMode()
{
    const engine::Ref<CloudAccountManager>& client = TheClient();
    if (!client)
        return false;
    const CloudAccountConfig& config = client->Config();
    // With equal addresses the comparison alone would be true in either mode, so the remembered
    // flag has to decide.
    if (config.CloudUrlProd() == config.CloudUrlQa())
        return client->_prodServerMode && client->_api.CloudUrl() == config.CloudUrlProd();
    return client->_api.CloudUrl() == config.CloudUrlProd();
}

CloudAccountConfig& CloudAccountManager::Config()
{
    if (!_cloudConfig)
        throw std::logic_error("the cloud account is used before it is created");
    return *_cloudConfig;
}

const CloudAccountConfig& CloudAccountManager::Config() const
{
    if (!_cloudConfig)
        throw std::logic_error("the cloud account is used before it is created");
    return *_cloudConfig;
}

void CloudAccountManager::OnCreate()
{
    TheClient() = engine::Ref<CloudAccountManager>(this);
    // Comes before the lines below, since each call of Config() throws while this is empty.
    _cloudConfig.emplace();
    _api = API(Config().DefaultCloudUrl(), API::Version);
    _prodServerMode = !engine::IsDevelopmentBuild();
    for (const auto& [slot, pending] : Config().GetCloudSlotsToUpdateTemplate())
        _slotsToUpdate.Set(slot, pending);
    // Authorization stays empty until AddAuthToBaseHeader fills it. That entry and the licence
    // version are overwritten later under the same keys, so their names are shared constants.
    _baseHeaderData = {{std::string(AuthorizationHeader), ""},
                       {"game-name", std::string(Config().GameName())},
                       {"api-version", std::string(API::Version)},
                       {"platform", std::string(RunningPlatform())},
                       {std::string(EulaVersionHeader), std::to_string(Config().EulaVersion())},
                       {"language", Localization::Language()}};
}

// Requires a stored token, yet passes the stored email and password on as well. StartLogin prefers
// those when both are present and uses the token otherwise.
void CloudAccountManager::AutoLogin(engine::Action<CloudStatusCode> callback)
{
    if (!LoggedToCloud()) {
        CallCallback(callback, CloudStatusCode::WrongCredentials);
        return;
    }
    Login(Config().Email(), Config().Password(), std::move(callback));
}

void CloudAccountManager::Login(const std::string& email, std::string password,
                                engine::Action<CloudStatusCode> callback)
{
    StartLogin(email, std::move(password), std::move(callback), false);
}

void CloudAccountManager::StartLogin(const std::string& email, std::string password,
                                     engine::Action<CloudStatusCode> callback, bool retried)
{
    if (_isLogged) {
        CallCallback(callback, CloudStatusCode::AccountAlreadyLogged);
        return;
    }
    SignIn signIn{engine::Text::ToLower(email), std::move(password), retried};
    // Credentials win over a stored token. A token travels as the password of an empty user name,
    // so T is encoded as ":T".
    if (signIn.WithCredentials())
        AddAuthToBaseHeader(signIn.email, signIn.password);
    else if (LoggedToCloud())
        AddAuthToBaseHeader("", Config().AuthToken());
    else {
        CallCallback(callback, CloudStatusCode::LocalCredentialsError);
        return;
    }
    // The callback holds its own copy of signIn, so the reply is handled with the credentials it
    // was sent with, and a second try can send them again.
    SendCommand(CloudCommand::Login,
                RequestCallback(this,
                                [this, signIn](CloudResults& results, const std::optional<std::string>& body,
                                               const engine::Action<CloudStatusCode>& done) {
                                    LoginCallback(results, body, done, signIn);
                                }),
                std::move(callback));
}

void CloudAccountManager::LoginCallback(CloudResults& results, const std::optional<std::string>& body,
                                        const engine::Action<CloudStatusCode>& callback, const SignIn& signIn)
{
    CloudStatusCode status = StatusOf(results);
    // Later requests authenticate with the token, so an acceptance without one counts as a
    // failure.
    if (status == CloudStatusCode::Ok && results.Get(CloudWire::Token).empty()) {
        Log::Warning("[CloudSave] A sign-in was accepted without a token");
        status = CloudStatusCode::Error;
    }
    // Must be settled before the second try below: StartLogin answers AccountAlreadyLogged while
    // this is true.
    _isLogged = status == CloudStatusCode::Ok;
    // One fresh sign-in with the credentials, and only one: a server that refuses those too is answered.
    if (status == CloudStatusCode::InvalidAuthToken && !signIn.retried) {
        // With the token gone, the second try can only use credentials. If none were typed or
        // stored, StartLogin answers LocalCredentialsError and sends nothing.
        Config().SetAuthToken("");
        const bool typed = signIn.WithCredentials();
        StartLogin(typed ? signIn.email : Config().Email(), typed ? signIn.password : Config().Password(), callback,
                   true);
        return;
    }
    // Without an answer of the server nothing is known about the account, so what was stored stays for the next start.
    if (IsUnanswered(status)) {
        CallCallback(callback, status);
        return;
    }
    if (status != CloudStatusCode::Ok) {
        // The server refused, so the stored account is forgotten; false leaves the cached saves in
        // place.
        DeleteAuthData(false);
        CallCallback(callback, status);
        return;
    }
    // A sign-in with what was typed replaces whatever account was stored, licence version and all.
    if (signIn.WithCredentials())
        DeleteAuthData(false);
    // Has to follow the wipe above, which would clear the new email, password and token again.
    // That wipe also sets the licence version to 0, so the version in this reply then counts as
    // new.
    StoreSignIn(signIn, results);
    const std::optional<std::int64_t> eulaVersion = CloudWire::ReadDecimal(results, CloudWire::EulaVersion);
    if (eulaVersion)
        UpdateEulaFile(body, static_cast<int>(*eulaVersion));
    else
        Log::Warning("[CloudSave] A sign-in came without the licence's version");
    // The callback is passed on to the sync instead of being called here.
    SyncAllSaves(callback);
}

// An account made a moment ago keeps the licence version that was accepted on the way to it.
void CloudAccountManager::StoreSignIn(const SignIn& signIn, const CloudResults& results)
{
    // Runs before the token is stored, because SaveAuthData empties it. A sign-in by token leaves
    // the stored email and password as they are.
    if (signIn.WithCredentials())
        SaveAuthData(signIn.email, signIn.password);
    _isLogged = true;
    const std::string token = results.Get(CloudWire::Token);
    Config().SetAuthToken(token);
    // From here on requests carry the token in place of the email and password.
    AddAuthToBaseHeader("", token);
    SetAccountType(results);
}

void CloudAccountManager::Logout(engine::Action<CloudStatusCode> callback)
{
    // Without a session no request is sent, and the caller hears Ok at once.
    if (!_isLogged) {
        CallCallback(callback, CloudStatusCode::Ok);
        return;
    }
    SendCommand(CloudCommand::Logout, RequestCallback(this, &CloudAccountManager::LogoutCallback), std::move(callback));
}

void CloudAccountManager::DeleteAccount(engine::Action<CloudStatusCode> callback)
{
    if (!_cloudAvailable) {
        CallCallback(callback, CloudStatusCode::ServerIsBusy);
        return;
    }
    SendCommand(CloudCommand::DeleteAccount, RequestCallback(this, &CloudAccountManager::LogoutCallback),
                std::move(callback));
}

// Serves both Logout and DeleteAccount. Passing true drops the cached saves too, unlike the wipe
// after a refused sign-in.
void CloudAccountManager::LogoutCallback(CloudResults& results, const std::optional<std::string>&,
                                         const engine::Action<CloudStatusCode>& callback)
{
    DeleteAuthData(true);
    CallCallback(callback, StatusOf(results));
    _synced = false;
}

void CloudAccountManager::GetEula(engine::Action<CloudStatusCode> callback)
{
    SendCommand(CloudCommand::GetEula, RequestCallback(this, &CloudAccountManager::GetEulaCallback),
                std::move(callback));
}

void CloudAccountManager::GetEulaCallback(CloudResults& results, const std::optional<std::string>& body,
                                          const engine::Action<CloudStatusCode>& callback)
{
    CloudStatusCode status = StatusOf(results);
    if (status == CloudStatusCode::Ok) {
        if (const std::optional<std::int64_t> version = CloudWire::ReadDecimal(results, CloudWire::EulaVersion)) {
            // Makes UpdateEulaFile treat the reply as new. With version 3 stored and 3 received,
            // it would otherwise return early and the text asked for would not be written.
            Config().SetEulaVersion(0);
            UpdateEulaFile(body, static_cast<int>(*version));
        } else {
            Log::Warning("[CloudSave] The licence came without its version");
            status = CloudStatusCode::Error;
        }
    }
    CallCallback(callback, status);
}

void CloudAccountManager::AcceptEula(engine::Action<CloudStatusCode> callback)
{
    SendCommand(CloudCommand::AcceptEula, RequestCallback(this, &CloudAccountManager::AcceptEulaCallback),
                std::move(callback));
}

void CloudAccountManager::AcceptEulaCallback(CloudResults& results, const std::optional<std::string>&,
                                             const engine::Action<CloudStatusCode>& callback)
{
    CloudStatusCode status = StatusOf(results);
    if (status == CloudStatusCode::Ok) {
        // The accepted version is stored because UpdateEulaFile compares against it: once 4 is
        // accepted, a sign-in that brings 4 does not ask again. Without a version the need to
        // accept stays as it was.
        if (const std::optional<std::int64_t> version = CloudWire::ReadDecimal(results, CloudWire::EulaVersion)) {
            Config().SetEulaNeedAccept(0);
            Config().SetEulaVersion(static_cast<int>(*version));
            _baseHeaderData.Set(std::string(EulaVersionHeader), results.Get(CloudWire::EulaVersion));
        } else {
            Log::Warning("[CloudSave] The licence was accepted without its version");
            status = CloudStatusCode::Error;
        }
    }
    CallCallback(callback, status);
}

void CloudAccountManager::CreateAccount(const std::string& email, std::string password,
                                        engine::Action<CloudStatusCode> callback)
{
    if (!_cloudAvailable) {
        CallCallback(callback, CloudStatusCode::ServerIsBusy);
        return;
    }
    // Unlike Login, there is no token to fall back on, so both values are required.
    if (email.empty() || password.empty()) {
        CallCallback(callback, CloudStatusCode::WrongCredentials);
        return;
    }
    SignIn signIn{engine::Text::ToLower(email), std::move(password)};
    // Must come before SendCommand, for the new credentials travel only in this header.
    AddAuthToBaseHeader(signIn.email, signIn.password);
    SendCommand(CloudCommand::CreateAccount,
                RequestCallback(this,
                                [this, signIn](CloudResults& results, const std::optional<std::string>& body,
                                               const engine::Action<CloudStatusCode>& done) {
                                    CreateAccountCallback(results, body, done, signIn);
                                }),
                std::move(callback));
}

void CloudAccountManager::CreateAccountCallback(CloudResults& results, const std::optional<std::string>&,
                                                const engine::Action<CloudStatusCode>& callback, const SignIn& signIn)
{
    CloudStatusCode status = StatusOf(results);
    if (status == CloudStatusCode::Ok && results.Get(CloudWire::Token).empty()) {
        Log::Warning("[CloudSave] An account was made without a token");
        status = CloudStatusCode::Error;
    }
    // A new account is signed in straight away, but unlike LoginCallback this neither syncs the
    // saves nor looks at the licence.
    if (status == CloudStatusCode::Ok)
        StoreSignIn(signIn, results);
    else if (!IsUnanswered(status))
        DeleteAuthData(false);
    CallCallback(callback, status);
}

void CloudAccountManager::ResetAccount(const std::string& email, engine::Action<CloudStatusCode> callback)
{
    if (email.empty()) {
        CallCallback(callback, CloudStatusCode::WrongCredentials);
        return;
    }
    // The email goes as an extra header of this command and is not added to _baseHeaderData, so
    // the player need not be signed in.
    SendCommand(CloudCommand::ResetAccountPassword, RequestCallback(this, &CloudAccountManager::ResetAccountCallback),
                std::move(callback), HeaderData{{std::string(CloudWire::Email), engine::Text::ToLower(email)}});
}

void CloudAccountManager::ResetAccountCallback(CloudResults& results, const std::optional<std::string>&,
                                               const engine::Action<CloudStatusCode>& callback)
{
    CallCallback(callback, StatusOf(results));
}

void CloudAccountManager::ChangePassword(const std::string& email, const std::string& tempPassword,
                                         const std::string& newPassword, engine::Action<CloudStatusCode> callback)
{
    if (email.empty() || tempPassword.empty() || newPassword.empty()) {
        CallCallback(callback, CloudStatusCode::WrongCredentials);
        return;
    }
    DeleteAuthData(false);
    SendCommand(CloudCommand::ChangePassword, RequestCallback(this, &CloudAccountManager::ChangePasswordCallback),
                std::move(callback), HeaderData{{std::string(CloudWire::Email), engine::Text::ToLower(email)}});
}

void CloudAccountManager::ChangePasswordCallback(CloudResults& results, const std::optional<std::string>&,
                                                 const engine::Action<CloudStatusCode>& callback)
{
    CallCallback(callback, StatusOf(results));
}

bool CloudAccountManager::LoggedToCloud() const
{
    return !Config().AuthToken().empty();
}

// A stored token is enough here; _isLogged is not consulted.
bool CloudAccountManager::IsCloudAvailableAndConnected() const
{
    return _networkServicesAvailable && _cloudAvailable && LoggedToCloud();
}

// Gives an empty text both when there is no file and when it cannot be read; only the second case
// is logged.
std::string CloudAccountManager::GetEulaText() const
{
    const std::filesystem::path file = Config().EulaFile();
    if (!engine::Files::Exists(file))
        return {};
    if (std::optional<std::string> text = engine::Files::TryRead(file))
        return *std::move(text);
    Log::Warning("[CloudSave] The licence text {} cannot be read", file.string());
    return {};
}

bool CloudAccountManager::EulaNeedAccept() const
{
    return Config().EulaNeedAccept() != 0;
}

bool CloudAccountManager::ValidateEmail(std::string_view email)
{
    const std::string address = engine::Text::ToLower(email);
    // The last "@" divides the address, since a quoted local part may contain one: "a@b"@c splits
    // into "a@b" and c.
    const std::size_t at = address.rfind('@');
    if (at == std::string::npos)
        return false;
    const std::string_view local = std::string_view(address).substr(0, at);
    const std::string_view domain = std::string_view(address).substr(at + 1);
    // An empty part fails, as neither of its two forms accepts it. The domain needs no dot, so a@b
    // passes.
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

bool CloudAccountManager::ValidatePassword(std::string_view password) const
{
    // Compiled on the first call and kept for the rest of the run. regex_match requires the whole
    // password to fit the rule, not just a part of it.
    static const std::regex rule(std::string(Config().PasswordRule()));
    return std::regex_match(password.begin(), password.end(), rule);
}

std::string CloudAccountManager::GetNickname() const
{
    const std::string email = Config().Email();
    // Without an "@", find gives npos and substr returns the whole text, so an empty email gives
    // an empty name.
    return email.substr(0, email.find('@'));
}

std::string CloudAccountManager::GetLocalizationKey(CloudStatusCode code) const
{
    return Config().GetLocalizationKeyFromStatusCode(code);
}

// Clears the session flag, the config and the header together; otherwise requests would go on
// carrying the old credentials. The need to accept a licence is left untouched.
void CloudAccountManager::DeleteAuthData(bool deleteSaves)
{
    _isLogged = false;
    Config().SetEmail("");
    Config().SetPassword("");
    Config().SetAuthToken("");
    Config().SetEulaVersion(0);
    AddAuthToBaseHeader("", "");
    if (deleteSaves) {
        CleanCachedSaves();
    }
}

void CloudAccountManager::SaveAuthData(const std::string& email, const std::string& password)
{
    Config().SetEmail(email);
    Config().SetPassword(password);
    // An old token may belong to another account. StoreSignIn sets the new one right after this
    // call.
    Config().SetAuthToken("");
}

// Builds an HTTP Basic value: "a" and "b" are joined as "a:b" and encoded as "YTpi". Two empty
// arguments still leave the colon, which gives "Og==".
void CloudAccountManager::AddAuthToBaseHeader(std::string_view email, std::string_view password)
{
    const std::string credentials = AsciiOnly(email) + ":" + AsciiOnly(password);
    _baseHeaderData.Set(std::string(AuthorizationHeader), "Basic " + engine::ToBase64(credentials));
}

void CloudAccountManager::SetAccountType(const CloudResults& results)
{
    const std::string* type = results.Find(CloudWire::AccountType);
    // A reply without the account type clears the flag, so it cannot carry over from an earlier
    // account.
    _isDevAccount = type && *type == DevAccountType;
}

// An empty body is no text at all on the wire: it must not pass for a new licence that nobody could read.
void CloudAccountManager::UpdateEulaFile(const std::optional<std::string>& body, int eulaVersion)
{
    // An equal version means this licence is already known, so the player is not asked to accept
    // it again.
    if (!body || body->empty() || eulaVersion == Config().EulaVersion())
        return;
    Config().SetEulaNeedAccept(1);
    Config().SetEulaVersion(eulaVersion);
    _baseHeaderData.Set(std::string(EulaVersionHeader), std::to_string(eulaVersion));
    try {
        engine::Files::Replace(Config().EulaFile(), *body);
    } catch (const std::exception& error) {
        // The exception ends here, so a failed write does not keep LoginCallback from going on to
        // the sync.
        Log::Warning("[CloudSave] The licence text cannot be written: {}", error.what());
    }
}

} // namespace Zelk
