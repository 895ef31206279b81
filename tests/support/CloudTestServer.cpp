/*
 * Plays the cloud service over real TLS on the loopback, with accounts and saves held in memory
 * and a chosen fault to spoil the certificate, the transfer or the answer. One thread accepts
 * connections and gives each a worker, which reads a single request, records it, works out the
 * answer and closes. Accounts, recorded requests and the stop flag are shared between the workers
 * and the test's thread, so they are touched under one mutex. Commands report their outcome in a
 * "status" header, apart from the HTTP status.
 */
#include "support/CloudTestServer.h"

#include "engine/core/Digest.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace Zelk::test {

namespace {

// The longest the acceptor sleeps before it looks at the stop flag again, and so roughly what
// stopping an idle server costs.
constexpr int PollMilliseconds = 20;
// Applies to each single read or write, so a client that connects and then says nothing cannot
// hold its worker for good.
constexpr int SocketTimeoutSeconds = 10;
constexpr std::size_t EndlessChunk = std::size_t{64} * 1024;
// Used in both directions: a certificate is valid from a day ago until a day ahead, which
// tolerates a clock that is a little off.
constexpr long CertificateLifeSeconds = 24L * 60 * 60;
constexpr std::array<std::string_view, 3> SlotNames{"cloud_slot_0", "cloud_slot_1", "cloud_slot_2"};

void Check(bool condition, const char* step)
{
    if (!condition)
        throw std::runtime_error(std::string("The test server could not ") + step);
}

EVP_PKEY* NewKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "make a key");
    return key;
}

// The context tells OpenSSL which certificates a value refers to: "hash" is worked out from the
// subject's public key, so the key must be set before this is called. The certificate takes a copy
// of the extension, which is why it is freed here.
void AddExtension(X509* certificate, X509* issuer, int id, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Check(extension != nullptr, "write a certificate extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// Self-signed when no issuer is given.
X509* NewCertificate(EVP_PKEY* key, const char* name, X509* issuer, EVP_PKEY* issuerKey, const char* altNames)
{
    // Each certificate of the run gets a number of its own, as an issuer's serials must not
    // repeat.
    static long serial = 1;
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3, the one that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -CertificateLifeSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), CertificateLifeSeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509* signer = issuer ? issuer : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    // The alternative names decide the kind: with them the result is a server's certificate that
    // may not sign others, without them an authority that may. Having no issuer does not make it
    // an authority.
    if (altNames) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(certificate, signer, NID_subject_alt_name, altNames);
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers everything set above; a later change would
    // make it invalid.
    Check(X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "sign a certificate");
    return certificate;
}

/// Made once a run: an authority, the server's certificate under it, one under it for another host, and one that
/// signed itself.
struct Certificates {
    // The three server certificates share one key, so the server can load the same private key
    // whichever of them it shows.
    Certificates()
    {
        authorityKey = NewKey();
        authority = NewCertificate(authorityKey, "Zelk test authority", nullptr, nullptr, nullptr);
        serverKey = NewKey();
        server = NewCertificate(serverKey, "127.0.0.1", authority, authorityKey, "IP:127.0.0.1,DNS:localhost");
        // Signed by the authority the client trusts, so the host name is the only thing wrong with
        // it.
        otherHost = NewCertificate(serverKey, "elsewhere.invalid", authority, authorityKey, "DNS:elsewhere.invalid");
        // Names the right host but has no trusted issuer, so a client that refuses it does so for
        // the signature alone.
        selfSigned = NewCertificate(serverKey, "127.0.0.1", nullptr, nullptr, "IP:127.0.0.1,DNS:localhost");

        authorityFile = folder.Path() / "authority.pem";
        FILE* file = std::fopen(authorityFile.c_str(), "w");
        Check(file != nullptr, "write its authority");
        PEM_write_X509(file, authority);
        std::fclose(file);
    }

    // Holds the authority's file and lasts as long as this object, which is kept until the program
    // ends.
    engine::test::TemporaryFolder folder;
    std::filesystem::path authorityFile;
    EVP_PKEY* authorityKey = nullptr;
    X509* authority = nullptr;
    EVP_PKEY* serverKey = nullptr;
    X509* server = nullptr;
    X509* otherHost = nullptr;
    X509* selfSigned = nullptr;
};

// Built on the first call and shared by all servers of the run. The language makes the first call
// exclusive, and if making them throws, the next call tries again.
Certificates& TheCertificates()
{
    static Certificates certificates;
    return certificates;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view Trim(std::string_view text)
{
    // Text of nothing but blanks has no first character to keep and gives an empty view. For " 12
    // " the first is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters remain.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Sends all bytes or reports false, which means that the client hung up, the write timed out or
// TLS failed.
bool WriteAll(SSL* tls, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int written = SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// One request, read whole; nothing when the client went away first.
std::optional<CloudTestServer::Request> ReadRequest(SSL* tls)
{
    std::string received;
    std::array<char, 4096> buffer{};
    std::size_t headerEnd = std::string::npos;
    // A read may end anywhere, so the whole text is searched again after each one until the blank
    // line that ends the headers is in. Anything read past it is the start of the body.
    while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
        const int count = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
        if (count <= 0)
            return std::nullopt;
        received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    CloudTestServer::Request request;
    std::string_view head(received.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    // In "GET /a HTTP/1.1" the first space is at 3 and the next at 6, so the path starts at 4 and
    // has 6 - 3 - 1 = 2 characters.
    request.path = requestLine.substr(space + 1, requestLine.find(' ', space + 1) - space - 1);
    head = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    std::size_t length = 0;
    while (!head.empty()) {
        // The last header has no line break left, as the head was cut before it; the search then
        // finds nothing and the rest is taken as one line.
        const auto end = head.find("\r\n");
        const std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 2);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        // Names are compared in lower case because HTTP header names ignore case. A length that is
        // missing or no number leaves 0, and the body is then whatever arrived with the headers.
        if (Lower(request.headers.back().first) == "content-length")
            std::from_chars(request.headers.back().second.data(),
                            request.headers.back().second.data() + request.headers.back().second.size(), length);
    }
    // Skips the four characters of the blank line itself.
    request.body = received.substr(headerEnd + 4);
    while (request.body.size() < length) {
        const int count = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
        // The client promised more than it sent, so the request is dropped and never recorded.
        if (count <= 0)
            return std::nullopt;
        request.body.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return request;
}

/// The e-mail and password of a "Basic" authorization, or nothing.
std::optional<std::pair<std::string, std::string>> ReadAuthorization(const CloudTestServer::Request& request)
{
    const std::optional<std::string> header = request.Header("Authorization");
    if (!header || !header->starts_with("Basic "))
        return std::nullopt;
    // Six is the length of "Basic " with its space.
    const std::optional<std::string> text = engine::FromBase64(std::string_view(*header).substr(6));
    if (!text)
        return std::nullopt;
    // Splits at the first colon, so a password may contain more: "me:x:y" gives "me" and "x:y". A
    // token travels the same way with nothing before the colon.
    const auto colon = text->find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    return std::pair(text->substr(0, colon), text->substr(colon + 1));
}

bool IsSlotName(std::string_view slot)
{
    return std::ranges::find(SlotNames, slot) != SlotNames.end();
}

} // namespace

// Ignores case and returns the first match in the order of arrival, or nothing, which differs from
// a header that is present but empty.
std::optional<std::string> CloudTestServer::Request::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name))
            return value;
    return std::nullopt;
}

CloudTestServer::CloudTestServer(Fault fault) : _fault(fault)
{
    // A client that hangs up on an endless body must cost a failed write, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    Certificates& certificates = TheCertificates();
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    Check(context != nullptr, "make its TLS context");
    // Only the two certificate faults change what is shown here; all other faults act after the
    // handshake.
    X509* shown = fault == Fault::UntrustedCertificate   ? certificates.selfSigned
                  : fault == Fault::OtherHostCertificate ? certificates.otherHost
                                                         : certificates.server;
    Check(SSL_CTX_use_certificate(context, shown) == 1 && SSL_CTX_use_PrivateKey(context, certificates.serverKey) == 1,
          "take its certificate");
    _context = context;

    _listener = socket(AF_INET, SOCK_STREAM, 0);
    Check(_listener >= 0, "open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so servers can run side by side; getsockname below
    // reads back which it was.
    address.sin_port = 0;
    Check(bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind to the loopback");
    Check(listen(_listener, SOMAXCONN) == 0, "listen");
    socklen_t size = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    // Started last, since the thread uses the context and the listening socket at once. Clients
    // that connect before it runs wait in the socket's queue.
    _acceptor = std::thread([this] { Listen(); });
}

// The order matters. The flag is set and the connections are shut down under the lock, which ends
// reads and writes that are blocked; the notification wakes workers that keep silent on purpose.
// The acceptor is joined before the workers because it adds to their list, and the socket and TLS
// context go only when no thread uses them any more.
CloudTestServer::~CloudTestServer()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        for (const int connection : _connections)
            shutdown(connection, SHUT_RDWR);
    }
    _stopped.notify_all();
    _acceptor.join();
    for (std::thread& worker : _workers)
        worker.join();
    close(_listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(_context));
}

std::string CloudTestServer::Address() const
{
    return "https://127.0.0.1:" + std::to_string(_port);
}

const std::filesystem::path& CloudTestServer::AuthorityFile()
{
    return TheCertificates().authorityFile;
}

// Returns a copy, because workers may add requests while the caller looks through the list.
std::vector<CloudTestServer::Request> CloudTestServer::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

// Replaces an account of the same e-mail together with its saves, and returns the token a client
// would have got by logging in.
std::string CloudTestServer::AddAccount(const std::string& email, const std::string& password,
                                        const std::string& accountType)
{
    std::lock_guard lock(_mutex);
    std::string token = "token-" + std::to_string(++_tokens);
    _accounts[email] = Account{password, accountType, token, {}};
    return token;
}

// Empty for an unknown e-mail and also for an account that has logged out.
std::string CloudTestServer::TokenOf(const std::string& email) const
{
    std::lock_guard lock(_mutex);
    const auto account = _accounts.find(email);
    return account == _accounts.end() ? "" : account->second.token;
}

void CloudTestServer::SetEula(std::string text, int version)
{
    std::lock_guard lock(_mutex);
    _eulaText = std::move(text);
    _eulaVersion = version;
}

// Stores the save without the checks that an upload goes through, so a test can plant any slot or
// content. An unknown e-mail gets an account by being looked up.
void CloudTestServer::PutSave(const std::string& email, const std::string& slot, Save save)
{
    std::lock_guard lock(_mutex);
    _accounts[email].saves[slot] = std::move(save);
}

void CloudTestServer::DropSave(const std::string& email, const std::string& slot)
{
    std::lock_guard lock(_mutex);
    _accounts[email].saves.erase(slot);
}

std::optional<CloudTestServer::Save> CloudTestServer::FindSave(const std::string& email, const std::string& slot) const
{
    std::lock_guard lock(_mutex);
    const auto account = _accounts.find(email);
    if (account == _accounts.end())
        return std::nullopt;
    const auto save = account->second.saves.find(slot);
    if (save == account->second.saves.end())
        return std::nullopt;
    return save->second;
}

// Applies to every later answer that has a status, not just the next one.
void CloudTestServer::ForceStatus(std::string status)
{
    std::lock_guard lock(_mutex);
    _forcedStatus = std::move(status);
}

void CloudTestServer::Listen()
{
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                return;
        }
        pollfd waiting{_listener, POLLIN, 0};
        // Waits with a time limit instead of blocking in accept, so that the stop flag is seen. A
        // timeout and an error both lead back to the check.
        if (poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        const timeval limit{SocketTimeoutSeconds, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // Held while the connection and its worker are listed, as the destructor goes through the
        // connections from another thread.
        std::lock_guard lock(_mutex);
        _connections.push_back(connection);
        _workers.emplace_back([this, connection] { Serve(connection); });
    }
}

void CloudTestServer::Serve(int socket)
{
    SSL* tls = SSL_new(static_cast<SSL_CTX*>(_context));
    SSL_set_fd(tls, socket);
    if (SSL_accept(tls) == 1) {
        if (const std::optional<Request> request = ReadRequest(tls)) {
            Answer answer;
            {
                // Recording and handling happen in one locked step, so commands of parallel
                // clients take effect one after another, in the order in which they are recorded.
                std::lock_guard lock(_mutex);
                _requests.push_back(*request);
                answer = Handle(*request);
            }
            const bool download = request->path.ends_with("/get_save_data");
            // The request has been recorded and its command carried out, and only the answer is
            // withheld. The wait gives up the lock, so other workers go on until the destructor
            // sets the flag.
            if (_fault == Fault::Silence || (_fault == Fault::SilentDownload && download)) {
                std::unique_lock lock(_mutex);
                _stopped.wait(lock, [this] { return _stopping; });
            } else {
                // Called without the lock: Reply may take it itself, and a slow client would
                // otherwise stop the whole server.
                Reply(tls, answer);
            }
        }
        SSL_shutdown(tls);
    }
    SSL_free(tls);
    close(socket);
}

void CloudTestServer::Reply(void* connection, const Answer& answer) const
{
    SSL* tls = static_cast<SSL*>(connection);
    std::string head = "HTTP/1.1 " + std::to_string(answer.httpStatus) + " Answer\r\nConnection: close\r\n";
    for (const auto& [name, value] : answer.headers)
        head.append(name).append(": ").append(value).append("\r\n");
    // Sends no length, so the client cannot know that the body has no end. Chunks follow until the
    // client hangs up, a write times out or the server stops.
    if (_fault == Fault::EndlessBody) {
        WriteAll(tls, head + "\r\n");
        const std::string chunk(EndlessChunk, 'z');
        while (WriteAll(tls, chunk)) {
            std::lock_guard lock(_mutex);
            if (_stopping)
                return;
        }
        return;
    }
    head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n";
    // Announces the full length but sends half: a body of 10 bytes arrives as 5 and the connection
    // closes. An empty body has nothing to cut and arrives complete.
    if (_fault == Fault::CutBody) {
        WriteAll(tls, head + answer.body.substr(0, answer.body.size() / 2));
        return;
    }
    WriteAll(tls, head + answer.body);
}

CloudTestServer::Answer CloudTestServer::Handle(const Request& request)
{
    // Answers 200 without any status header and without running the command, so the account data
    // stays as it was.
    if (_fault == Fault::MissingHeaders)
        return Answer{200, {}, "nothing to see"};
    // The target itself is let through, or the client would be sent round in circles. It lies
    // outside the API's prefix and ends in a 404, and the recorded requests tell whether the
    // client followed.
    if (_fault == Fault::Redirect && request.path != "/elsewhere")
        return Answer{302, {{"Location", Address() + "/elsewhere"}}, ""};
    Answer answer = Command(request);
    const bool busy = _fault == Fault::BusyDownload && request.path.ends_with("/get_save_data");
    // Rewrites the status after the command has run, so its effects remain: an upload is stored
    // even if the client is told otherwise. Answers without a status, such as a 404, stay as they
    // are, and the busy fault wins over a forced status.
    if (_forcedStatus || busy) {
        for (auto& [name, value] : answer.headers)
            if (name == "status")
                value = busy ? "2" : *_forcedStatus;
    }
    return answer;
}

// Accepts only the token form, with an empty e-mail and the token as password. On failure it puts
// the status into the answer itself, so callers return that answer as it stands.
CloudTestServer::Account* CloudTestServer::Authorised(const Request& request, Answer& answer)
{
    const auto authorization = ReadAuthorization(request);
    // An empty token is refused before the search, because logging out leaves an account with an
    // empty token that it would match.
    if (authorization && authorization->first.empty() && !authorization->second.empty())
        for (auto& [email, account] : _accounts)
            if (account.token == authorization->second)
                return &account;
    answer.headers.emplace_back("status", "5");
    return nullptr;
}

// NOLINTNEXTLINE(readability-function-size): one branch a command of the service, as its description lists them
CloudTestServer::Answer CloudTestServer::Command(const Request& request)
{
    Answer answer;
    const std::string prefix = "/api/v1/";
    if (!request.path.starts_with(prefix)) {
        answer.httpStatus = 404;
        return answer;
    }
    const std::string command = request.path.substr(prefix.size());
    auto status = [&answer](int code) { answer.headers.emplace_back("status", std::to_string(code)); };
    // The new token replaces the old one, so a second login ends the first session.
    auto newToken = [this](Account& account) {
        account.token = "token-" + std::to_string(++_tokens);
        return account.token;
    };
    const std::string slot = request.Header("slot").value_or("");

    if (command == "login" || command == "create_account") {
        const auto authorization = ReadAuthorization(request);
        if (!authorization) {
            status(4);
            return answer;
        }
        const auto& [email, password] = *authorization;
        Account* account = nullptr;
        if (command == "create_account") {
            // Two reasons share this branch: a missing e-mail or password gives 9, and otherwise
            // the e-mail is taken and gives 6. No account is made in either case.
            if (email.empty() || password.empty() || _accounts.contains(email)) {
                status(email.empty() || password.empty() ? 9 : 6);
                return answer;
            }
            account = &_accounts[email];
            account->password = password;
        } else if (email.empty()) {
            // A login without an e-mail renews a session by its token; the token used for it is
            // then replaced as well.
            account = Authorised(request, answer);
            if (!account)
                return answer;
        } else {
            const auto found = _accounts.find(email);
            if (found == _accounts.end() || found->second.password != password) {
                // An unknown e-mail gives 8 and a wrong password 4, so a client can tell them
                // apart.
                status(found == _accounts.end() ? 8 : 4);
                return answer;
            }
            account = &found->second;
        }
        status(0);
        answer.headers.emplace_back("token", newToken(*account));
        if (!account->accountType.empty())
            answer.headers.emplace_back("account-type", account->accountType);
        // Only a login brings the licence along; a client that has just made an account has to ask
        // for it separately.
        if (command == "login") {
            answer.headers.emplace_back("eula-version", std::to_string(_eulaVersion));
            answer.body = _eulaText;
        }
        return answer;
    }
    // The licence is read and accepted on the way to an account, before there is one.
    if (command == "get_eula" || command == "accept_eula") {
        status(0);
        answer.headers.emplace_back("eula-version", std::to_string(_eulaVersion));
        if (command == "get_eula")
            answer.body = _eulaText;
        return answer;
    }
    if (command == "reset_account_password" || command == "change_password") {
        // Needs no authorization and changes nothing: the answer just tells whether the e-mail in
        // the header has an account.
        status(_accounts.contains(request.Header("email").value_or("")) ? 0 : 8);
        return answer;
    }
    // Added before the authorization is checked, so a refused download names its slot too. With
    // the wrong-slot fault a request for the first slot is answered as the second, while other
    // slots stay correct.
    if (command == "get_save_data")
        answer.headers.emplace_back("slot", _fault == Fault::WrongSlot && slot == SlotNames[0] ? SlotNames[1] : slot);

    Account* account = Authorised(request, answer);
    if (!account)
        return answer;
    // Starts the headers afresh for an authorised client; the slot is put back below for
    // downloads, so it appears once and not twice.
    answer.headers.clear();
    if (command == "get_save_data")
        answer.headers.emplace_back("slot", _fault == Fault::WrongSlot && slot == SlotNames[0] ? SlotNames[1] : slot);

    if (command == "logout") {
        // The account and its saves stay; only the token stops working.
        account->token.clear();
        status(0);
    } else if (command == "delete_account") {
        // Finds the entry by the address of its value, as only the account is known here and not
        // its e-mail. The pointer is invalid once this returns.
        std::erase_if(_accounts, [account](const auto& entry) { return &entry.second == account; });
        status(0);
    } else if (command == "set_save_data") {
        const std::string checksum = request.Header("save-file-checksum").value_or("");
        std::int64_t timestamp = 0;
        const std::string stamp = request.Header("save-timestamp").value_or("");
        const auto parsed = std::from_chars(stamp.data(), stamp.data() + stamp.size(), timestamp);
        // All parts must hold: a known slot, a checksum that fits the body, and a timestamp that
        // is a number to its last character. "12x" parses as 12 but stops before the end and is
        // refused.
        const bool sound = IsSlotName(slot) && checksum == engine::Md5(request.body) && !stamp.empty() &&
                           parsed.ec == std::errc() && parsed.ptr == stamp.data() + stamp.size();
        // A refused upload leaves the slot's earlier save untouched.
        if (sound)
            account->saves[slot] = Save{request.body, timestamp};
        status(sound ? 0 : 14);
        answer.headers.emplace_back("slot", slot);
    } else if (command == "get_save_data") {
        const auto save = account->saves.find(slot);
        if (save == account->saves.end()) {
            status(13);
        } else {
            status(0);
            const std::string checksum =
                engine::Md5(_fault == Fault::WrongChecksum ? save->second.bytes + "?" : save->second.bytes);
            answer.headers.emplace_back("save-file-checksum", checksum);
            answer.headers.emplace_back("save-timestamp", std::to_string(save->second.timestamp));
            answer.body = save->second.bytes;
        }
    } else if (command == "get_saves_timestamp") {
        status(0);
        // Each header is named after its slot. A slot without a save is simply absent, and an
        // account with none gets the status alone.
        for (const auto& [name, save] : account->saves)
            answer.headers.emplace_back(name, std::to_string(save.timestamp));
    } else if (command == "delete_save_data") {
        // Erase returns how many entries it removed, so deleting a slot that holds nothing gives
        // 15.
        status(account->saves.erase(slot) > 0 ? 0 : 15);
        answer.headers.emplace_back("slot", _fault == Fault::WrongSlot && slot == SlotNames[0] ? SlotNames[1] : slot);
    } else {
        // Reached only with a valid token; without one, an unknown command has already been
        // answered with the authorization status.
        answer.httpStatus = 404;
        answer.headers.clear();
    }
    return answer;
}

} // namespace Zelk::test
