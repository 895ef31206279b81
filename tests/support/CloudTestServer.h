#pragma once

#include "support/TemporaryFolder.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zelk::test {

/// A save server of our own on the loopback, over TLS with a certificate made for the test run. It keeps accounts,
/// one licence text and the accounts' slots in memory, and answers all twelve commands; or it misbehaves in one way.
class CloudTestServer {
public:
    enum class Fault {
        None,
        /// Reads the request and never answers.
        Silence,
        /// Promises the whole body and closes halfway.
        CutBody,
        /// A download whose checksum is not that of its bytes.
        WrongChecksum,
        /// A download or a removal that names another slot than the one asked for.
        WrongSlot,
        /// Reads a download and never answers it; the other commands are answered.
        SilentDownload,
        /// Answers a download that the server is busy; the other commands are answered.
        BusyDownload,
        /// Answers 200 with none of the protocol's headers.
        MissingHeaders,
        /// A body that never ends.
        EndlessBody,
        /// Shows a certificate that no authority the client trusts has signed.
        UntrustedCertificate,
        /// Shows a trusted certificate that is made out to another host.
        OtherHostCertificate,
        /// Sends every request on to another path of its own.
        Redirect,
    };

    struct Request {
        std::string method;
        std::string path;
        /// In the order they came.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        /// The value of the first header of that name, whatever its case.
        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Save {
        std::string bytes;
        std::int64_t timestamp = 0;
    };

    explicit CloudTestServer(Fault fault = Fault::None);
    CloudTestServer(const CloudTestServer&) = delete;
    CloudTestServer& operator=(const CloudTestServer&) = delete;
    ~CloudTestServer();

    /// "https://127.0.0.1:port".
    std::string Address() const;
    /// The authority that signed the test certificates, as a PEM file; the client trusts it only in tests.
    static const std::filesystem::path& AuthorityFile();

    std::vector<Request> Requests() const;

    /// Answers the account's token, as if it had signed in.
    std::string AddAccount(const std::string& email, const std::string& password, const std::string& accountType = "");
    /// The token a sign-in of that account was given last, or "".
    std::string TokenOf(const std::string& email) const;
    void SetEula(std::string text, int version);
    void PutSave(const std::string& email, const std::string& slot, Save save);
    std::optional<Save> FindSave(const std::string& email, const std::string& slot) const;
    /// Lets the slot go, as if it had been removed from another device.
    void DropSave(const std::string& email, const std::string& slot);
    /// Every later answer carries this "status", whatever the command did.
    void ForceStatus(std::string status);

private:
    struct Answer {
        int httpStatus = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    struct Account {
        std::string password;
        std::string accountType;
        std::string token;
        std::map<std::string, Save> saves;
    };

    void Listen();
    void Serve(int socket);
    Answer Handle(const Request& request);
    Answer Command(const Request& request);
    Account* Authorised(const Request& request, Answer& answer);
    void Reply(void* tls, const Answer& answer) const;

    Fault _fault;
    int _listener = -1;
    int _port = 0;
    void* _context = nullptr;

    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::vector<int> _connections;
    std::vector<std::thread> _workers;
    std::thread _acceptor;

    std::vector<Request> _requests;
    std::map<std::string, Account> _accounts;
    std::string _eulaText = "Play fair.";
    int _eulaVersion = 1;
    std::optional<std::string> _forcedStatus;
    int _tokens = 0;
};

} // namespace Zelk::test
