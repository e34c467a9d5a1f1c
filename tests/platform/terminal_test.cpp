// What a user at a terminal sees: the code page, one whole key, the terminal given back.
#include "harness.h"

#include <signal.h>
#include <sys/resource.h>
#include <termios.h>

namespace {

struct TypedCase {
    const char* name;
    const char* lang;
    std::string typed;    // one line, as the terminal sends it
    std::string shown;    // what the program writes back for it
    std::vector<std::string> more_locale = {};   // LC_ALL, LC_CTYPE beside LANG
};

// The probe lowers and raises each line with the Spanish character type in force:
// only a Windows-1252 letter inside the program comes out in the other case.
const TypedCase typed_cases[] = {
    {"utf8_terminal_converts_both_ways", "C.UTF-8", utf8(u8"MAÑANA ñ € →"),
     utf8(u8"mañana ñ € ?|MAÑANA Ñ € ?")},
    {"malformed_utf8_becomes_a_question_mark", "C.UTF-8", "a\xc3(\xff" "b",
     "a?(?b|A?(?B"},
    {"c_locale_passes_the_bytes", "C", utf8(u8"Ñ"), "\xe3\x91|\xc3\x91"},
    // Locales that are named but not installed anywhere are judged by their codeset,
    // read as the C library reads it: letters and digits only, in either case.
    {"utf8_locale_not_installed", "xx_XX.UTF-8", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?")},
    {"utf8_codeset_in_lower_case_without_dash", "xx_XX.utf8@euro", utf8(u8"Ñ →"),
     utf8(u8"ñ ?|Ñ ?")},
    {"other_codeset_not_installed_passes_the_bytes", "xx_XX.ISO-8859-15", utf8(u8"Ñ"),
     "\xe3\x91|\xc3\x91"},
    {"lc_all_named_before_lc_ctype_and_lang", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"),
     {"LC_CTYPE=C", "LC_ALL=xx_XX.UTF-8"}},
    {"lc_ctype_named_before_lang", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"),
     {"LC_CTYPE=xx_XX.UTF-8"}},
    {"empty_lc_all_passes_to_lc_ctype", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"),
     {"LC_ALL=", "LC_CTYPE=xx_XX.UTF-8"}},
    // A name without a '.' is all codeset, as a Mac sends LC_CTYPE over ssh.
    {"codeset_alone", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"), {"LC_CTYPE=UTF-8"}},
    {"codeset_alone_in_lower_case", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"), {"LC_CTYPE=utf8"}},
    {"codeset_alone_with_underscore", "C", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?"), {"LC_CTYPE=UTF_8"}},
    {"codeset_with_underscore", "xx_XX.UTF_8", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?")},
    {"codeset_with_dash_and_modifier", "xx_XX.utf-8@euro", utf8(u8"Ñ →"), utf8(u8"ñ ?|Ñ ?")},
    {"language_alone_is_no_codeset", "es_ES", utf8(u8"Ñ"), "\xe3\x91|\xc3\x91"},
    {"posix_passes_the_bytes", "POSIX", utf8(u8"Ñ"), "\xe3\x91|\xc3\x91"},
    {"codeset_that_only_begins_as_utf8", "xx_XX.UTF-88", utf8(u8"Ñ"), "\xe3\x91|\xc3\x91"},
    {"latin1_codeset_not_installed", "xx_XX.ISO-8859-1", utf8(u8"Ñ"), "\xe3\x91|\xc3\x91"},
};

TEST(Terminal, TypedTextAndShownTextFollowTheLocale)
{
    for (const auto& c : typed_cases) {
        SCOPED_TRACE(c.name);
        PtySession pty(PROBE, {"case"}, c.lang, c.more_locale);
        pty.type("spanish\n");
        ASSERT_TRUE(pty.wait_for("spanish\r\n"));
        // The line, then the end of input: the probe answers the line and ends.
        pty.type(c.typed + "\n\x04");
        EXPECT_EQ(pty.wait_exit(), 0);
        EXPECT_EQ(pty.output(), "spanish\r\n" + c.typed + "\r\n" + c.shown + "\r\n")
            << readable(pty.output());
    }
}

TEST(Terminal, PipesKeepTheBytesInAUtf8Locale)
{
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    Outcome o = run_piped(PROBE, "spanish\nMAÑANA " + utf8(u8"ñ") + "\n", patience, {"case"});
    EXPECT_EQ(o.out, "mañana \xe3\xb1|MAÑANA \xc3\xb1\n");
}

// What a program writes that is not its own text passes as it is: a NUL, and a path,
// which holds the file system's bytes.
TEST(Terminal, BytesThatAreNotTextReachAUtf8TerminalAsTheyAre)
{
    const struct {
        const char* name;
        std::vector<std::string> probe;
        std::string shown;
    } cases[] = {
        {"nul_stays_nul", {"nul"}, std::string("[\0]", 3) + utf8(u8" ñ\r\n")},
        {"path_keeps_its_bytes", {"path", utf8(u8"/tmp/contraseñas/pw")},
         utf8(u8"ruta ñ: /tmp/contraseñas/pw\r\n")},
        // A path write that fails and throws leaves the terminal converting.
        {"text_after_a_failed_path_is_converted", {"failed_path"}, utf8(u8"ñ\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtySession pty(PROBE, c.probe, "C.UTF-8");
        EXPECT_EQ(pty.wait_exit(), 0);
        EXPECT_EQ(pty.output(), c.shown) << readable(pty.output());
    }
}

TEST(Terminal, KeyWaitTakesTheWholeKey)
{
    const struct {
        const char* name;
        std::string key;
        std::string left = "";          // typed with the key, and not part of it
        const char* lang = "C.UTF-8";
    } keys[] = {
        {"letter", "k"},
        {"arrow", "\x1b[A"},
        {"function_key_f1", "\x1bOP"},
        {"function_key_f5", "\x1b[15~"},
        {"linux_console_f1", "\x1b[[A"},
        {"linux_console_f5", "\x1b[[E"},
        {"meta_arrow", "\x1b\x1b[A"},
        {"alt_accented_letter", utf8(u8"\x1bñ")},
        {"escape_alone", "\x1b"},
        {"accented_letter", utf8(u8"ñ")},
        {"euro_sign", utf8(u8"€")},
        // Shift-F1 as some terminals send it: parameters before the final byte.
        {"ss3_with_modifier", "\x1bO2P"},
        {"ss3_with_parameters", "\x1bO1;2P"},
        // Where the locale is not UTF-8, every byte is a key.
        {"latin1_letter_then_letter", "\xe9", "x", "C"},
        {"latin1_y_diaeresis_then_letters", "\xff", "abc", "xx_XX.ISO-8859-1"},
        {"latin1_alt_letter", "\x1b\xe9", "x", "C"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        PtySession pty(PROBE, {"key"}, k.lang);
        ASSERT_TRUE(pty.wait_for_raw_mode());
        // Typed at once, as a terminal sends a key: the key wait must stop at its end.
        pty.type(k.key + k.left);
        ASSERT_TRUE(pty.wait_for_line_mode());
        // Nothing of the key is left for the next read, and nothing after it is lost.
        pty.type("linea\n");
        EXPECT_EQ(pty.wait_exit(), 0);
        EXPECT_EQ(pty.output(), "tecla: linea\r\n[" + k.left + "linea]\r\n");
    }
}

// Each way a user or the system ends a program that has changed the terminal.
struct Ending {
    const char* name;
    int sig;
    const char* typed;   // the key that sends it, or nullptr: sent from outside
};

const Ending endings[] = {
    {"ctrl_c", SIGINT, "\x03"},
    {"ctrl_backslash", SIGQUIT, "\x1c"},
    {"kill", SIGTERM, nullptr},
    {"hang_up", SIGHUP, nullptr},
};

// The probe's key wait and hidden typing, each ended while the terminal is changed.
TEST(Terminal, SignalWhileTheTerminalIsChangedGivesItBack)
{
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    const struct {
        const char* mode;
        bool (PtySession::*changed)(double);
        std::vector<Ending> endings;
    } changes[] = {
        {"key", &PtySession::wait_for_raw_mode, {endings, endings + 4}},
        {"hidden", &PtySession::wait_for_no_echo, {endings[0], endings[2]}},
    };
    for (const auto& c : changes) {
        for (const auto& e : c.endings) {
            SCOPED_TRACE(std::string(c.mode) + " " + e.name);
            PtySession pty(PROBE, {c.mode}, "C.UTF-8");
            ASSERT_TRUE((pty.*c.changed)(patience));
            if (e.typed)
                pty.type(e.typed);
            else
                pty.send(e.sig);
            EXPECT_EQ(pty.wait_exit(), -1);
            EXPECT_EQ(pty.ended_by(), e.sig) << "ends by the same signal";
            EXPECT_EQ(pty.local_flags(), pty.first_local_flags());
        }
    }
}

} // namespace
