// Making and comparing the stand-in server's tokens.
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

}  // namespace kibu
