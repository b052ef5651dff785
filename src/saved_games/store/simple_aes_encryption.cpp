/*
 * Encrypts single values into Base64 text and turns them back, using OpenSSL's EVP functions.
 * Encrypt runs transform and then toBase64; Decrypt runs fromBase64 and then the same transform in
 * the other direction. The object keeps only the key and the initialisation vector, and each value
 * gets its own cipher context, so no state passes from one value to the next.
 */
#include "saved_games/store/simple_aes_encryption.h"

#include "saved_games/store/store_error.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace vendaro {
namespace {

constexpr std::size_t blockSize = 16;

unsigned char* bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

std::string toBase64(std::string_view data)
{
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytes(text), bytes(data), length(data));
    return text;
}

std::string fromBase64(std::string_view text)
{
    // 24 characters make room for 18 bytes; if they end in "==", the resize below leaves 16.
    std::string data((text.size() + 3) / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(bytes(data), bytes(text), length(text));

    // OpenSSL counts each "=" as a byte, and lets blanks and a misplaced "=" pass.
    const int padding = int(text.ends_with('=')) + int(text.ends_with("=="));
    // A failed decode gives -1, which ends as an empty string here; its encoding differs from the
    // text, so the check below throws.
    data.resize(static_cast<std::size_t>(std::max(0, decoded - padding)));
    if (toBase64(data) != text)
        throw StoreError("a stored value is not Base64");
    return data;
}

} // namespace

SimpleAESEncryption::SimpleAESEncryption(std::string_view password, std::string_view iv)
    : key_(ConvertToKeyBytes(password)), iv_(iv)
{
    // OpenSSL takes the vector as a bare pointer and could not notice a shorter one.
    if (iv.size() != blockSize)
        throw StoreError("the initialisation vector is not 16 bytes long");
}

AESEncryptedText SimpleAESEncryption::Encrypt(std::string_view plainText) const
{
    return {.IV = toBase64(iv_),
            .EncryptedText = toBase64(transform(plainText, Direction::Encrypt))};
}

std::string SimpleAESEncryption::Decrypt(std::string_view encryptedText) const
{
    return transform(fromBase64(encryptedText), Direction::Decrypt);
}

SimpleAESEncryption::Key SimpleAESEncryption::ConvertToKeyBytes(std::string_view password)
{
    Key key{};
    std::ranges::copy(password.substr(0, key.size()), key.begin());
    return key;
}

std::string SimpleAESEncryption::transform(std::string_view input, Direction direction) const
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes grow to 16, and 16 grow to 32, so one spare block is
    // enough.
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;

    // Each step runs only if the one before it worked. The last writes behind the body and, when
    // decrypting, checks the padding.
    const bool worked =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key_.data(), bytes(iv_),
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), bytes(output), &body, bytes(input), length(input)) &&
        EVP_CipherFinal_ex(cipher.get(), bytes(output) + body, &tail);
    if (!worked) {
        ERR_clear_error(); // the queue is shared with this thread's TLS connections
        throw StoreError("a value does not fit the key");
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace vendaro
