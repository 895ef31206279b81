#pragma once

#include "engine/core/OrderedMap.h"
#include "frontend/cloud/CloudStatusCode.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zelk {

/// The result headers of an answer, by lower-case name, in the order they came.
using CloudResults = engine::OrderedMap<std::string, std::string>;

namespace CloudWire {

// Parameter and result names.
inline constexpr std::string_view Status = "status";
inline constexpr std::string_view Token = "token";
inline constexpr std::string_view AccountType = "account-type";
inline constexpr std::string_view EulaVersion = "eula-version";
inline constexpr std::string_view Email = "email";
inline constexpr std::string_view Slot = "slot";
inline constexpr std::string_view SaveTimestamp = "save-timestamp";
inline constexpr std::string_view SaveFileChecksum = "save-file-checksum";

/// The header that comes before the base parameters in an upload, and its value: the body is the raw file all the
/// same.
inline constexpr std::string_view ContentType = "Content-Type";
inline constexpr std::string_view UploadContentType = "multipart/form-data";

/// The MD5 digest of the whole file, in 32 lower-case hexadecimal digits.
std::string Checksum(std::string_view file);

/// Whole seconds since 1970-01-01 00:00:00 UTC, fractions dropped.
std::int64_t Timestamp(std::chrono::system_clock::time_point time);
std::string TimestampText(std::chrono::system_clock::time_point time);

/// A result that must be a signed decimal number: nothing when it is missing or is anything else.
std::optional<std::int64_t> ReadDecimal(const CloudResults& results, std::string_view name);

/// What a download of a slot brought, once checked.
struct SaveDownload {
    CloudStatusCode status = CloudStatusCode::Error;
    std::int64_t timestamp = 0;
};

/// The status of a download's answer, but `Error` (logged) for an answer of `Ok` that contradicts itself: another
/// slot than the one asked for, no timestamp, no bytes (a slot file is never empty), or bytes that do not match
/// their checksum. Only an `Ok` from here may replace a local file.
SaveDownload CheckSaveDownload(const CloudResults& results, const std::optional<std::string>& body,
                               std::string_view slotName);

} // namespace CloudWire

} // namespace Zelk
