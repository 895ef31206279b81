/*
 * Turns the text headers of a save server's answer into checked values, and computes the checksum
 * and timestamp in the forms the headers use. CheckSaveDownload ties these together: it converts
 * the status, reads the timestamp through ReadDecimal and compares the digest of the body with the
 * announced one.
 */
#include "frontend/cloud/CloudWire.h"

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "frontend/cloud/CloudAccountManager.h"

#include <charconv>

namespace Zelk::CloudWire {

std::string Checksum(std::string_view file)
{
    return engine::Md5(file);
}

std::int64_t Timestamp(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string TimestampText(std::chrono::system_clock::time_point time)
{
    return std::to_string(Timestamp(time));
}

std::optional<std::int64_t> ReadDecimal(const CloudResults& results, std::string_view name)
{
    const std::string* text = results.Find(name);
    if (!text || text->empty())
        return std::nullopt;
    const char* first = text->data();
    const char* last = first + text->size();
    std::int64_t value = 0;
    // from_chars takes no leading blank or plus sign, and the check of the end refuses a tail:
    // "-12" gives -12, while "12a", " 12" and a number beyond 64 bits give nothing.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

SaveDownload CheckSaveDownload(const CloudResults& results, const std::optional<std::string>& body,
                               std::string_view slotName)
{
    SaveDownload download;
    download.status = CloudAccountManager::ConvertResponseStatusCode(results.Get(Status));
    // A refusal keeps its own status and a timestamp of 0; slot, body and checksum are looked at
    // only after an Ok.
    if (download.status != CloudStatusCode::Ok)
        return download;
    const std::optional<std::int64_t> timestamp = ReadDecimal(results, SaveTimestamp);
    const char* fault = nullptr;
    // The first fault found is the one logged. The body test must stay ahead of the checksum test,
    // which dereferences the body.
    if (results.Get(Slot) != slotName)
        fault = "names another slot";
    else if (!timestamp)
        fault = "has no timestamp";
    else if (!body || body->empty())
        fault = "has no body";
    else if (results.Get(SaveFileChecksum) != Checksum(*body))
        fault = "does not match its checksum";
    if (fault) {
        engine::Log::Warning("[CloudSave] The download of {} {}", slotName, fault);
        download.status = CloudStatusCode::Error;
        return download;
    }
    download.timestamp = *timestamp; // NOLINT(bugprone-unchecked-optional-access): one without is a fault above
    return download;
}

} // namespace Zelk::CloudWire
