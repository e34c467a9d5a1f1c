/*
 * Tests the platform layer through two helper programs, run on pipes and on a pseudo-terminal. The
 * probe exercises one promise of the layer per argument; the bare program calls nothing of the
 * layer. Pipe cases compare the exit status, an empty error output and the exact bytes written.
 * Terminal tests also compare the terminal's local flags afterwards.
 */
#include "harness.h"

#include <termios.h>

namespace {

// One probe run on a pipe: the argument that picks the promise, the bytes given as input, the
// exact bytes expected out, and the exit status.
struct PipeCase {
    const char* name;
    const char* probe_argument;
    std::string input;
    std::string output;
    int status = 0;
};

// Doubles and their float casts print with six significant digits and a three-digit exponent, so
// 1e100 becomes inf as a float and 1e-300 becomes 0. An overflowing 99999999999 reads as the int
// limit 2147483647, the rest of that line is dropped, and the next line is read. A line read into
// five chars keeps four, and a failed number leaves every later line read empty.
const PipeCase pipe_cases[] = {
    {"numbers_as_windows_wrote_them", "numbers", "",
     "0.3 0.3\n"
     "1.23457e+006 1.23457e+006\n"
     "1e+006 1e+006\n"
     "1e+006 1e+006\n"
     "123456 123456\n"
     "0.0001 0.0001\n"
     "1e-005 1e-005\n"
     "1e+100 inf\n"
     "1e-300 0\n"
     "-0 -0\n"
     "inf inf\n"
     "-inf -inf\n"
     "nan nan\n"
     "nan nan\n"
     "1.5e-007 1.5e-007\n"
     "-2.5 -2.5\n"
     "451.2 42 c 1 -7\n"},
    {"clear_on_a_pipe_is_one_form_feed_after_the_text", "clear", "", "antes\fdespues\n"},
    {"key_wait_without_terminal_returns_and_reads_no_input", "key", "resto\n", "tecla: [resto]\n"},
    {"case_ascii_only_before_spanish", "case", "Mañana Árbol Zz9\n",
     "mañana Árbol zz9|MAñANA ÁRBOL ZZ9\n"},
    {"case_windows_1252_letters_with_spanish", "case",
     "spanish\nMañana Árbol ×÷ ß\nŠšŒœŽžŸÿ ÀÞàþ\n",
     "mañana árbol ×÷ ß|MAÑANA ÁRBOL ×÷ ß\n"
     "ššœœžžÿÿ àþàþ|ŠŠŒŒŽŽŸŸ ÀÞÀÞ\n"},
    {"ask_again_after_text_drops_the_rest_of_the_line", "ask", "abc def\n7\n2 palabra\n",
     "Opcion = error 0\nOpcion = error 7\nOpcion = ok 2 palabra\n"},
    {"ask_again_keeps_what_follows_a_good_number", "ask", "5 1 x\n",
     "Opcion = error 5\nOpcion = ok 1 x\n"},
    {"out_of_range_number_is_its_limit_and_recovered", "ask", "99999999999 1\n2 z\n",
     "Opcion = error 2147483647\nOpcion = ok 2 z\n"},
    {"end_of_input_stops_with_status_1", "ask", "9\n",
     "Opcion = error 9\nOpcion = error 9\n", 1},
    {"end_of_input_after_text_stops_with_status_1", "ask", "abc",
     "Opcion = error 0\n", 1},
    {"carriage_return_before_line_feed_dropped", "ask", "3\r\n1\r\npalabra\r\n",
     "Opcion = error 3\nOpcion = ok 1 palabra\n"},
    // The first line read takes the rest of the number's line, as getline does.
    {"line_too_long_keeps_4_and_the_next_line_is_read", "line", "1\nabcdefg\nhi\n",
     "1 [] [abcd] [hi]\n"},
    {"lines_that_fit_are_read_as_typed", "line", "2 abc\nefgh\r\n\n", "2 [ abc] [efgh] []\n"},
    {"line_too_long_at_the_end_of_input", "line", "3\nabcdefgh", "3 [] [abcd] []\n"},
    {"lines_after_the_end_of_input_are_empty", "line", "4", "4 [] [] []\n"},
    {"lines_after_a_failed_number_stay_unread", "line", "x\nabc\ndef\n", "0 [] [] []\n"},
};

TEST(Platform, PipeCases)
{
    for (const auto& c : pipe_cases) {
        SCOPED_TRACE(c.name);
        Outcome o = run_piped(PROBE, c.input, patience, {c.probe_argument});
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(readable(o.out), readable(c.output));
    }
}

TEST(Platform, StartupInAProgramThatCallsNothingOfTheLayer)
{
    // Only a carriage return directly before a line feed is dropped. The one inside dos\rtres, the
    // first of \r\r\n and the one before the end of input all stay.
    std::string input = "uno\r\ndos\rtres\r\n\r\r\ncuatro\r";
    Outcome o = run_piped(BARE, input);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "1.23457e+006 1e-005\n[uno]\n[dos\rtres]\n[\r]\n[cuatro\r]\n");
}

TEST(Platform, CarriageReturnSplitAcrossReadsIsStillDropped)
{
    // 65535 letters put the carriage return at the last byte of the first read.
    std::string input = std::string(65535, 'a') + "\r\nb\n";
    Outcome o = run_piped(BARE, input);
    EXPECT_EQ(o.out, "1.23457e+006 1e-005\n[" + std::string(65535, 'a') + "]\n[b]\n");
}

TEST(Platform, ClearOnTerminalSendsEscapeSequenceAfterFlushing)
{
    PtySession pty(PROBE, {"clear"});
    EXPECT_EQ(pty.wait_exit(), 0);
    // On a terminal, the text written before the clear arrives first, then the sequences for
    // cursor home, clear screen and clear scrollback. The line end arrives as \r\n.
    EXPECT_EQ(pty.output(), "antes\x1b[H\x1b[2J\x1b[3Jdespues\r\n");
}

TEST(Platform, KeyWaitTakesOneKeyWithoutEnterOrEchoAndRestoresTerminal)
{
    PtySession pty(PROBE, {"key"});
    ASSERT_TRUE(pty.wait_for("tecla: "));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    ASSERT_TRUE(pty.wait_for_line_mode());
    // Back in line mode, the next line goes to std::cin, not the key.
    pty.type("linea\n");
    EXPECT_EQ(pty.wait_exit(), 0);
    // The typed k is neither echoed nor left in the input: only linea, echoed by the terminal, and
    // its bracketed copy appear.
    EXPECT_EQ(pty.output(), "tecla: linea\r\n[linea]\r\n");
    EXPECT_EQ(pty.local_flags() & (ICANON | ECHO), pty.first_local_flags() & (ICANON | ECHO));
}

TEST(Platform, HiddenTypingIsNotEchoedAndEchoComesBack)
{
    PtySession pty(PROBE, {"hidden"});
    ASSERT_TRUE(pty.wait_for("clave: "));
    ASSERT_TRUE(pty.wait_for_no_echo());
    pty.type("secreto\n");
    ASSERT_TRUE(pty.wait_for("<secreto>\r\n"));
    pty.type("visible\n");
    EXPECT_EQ(pty.wait_exit(), 0);
    // The secret is not echoed, though its line end is, and the next line is echoed again.
    EXPECT_EQ(pty.output(), "clave: \r\n<secreto>\r\nvisible\r\n<visible>\r\n");
}

} // namespace
