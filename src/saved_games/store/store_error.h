#pragma once

#include <stdexcept>

namespace vendaro {

/// Why a game could not be written or read. The text holds no stored value and no key.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is no database, or no longer a whole one.
struct DamagedFileError : StoreError {
    using StoreError::StoreError;
};

} // namespace vendaro
