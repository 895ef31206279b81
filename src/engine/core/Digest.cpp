/*
 * Wraps OpenSSL's MD5 and Base64 block functions for use with strings. Base64 turns each group of
 * three bytes into four letters, so both directions size their buffer by whole groups and then cut
 * it to the real length.
 */
#include "engine/core/Digest.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t BytesInGroup = 3;
constexpr std::size_t LettersInGroup = 4;
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string Md5(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("This system's OpenSSL has no MD5");
    // The format applies to each byte, so 10 gives "0a" and 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes)
{
    // The extra byte holds the zero that `EVP_EncodeBlock` writes after the text. Five bytes
    // reserve 9 and keep 8.
    std::string text((bytes.size() / BytesInGroup + 1) * LettersInGroup + 1, '\0');
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string letters(text);
    std::erase_if(letters, Text::IsWhiteSpace);
    const std::size_t end = std::min(letters.find_first_not_of(Alphabet), letters.size());
    const std::string padding = letters.substr(end);
    // What follows the last Base64 letter must be nothing, "=" or "==", so a foreign character or
    // a "=" in the middle is refused.
    if (letters.size() % LettersInGroup != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(letters.size() / LettersInGroup * BytesInGroup, '\0');
    if (EVP_DecodeBlock(Output(bytes), Input(letters), static_cast<int>(letters.size())) < 0)
        return std::nullopt;
    // OpenSSL decodes padding as zero bytes: "QUI=" gives three bytes, of which the two of "AB"
    // stay.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace engine
