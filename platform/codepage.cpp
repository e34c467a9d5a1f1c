#include "codepage.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// 0x80 to 0x9F; 0 where Windows-1252 defines nothing. The rest is Latin-1.
const char16_t upper_block[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned char cp1252_of(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (upper_block[i] != 0 && upper_block[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// A locale that is named but not installed here (usual over ssh, and in bare
// containers) is judged by its name, as terminals do: the codeset of the first
// non-empty of LC_ALL, LC_CTYPE and LANG, after its '.' and before any '@'. A name
// without a '.' is all codeset (a Mac sends LC_CTYPE=UTF-8). The codeset is compared
// as the C library normalises it: letters and digits only, in one case.
bool name_says_utf8()
{
    static const char* const variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    const char* name = "";
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    const char* dot = std::strchr(name, '.');
    const char* codeset = dot ? dot + 1 : name;
    char folded[5];
    std::size_t n = 0;
    for (const char* p = codeset; *p && *p != '@'; ++p) {
        char c = *p >= 'A' && *p <= 'Z' ? static_cast<char>(*p + 32) : *p;
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            continue;
        if (n == sizeof folded - 1)
            return false;
        folded[n++] = c;
    }
    folded[n] = '\0';
    return std::strcmp(folded, "utf8") == 0;
}

bool locale_is_utf8()
{
    // The user's own locale, without changing the program's: the programs select
    // their Spanish character type themselves.
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (!user)
        return name_says_utf8();
    bool utf8 = std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0;
    freelocale(user);
    return utf8;
}

} // namespace

bool speaks_utf8(int fd)
{
    if (!isatty(fd))
        return false;   // pipes and files never pay for the locale lookup
    static const bool utf8 = locale_is_utf8();
    return utf8;
}

std::size_t utf8_of(unsigned char c, char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);   // a NUL too
        return 1;
    }
    char32_t u = c >= 0xA0 ? c : upper_block[c - 0x80];
    if (u == 0) {
        out[0] = '?';
        return 1;
    }
    if (u < 0x800) {
        out[0] = static_cast<char>(0xC0 | (u >> 6));
        out[1] = static_cast<char>(0x80 | (u & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (u >> 12));
    out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
}

std::size_t cp1252_from_utf8(char* text, std::size_t n, bool more_may_follow, std::size_t* kept)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t w = 0, i = 0;
    *kept = 0;
    while (i < n) {
        unsigned char lead = byte(i);
        if (lead < 0x80) {
            text[w++] = text[i++];
            continue;
        }
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (lead > 0xF4)
            length = 0;
        char32_t u = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        std::size_t got = 1;
        while (got < length && i + got < n && (byte(i + got) & 0xC0) == 0x80)
            u = (u << 6) | (byte(i + got++) & 0x3F);
        if (got < length && i + got == n && more_may_follow) {
            *kept = got;   // the rest of this character is still on its way
            break;
        }
        static const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        bool whole = length != 0 && got == length && u >= least[length] && u <= 0x10FFFF;
        text[w++] = static_cast<char>(whole ? cp1252_of(u) : '?');
        i += got;
    }
    return w;
}
