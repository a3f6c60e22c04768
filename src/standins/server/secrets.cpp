#include "standins/server/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace kibu {
namespace {

constexpr std::size_t kTokenLength = 32;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

void StartSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be started");
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string RandomToken() {
    StartSodium();
    std::string token(kTokenLength, ' ');
    for (char& letter : token) {
        letter = kLetters[randombytes_uniform(kLetters.size())];
    }
    return token;
}

std::string DerivedToken(std::string_view key, std::string_view subject) {
    StartSodium();
    std::array<unsigned char, kTokenLength / 2> hash{};
    crypto_generichash(hash.data(), hash.size(), Bytes(subject), subject.size(), Bytes(key), key.size());
    std::array<char, kTokenLength + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

bool SameToken(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int status =
        crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return status == 0 ? hash.data() : "";
}

bool MatchesHash(std::string_view password, const std::string& hash) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace kibu
