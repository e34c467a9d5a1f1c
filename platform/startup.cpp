// Runs before main in every program: reals on std::cout as the Windows run-time
// wrote them, and std::cin in text mode.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <locale>
#include <streambuf>

namespace {

// %g with a signed exponent of at least three digits; nan never signed.
class WindowsNumbers : public std::num_put<char> {
    using base = std::num_put<char>;

protected:
    // to_chars writes the digits of %g, at a fraction of printf's cost; 40 digits
    // and an exponent fit the text with room to spare.
    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, double v) const override
    {
        char text[64];
        if (std::isnan(v))
            std::strcpy(text, "nan");
        else
            *std::to_chars(text, text + sizeof text - 1, v, std::chars_format::general, digits(str)).ptr = '\0';
        return put_text(out, str, fill, text);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char_type fill, long double v) const override
    {
        char text[64];
        if (std::isnan(v))
            std::strcpy(text, "nan");
        else
            std::snprintf(text, sizeof text, "%.*Lg", digits(str), v);
        return put_text(out, str, fill, text);
    }

private:
    static int digits(const std::ios_base& str)
    {
        int precision = str.precision() > 0 ? static_cast<int>(str.precision()) : 6;
        return precision > 40 ? 40 : precision;
    }

    // std::copy hands the whole text to the stream buffer at once, not a character
    // at a time.
    static iter_type put_text(iter_type out, std::ios_base& str, char_type fill, char* text)
    {
        widen_exponent(text);
        std::size_t len = std::strlen(text);
        std::streamsize pad = str.width() > static_cast<std::streamsize>(len)
                                  ? str.width() - static_cast<std::streamsize>(len)
                                  : 0;
        str.width(0);
        bool left = (str.flags() & std::ios_base::adjustfield) == std::ios_base::left;
        if (!left)
            out = std::fill_n(out, pad, fill);
        out = std::copy(text, text + len, out);
        if (left)
            out = std::fill_n(out, pad, fill);
        return out;
    }

    static void widen_exponent(char* text)
    {
        char* e = std::strchr(text, 'e');
        if (!e)
            return;
        char* digits = e + 2; // past the sign
        std::size_t n = std::strlen(digits);
        if (n >= 3)
            return;
        std::memmove(digits + (3 - n), digits, n + 1);
        std::memset(digits, '0', 3 - n);
    }
};

// Standard input in text mode: a carriage return right before a line feed is dropped.
class TextModeInput : public std::streambuf {
public:
    TextModeInput() { setg(buffer_, buffer_, buffer_); }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        std::size_t kept = 0;
        if (pending_cr_) {
            raw_[0] = '\r';
            kept = 1;
            pending_cr_ = false;
        }
        // The prompt must be out before the program waits; from a file of answers
        // this is once per buffer, not once per read.
        std::cout.flush();
        ssize_t got;
        do
            got = read(STDIN_FILENO, raw_ + kept, sizeof raw_ - kept);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            if (kept == 0)
                return traits_type::eof();
            got = 0; // a lone carriage return at the very end stays
        }
        std::size_t n = kept + static_cast<std::size_t>(got), w = 0;
        bool at_end = got == 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (raw_[i] == '\r') {
                if (i + 1 < n) {
                    if (raw_[i + 1] == '\n')
                        continue;
                } else if (!at_end) {
                    pending_cr_ = true;
                    continue;
                }
            }
            buffer_[w++] = raw_[i];
        }
        setg(buffer_, buffer_, buffer_ + w);
        if (w == 0)
            return underflow();
        return traits_type::to_int_type(*gptr());
    }

private:
    char raw_[65536];
    char buffer_[65536];
    bool pending_cr_ = false;
};

TextModeInput text_mode_input;

struct Startup {
    Startup()
    {
        std::cout.imbue(std::locale(std::cout.getloc(), new WindowsNumbers));
        std::cin.rdbuf(&text_mode_input);
        std::cin.tie(nullptr);   // text_mode_input flushes when it must wait instead
    }
} startup;

}
