// Runs before main in every program: reals on std::cout as the Windows run-time
// wrote them, std::cin in text mode, and on a UTF-8 terminal the console's code page.
#include "codepage.h"
#include "console.h"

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

// Standard input in text mode: a carriage return right before a line feed is
// dropped. From a UTF-8 terminal, what is typed arrives in Windows-1252.
class TextModeInput : public std::streambuf {
public:
    TextModeInput() { setg(buffer_, buffer_, buffer_); }
    bool from_utf8 = false;

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        std::size_t n = 0;
        bool at_end = false;
        while (n == 0 && !at_end) {
            // The prompt must be out before the program waits; from a file of
            // answers this is once per buffer, not once per read.
            std::cout.flush();
            ssize_t got;
            do
                got = read(STDIN_FILENO, raw_ + kept_, sizeof raw_ - kept_);
            while (got < 0 && errno == EINTR);
            at_end = got <= 0;
            n = take(kept_ + (at_end ? 0 : static_cast<std::size_t>(got)), at_end);
        }
        setg(buffer_, buffer_, buffer_ + n);
        return n == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    // Moves the n bytes of raw_ into buffer_ and returns how many it holds. What
    // cannot be told yet (a carriage return, or part of a character, at the very end
    // of a read) waits in raw_ for the next one.
    std::size_t take(std::size_t n, bool at_end)
    {
        std::size_t w = 0;
        bool cr_waits = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (raw_[i] == '\r') {
                if (i + 1 < n) {
                    if (raw_[i + 1] == '\n')
                        continue;
                } else if (!at_end) {
                    cr_waits = true;
                    break;
                }
            }
            buffer_[w++] = raw_[i];
        }
        kept_ = 0;
        if (from_utf8) {
            std::size_t whole = w;
            w = cp1252_from_utf8(buffer_, whole, !at_end && !cr_waits, &kept_);
            std::memcpy(raw_, buffer_ + whole - kept_, kept_);
        }
        if (cr_waits)
            raw_[kept_++] = '\r';
        return w;
    }

    char raw_[65536];
    char buffer_[65536];
    std::size_t kept_ = 0;
};

// std::cout or std::cerr on a UTF-8 terminal: each Windows-1252 byte goes out as
// the character it stands for.
class Utf8Terminal : public std::streambuf {
public:
    // Bytes that are not Windows-1252 text go straight to the terminal's own buffer;
    // nothing waits here, so they keep their place among the converted text.
    std::streamsize put_as_they_are(const char* s, std::streamsize n) { return to_->sputn(s, n); }
    void attach(std::ostream& stream)
    {
        stream_ = &stream;
        to_ = stream.rdbuf(this);
    }
    // The stream is flushed once more at exit, after this is gone.
    ~Utf8Terminal() override
    {
        if (stream_) {
            stream_->flush();
            stream_->rdbuf(to_);
        }
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        char one = traits_type::to_char_type(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        char utf8[3 * 256];
        std::streamsize done = 0;
        while (done < n) {
            std::streamsize w = 0, from = done;
            for (; done < n && w + 3 <= static_cast<std::streamsize>(sizeof utf8); ++done)
                w += static_cast<std::streamsize>(utf8_of(static_cast<unsigned char>(s[done]), utf8 + w));
            if (to_->sputn(utf8, w) != w)
                return from;
        }
        return n;
    }
    int sync() override { return to_->pubsync(); }

private:
    std::ostream* stream_ = nullptr;
    std::streambuf* to_ = nullptr;
};

TextModeInput text_mode_input;
Utf8Terminal utf8_out, utf8_err;

struct Startup {
    Startup()
    {
        std::cout.imbue(std::locale(std::cout.getloc(), new WindowsNumbers));
        text_mode_input.from_utf8 = speaks_utf8(STDIN_FILENO);
        std::cin.rdbuf(&text_mode_input);
        std::cin.tie(nullptr);   // text_mode_input flushes when it must wait instead
        if (speaks_utf8(STDOUT_FILENO))
            utf8_out.attach(std::cout);
        if (speaks_utf8(STDERR_FILENO))
            utf8_err.attach(std::cerr);
    }
} startup;

}

std::ostream& operator<<(std::ostream& out, Verbatim text)
{
    auto n = static_cast<std::streamsize>(text.bytes.size());
    auto* terminal = dynamic_cast<Utf8Terminal*>(out.rdbuf());
    if (!terminal)
        return out.write(text.bytes.data(), n);
    std::ostream::sentry ready(out);
    if (ready && terminal->put_as_they_are(text.bytes.data(), n) != n)
        out.setstate(std::ios_base::badbit);
    return out;
}
