// Making and comparing the stand-ins' tokens and password hashes.
#pragma once

#include <string>
#include <string_view>

namespace kibu {

/// 32 random Latin letters.
std::string RandomToken();
/// A token that only the holder of `key` can make for `subject`.
std::string DerivedToken(std::string_view key, std::string_view subject);
/// Compares in a time that does not tell where the two differ.
bool SameToken(std::string_view a, std::string_view b);

/// A salted, slow hash; empty when there is not enough memory to make one.
std::string HashPassword(std::string_view password);
bool MatchesHash(std::string_view password, const std::string& hash);

}  // namespace kibu
