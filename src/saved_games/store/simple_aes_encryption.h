#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vendaro {

/// Both texts are Base64.
struct AESEncryptedText {
    std::string IV;
    std::string EncryptedText;
};

/// AES-256 in CBC mode with PKCS7 padding, under one key and one initialisation vector. The same
/// text always gives the same result, which is what lets the store find rows by an encrypted
/// column.
class SimpleAESEncryption {
public:
    using Key = std::array<unsigned char, 32>;

    /// Throws StoreError unless `iv` is 16 bytes long.
    SimpleAESEncryption(std::string_view password, std::string_view iv);

    AESEncryptedText Encrypt(std::string_view plainText) const;

    /// Throws StoreError for a text that is not Base64, or was not encrypted under this key.
    std::string Decrypt(std::string_view encryptedText) const;

    /// The bytes of the password, cut or filled up with zeros to the length of a key.
    static Key ConvertToKeyBytes(std::string_view password);

private:
    enum class Direction { Decrypt, Encrypt };

    std::string transform(std::string_view input, Direction direction) const;

    Key key_;
    std::string iv_;
};

} // namespace vendaro
