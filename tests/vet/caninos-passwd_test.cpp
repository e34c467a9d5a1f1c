/*
 * Tests a command that reads one password of a fixed form and stores a one-line hash of it in a
 * file, and checks that the desk program then accepts only that password. Each test points
 * CANINOS_PASSWORD_FILE, or XDG_CONFIG_HOME and HOME, at a fresh temporary folder through Setting
 * and Folder. It then runs the command on piped input or on a pseudo-terminal and compares its
 * status, its messages, the stored file and that file's mode. Settings and folders end in reverse
 * order of declaration, so the environment is back as it was before each Folder is removed.
 */
#include "harness.h"

#include <sys/stat.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The one refusal message for any entry not of the form, from an empty line to raw bytes or a NUL;
// only an input with no line at all gets a different message.
const std::string form_refused =
    "caninos-passwd: la clave debe ser una palabra de 4 letras, un espacio y una palabra de 3 "
    "letras (solo letras de la A a la Z); no se ha cambiado nada\n";
// The desk's output for the right password at the first try, before its menu.
const std::string logged_in =
    "Bienvenido al programa de consultas veterinarias\nContraseña: \fBienvenido :D\n\n";
// One wrong try, with three tries left, then the right one.
const std::string refused_once =
    "Bienvenido al programa de consultas veterinarias\nContraseña: \nContraseña incorrecta\n"
    "Te quedan 3 intentos\n\nContraseña: \fBienvenido :D\n\n";
// The menu answered with option 4; the farewell ends without a line end.
const std::string bye =
    "Menú de opciones\n>> 1 Ingresar animalito(s)\n>> 2 Añadir consulta\n>> 3 Imprimir consulta\n"
    ">> 4 Salir del programa\n   Opción: \f\nGracias por usar este programa :D";

// Sets one environment variable (or unsets it, for nullptr) for the life of a test.
struct Setting {
    // Reads the old value before changing it so the destructor can put it back; a variable set to
    // the empty string counts as present and is restored as empty.
    Setting(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // setenv copies the value, so the temporary string may end with the constructor.
    Setting(const char* name, const std::string& value) : Setting(name, value.c_str()) {}
    ~Setting()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    // Points at the caller's name, which every caller gives as a literal, so it outlives the
    // Setting.
    const char* name_;
    bool had_ = false;
    std::string old_;
};

struct Folder {
    Folder()
    {
        // mkdtemp replaces the six X in place and creates the folder with access for its owner
        // only.
        std::string p = (fs::temp_directory_path() / "caninos-passwd-test-XXXXXX").string();
        // On failure path stays empty, and the destructor then removes nothing.
        if (mkdtemp(p.data()))
            path = p;
    }
    ~Folder()
    {
        if (!path.empty())
            fs::remove_all(path);
    }
    std::string path;
};

std::string contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

unsigned mode_of(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    // Keeps the permission bits only, so 0600 compares without the file type.
    return info.st_mode & 0777;
}

// The iterator gives names in no set order, so callers compare against a single name or a count.
std::vector<std::string> names_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Piped input means no terminal and a single entry. Checks the success message, then that the file
// holds one line starting with "$y$" and ending in its only "\n", with no trace of the first four
// characters typed, and with mode 0600.
void expect_stored(const std::string& file, const std::string& typed)
{
    Outcome o = run_piped(PROGRAM, typed);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "Clave de acceso guardada en " + file + "\n");
    std::string hash = contents(file);
    EXPECT_EQ(hash.rfind("$y$", 0), 0u) << hash;
    EXPECT_EQ(hash.find('\n'), hash.size() - 1) << "one line: " << hash;
    // For "Lobo Sol\n" this looks for "Lobo" in the stored text.
    EXPECT_EQ(hash.find(typed.substr(0, 4)), std::string::npos) << "stored in the clear";
    EXPECT_EQ(mode_of(file), 0600u);
}

TEST(Store, WritesAHashThatTheDeskAcceptsAndReplacesTheOldOne)
{
    Folder tmp;
    // Two missing folders in the path: the command must create them, the last with mode 0700.
    std::string file = tmp.path + "/nueva/carpeta/password";
    Setting setting("CANINOS_PASSWORD_FILE", file);
    expect_stored(file, "Lobo Sol\n");
    EXPECT_EQ(mode_of(tmp.path + "/nueva/carpeta"), 0700u);
    // The lower-case try is refused first, so the stored hash keeps case.
    Outcome o = run_piped(CANINOS, "lobo sol\nLobo Sol\n4\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, refused_once + bye);

    // Storing again over the old file must replace it whole.
    expect_stored(file, "GATO mia");   // a last line without its line end
    // The old password now counts as the wrong try.
    o = run_piped(CANINOS, "Lobo Sol\nGATO mia\n4\n");
    EXPECT_EQ(o.out, refused_once + bye) << "only the new password opens the desk";
    // A single name in the folder: any temporary file used for the replacement is gone.
    EXPECT_EQ(names_in(tmp.path + "/nueva/carpeta"), std::vector<std::string>{"password"})
        << "no temporary file left behind";
}

TEST(Store, DefaultPlaceIsTheUsersConfigurationFolder)
{
    Folder tmp;
    // With the file setting unset the place comes from XDG_CONFIG_HOME, and failing that from
    // HOME.
    Setting no_file("CANINOS_PASSWORD_FILE", nullptr);
    {
        Setting config("XDG_CONFIG_HOME", tmp.path + "/xdg");
        expect_stored(tmp.path + "/xdg/caninos/password", "Casa Sol\n");
        EXPECT_EQ(run_piped(CANINOS, "Casa Sol\n4\n").out, logged_in + bye);
    }
    // An unset, an empty and a relative XDG_CONFIG_HOME are each passed over for HOME/.config.
    for (const char* config : {static_cast<const char*>(nullptr), "", "relativa"}) {
        // SCOPED_TRACE needs a text, so the unset case is given a name.
        SCOPED_TRACE(config ? config : "unset");
        Folder home;
        // Both settings end with each pass of the loop, before home is removed.
        Setting no_config("XDG_CONFIG_HOME", config);
        Setting setting("HOME", home.path);
        expect_stored(home.path + "/.config/caninos/password", "Pato Sol\n");
        EXPECT_EQ(run_piped(CANINOS, "Pato Sol\n4\n").out, logged_in + bye);
    }
}

TEST(Refuse, PasswordsNotOfTheFormChangeNothing)
{
    struct Bad {
        const char* name;
        std::string typed;
        std::string error;
    } bad[] = {
        {"nothing", "", "caninos-passwd: no llega ninguna clave por la entrada\n"},
        {"empty_line", "\n", form_refused},
        {"two_blanks", "Lobo  Sol\n", form_refused},
        {"words_of_3_and_4", "Lob Sols\n", form_refused},
        {"blank_after", "Lobo Sol \n", form_refused},
        {"blank_before", " Lobo Sol\n", form_refused},
        {"tab_between", "Lobo\tSol\n", form_refused},
        {"one_word", "LoboSolx\n", form_refused},
        {"three_words", "Lobo Sol Mar\n", form_refused},
        {"digit", "Lobo S0l\n", form_refused},
        {"accented_letter", "Niño Sol\n", form_refused},
        {"line_too_long", std::string(30, 'a') + "\n", form_refused},
        {"very_long_line_without_end", std::string(20000, 'b'), form_refused},
        {"bytes", std::string("\xff\xfe\0abc\n", 7), form_refused},
        {"nul_after_a_password_of_the_form", std::string("Lobo Sol\0\n", 10), form_refused},
    };
    Folder tmp;
    std::string file = tmp.path + "/password";
    Setting setting("CANINOS_PASSWORD_FILE", file);
    // All entries share one path, and the file must be absent after each, so no refusal leaves a
    // partial file behind.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        Outcome o = run_piped(PROGRAM, b.typed);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, b.error);
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST(Refuse, WriteErrorsAreReportedAndLeaveNothingBehind)
{
    Folder tmp;
    // A regular file where the folder must be, so creating the folder fails.
    std::ofstream(tmp.path + "/archivo") << "no es una carpeta\n";
    {
        Setting setting("CANINOS_PASSWORD_FILE", tmp.path + "/archivo/password");
        Outcome o = run_piped(PROGRAM, "Lobo Sol\n");
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "caninos-passwd: no se puede crear la carpeta " + tmp.path + "/archivo\n");
    }
    {
        fs::create_directory(tmp.path + "/carpeta");
        // The path names an existing folder, so only the write of the file can fail.
        Setting setting("CANINOS_PASSWORD_FILE", tmp.path + "/carpeta");
        Outcome o = run_piped(PROGRAM, "Lobo Sol\n");
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "caninos-passwd: no se puede guardar la clave en " + tmp.path + "/carpeta\n");
    }
    // Only the file and the folder made here remain.
    EXPECT_EQ(names_in(tmp.path).size(), 2u) << "no temporary file left behind";
    // With all three unset the command has no place to store and must say so.
    Setting no_file("CANINOS_PASSWORD_FILE", nullptr);
    Setting no_config("XDG_CONFIG_HOME", nullptr);
    Setting no_home("HOME", nullptr);
    Outcome o = run_piped(PROGRAM, "Lobo Sol\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "caninos-passwd: no hay CANINOS_PASSWORD_FILE, XDG_CONFIG_HOME ni HOME: no se "
                     "sabe donde guardar la clave\n");
}

// The tests' own setting: the hash of "Roca Mar".
const std::string test_hash =
    "$y$j75$CceqN2PzMTr/WL3kowG1i0$j1/sjmeQT.uDL2PTyLs9fIsaGex/bPthKxHj0UgfVu2";

// Each bad setting must stop the desk at once with status 2, nothing on standard output and one
// line on standard error naming the path and the password command.
TEST(Desk, RefusesToStartWithoutAValidSetting)
{
    Folder tmp;
    // missing creates nothing at the path; folder makes a folder there.
    enum Kind { missing, file, fifo, folder };
    struct Bad {
        const char* name;
        Kind kind;
        std::string content;
    } bad[] = {
        {"missing", missing, ""},
        {"empty", file, ""},
        {"clear_text", file, "Roca Mar\n"},
        {"salt_only", file, "$y$j75$CceqN2PzMTr/WL3kowG1i0\n"},
        {"hash_cut_short", file, "$y$j75$CceqN2PzMTr/WL3kowG1i0$j1/sjmeQT.uDL2PTyLs9fIsaGex\n"},
        {"hash_too_long", file, test_hash + "Vu2\n"},
        {"salt_cut_short", file, "$y$j75$CceqN2PzMTr/WL3kowG1i$j1/sjmeQT.uDL2PTyLs9fIsaGex/bPthKxHj0UgfVu2\n"},
        {"other_method", file, "$1$abcdefgh$0123456789abcdefghijkl\n"},
        {"nul_after_the_hash", file, test_hash + std::string(1, '\0') + "\n"},
        // The last of the 43 characters holds 4 bits: only the first 16 of the alphabet.
        {"hash_ends_beyond_its_bits", file, test_hash.substr(0, test_hash.size() - 1) + "E\n"},
        {"bad_parameters", file, "$y$zzz$CceqN2PzMTr/WL3kowG1i0$j1/sjmeQT.uDL2PTyLs9fIsaGex/bPthKxHj0UgfVu2\n"},
        // Nobody ever writes into it: the desk must not wait for a writer.
        {"fifo", fifo, ""},
        {"folder", folder, ""},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        std::string path = tmp.path + "/" + b.name;
        // The ASSERT in the fifo branch ends the whole test, not only this case, if the fifo
        // cannot be made.
        if (b.kind == file)
            std::ofstream(path, std::ios::binary) << b.content;
        else if (b.kind == fifo)
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else if (b.kind == folder)
            fs::create_directory(path);
        Setting setting("CANINOS_PASSWORD_FILE", path);
        Outcome o = run_piped(CANINOS, "Roca Mar\n4\n");
        // A desk blocked on opening the fifo would time out here instead of ending with status 2.
        EXPECT_FALSE(o.timed_out);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(path), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("caninos-passwd"), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

// A CR LF end, no end at all and further lines after the hash are each accepted, as long as the
// first line holds the hash.
TEST(Desk, TakesTheHashWhateverEndsItsLine)
{
    Folder tmp;
    struct Good {
        const char* name;
        std::string content;
    } good[] = {
        {"cr_lf", test_hash + "\r\n"},
        {"no_line_end", test_hash},
        {"more_lines_after", test_hash + "\nsegunda linea\n"},
    };
    for (const auto& g : good) {
        SCOPED_TRACE(g.name);
        std::string path = tmp.path + "/" + g.name;
        std::ofstream(path, std::ios::binary) << g.content;
        Setting setting("CANINOS_PASSWORD_FILE", path);
        Outcome o = run_piped(CANINOS, "Roca Mar\n4\n");
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.out, logged_in + bye);
    }
}

TEST(Terminal, AsksTwiceWithoutEcho)
{
    // again is the second entry; stored tells whether the two entries agree and the file must be
    // written.
    const struct {
        const char* name;
        const char* lang;
        std::string file;   // in a fresh folder
        const char* again;
        bool stored;
    } cases[] = {
        {"entries_differ", "C", "/password", "Lobo Mar\n", false},
        {"entries_agree", "C", "/password", "Lobo Sol\n", true},
        // A path is the file system's bytes: a UTF-8 terminal shows it as it is.
        {"path_shown_as_it_is", "C.UTF-8", utf8(u8"/contraseñas/pw"), "Lobo Sol\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder tmp;
        std::string file = tmp.path + c.file;
        Setting setting("CANINOS_PASSWORD_FILE", file);
        PtySession pty(PROGRAM, {}, c.lang);
        // Typing starts only once echo is off, so the password cannot show in the output.
        ASSERT_TRUE(pty.wait_for("Nueva clave de acceso: "));
        ASSERT_TRUE(pty.wait_for_no_echo());
        pty.type("Lobo Sol\n");
        ASSERT_TRUE(pty.wait_for("Repita la clave: "));
        ASSERT_TRUE(pty.wait_for_no_echo());
        pty.type(c.again);
        // Status 1 and no file when the entries differ.
        EXPECT_EQ(pty.wait_exit(), c.stored ? 0 : 1);
        std::string told = c.stored ? "Clave de acceso guardada en " + file
                                    : "caninos-passwd: las dos claves no coinciden; no se ha cambiado nada";
        // The typed passwords never appear, and the path is shown with its bytes unchanged.
        EXPECT_EQ(pty.output(), "Nueva clave de acceso: \r\nRepita la clave: \r\n" + told + "\r\n");
        EXPECT_EQ(fs::exists(file), c.stored);
        if (c.stored) {
            // The stored password must then open the desk.
            EXPECT_EQ(run_piped(CANINOS, "Lobo Sol\n4\n").out, logged_in + bye);
        }
    }
}

// Held output stops the program at its next write to the terminal: each prompt must
// find echo off already, or what is typed as soon as it shows is shown too.
TEST(Terminal, EachPromptShowsOnlyOnceEchoIsOff)
{
    Folder tmp;
    std::string file = tmp.path + "/password";
    Setting setting("CANINOS_PASSWORD_FILE", file);
    // The final true starts the session with output held, so the command stops at its first write,
    // which is the first prompt.
    PtySession pty(PROGRAM, {}, "C", {}, true);
    ASSERT_TRUE(pty.wait_for_held_write());
    // The flags are read while the command is stopped, so echo must already be off.
    EXPECT_EQ(pty.local_flags() & ECHO, 0u) << "echo on as the first prompt is written";
    pty.release_output();
    ASSERT_TRUE(pty.wait_for("Nueva clave de acceso: "));
    // Held again before the first entry, so the command stops at its write of the second prompt.
    pty.hold_output();
    pty.type("Lobo Sol\n");
    ASSERT_TRUE(pty.wait_for_held_write());
    EXPECT_EQ(pty.local_flags() & ECHO, 0u) << "echo on as the second prompt is written";
    pty.release_output();
    ASSERT_TRUE(pty.wait_for("Repita la clave: "));
    pty.type("Lobo Sol\n");
    EXPECT_EQ(pty.wait_exit(), 0);
    // Neither entry shows anywhere in the output.
    EXPECT_EQ(pty.output().find("Lobo"), std::string::npos) << readable(pty.output());
    EXPECT_TRUE(fs::exists(file));
}

TEST(Terminal, AWrongFormIsToldAtTheFirstEntry)
{
    Folder tmp;
    std::string file = tmp.path + "/password";
    Setting setting("CANINOS_PASSWORD_FILE", file);
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("Nueva clave de acceso: "));
    ASSERT_TRUE(pty.wait_for_no_echo());
    pty.type("Lobo  Sol\n");
    EXPECT_EQ(pty.wait_exit(), 1);
    // The refusal comes right after the first entry, without a second prompt; the terminal ends it
    // with CR LF.
    EXPECT_EQ(pty.output(), "Nueva clave de acceso: \r\n" +
                                form_refused.substr(0, form_refused.size() - 1) + "\r\n");
    EXPECT_FALSE(fs::exists(file));
}

TEST(Terminal, DeskNamesItsSettingAsItIsOnAUtf8Terminal)
{
    Folder tmp;
    std::string missing = tmp.path + utf8(u8"/contraseñas/pw");
    Setting setting("CANINOS_PASSWORD_FILE", missing);
    PtySession desk(CANINOS, {}, "C.UTF-8");
    EXPECT_EQ(desk.wait_exit(), 2);
    // The missing path is shown with its UTF-8 bytes as they are, and the desk names the password
    // command.
    EXPECT_EQ(desk.output(), "caninos: falta la clave de acceso: no existe el archivo " + missing +
                                 ". Use caninos-passwd para fijarla.\r\n");
}

} // namespace
