#include "setting.h"

#include "console.h"

#include <crypt.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

std::string setting_path()
{
    const char* file = std::getenv("CANINOS_PASSWORD_FILE");
    if (file && *file)
        return file;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/caninos/password";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.config/caninos/password";
    return "";
}

namespace {

const char hash_alphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// from..to are characters of the alphabet, and the last is one of its first `last`
// (the last character of an encoding holds only the bits that are left).
bool encoded(const char* from, const char* to, int last)
{
    for (const char* p = from; p < to; ++p) {
        const char* at = std::strchr(hash_alphabet, *p);
        if (!at || (p == to - 1 && at - hash_alphabet >= last))
            return false;
    }
    return true;
}

// The parameters of one of yescrypt's cost levels, as crypt_gensalt writes them.
// The salt bytes do not change the parameters, so any will do.
bool known_cost(const char* params, std::size_t length)
{
    const char salt_bytes[16] = {};
    for (unsigned long cost = 1; cost <= 11; ++cost) {
        char setting[CRYPT_GENSALT_OUTPUT_SIZE] = "";
        if (!crypt_gensalt_rn("$y$", cost, salt_bytes, sizeof salt_bytes, setting, sizeof setting))
            continue;
        const char* end = std::strchr(setting + 3, '$');
        if (end && static_cast<std::size_t>(end - (setting + 3)) == length &&
            std::strncmp(setting + 3, params, length) == 0)
            return true;
    }
    return false;
}

} // namespace

// Checked by its form, without hashing, so that the desk's banner does not wait for a
// hash of the setting's cost: "$y$", the parameters of a cost level, a salt of 16
// bytes (22 characters, the last holding 2 bits) and a hash of 32 (43 characters, the
// last holding 4). crypt_checksalt says whether this system hashes with the method at
// all; it does not look at yescrypt's parameters or lengths.
bool valid_setting(const char* line, std::size_t length)
{
    if (std::memchr(line, '\0', length))
        return false;
    std::string stored(line, length);
    if (crypt_checksalt(stored.c_str()) != CRYPT_SALT_OK || stored.compare(0, 3, "$y$") != 0)
        return false;
    const char* params = stored.c_str() + 3;
    const char* salt = std::strchr(params, '$');
    if (!salt || !known_cost(params, static_cast<std::size_t>(salt - params)))
        return false;
    ++salt;
    const char* hash = std::strchr(salt, '$');
    if (!hash || hash - salt != 22 || !encoded(salt, hash, 4))
        return false;
    ++hash;
    return std::strlen(hash) == 43 && encoded(hash, hash + 43, 16);
}

bool read_password(char* text, const char* prompt)
{
    {
        HiddenTyping hidden;
        std::cout << prompt << std::flush;
        std::cin.getline(text, 20);
    }
    if (std::cin.fail())
        return false;
    // What getline took, less the line end when it took one.
    auto taken = static_cast<std::size_t>(std::cin.gcount()) - (std::cin.eof() ? 0 : 1);
    return std::strlen(text) == taken;
}
