// caninos-passwd: guarda la clave de acceso de caninos, cifrada con yescrypt.
// Its messages keep to plain ASCII: it is also run outside the Windows-1252 console.
#include "console.h"
#include "setting.h"

#include <crypt.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

const char* const me = "caninos-passwd: ";

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A word of four letters, one blank, a word of three letters.
bool of_the_form(const char* text)
{
    if (std::strlen(text) != 8 || text[4] != ' ')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        if (!is_letter(text[i]))
            return false;
    return true;
}

// Asks on a terminal only: from a script the password is one line of input.
bool ask_password(char* text, const char* prompt, bool on_terminal)
{
    return read_password(text, on_terminal ? prompt : "");
}

bool make_folders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Written beside the old file and renamed over it, so a reader sees the old hash or
// the new one, never half of one.
bool store(const std::string& path, const char* hash)
{
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (!make_folders(folder)) {
        std::cerr << me << "no se puede crear la carpeta " << Verbatim{folder} << std::endl;
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        std::cerr << me << "no se puede escribir en la carpeta " << Verbatim{folder} << std::endl;
        return false;
    }
    bool written = fchmod(fd, 0600) == 0 && write_all(fd, std::string(hash) + "\n") && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        std::cerr << me << "no se puede guardar la clave en " << Verbatim{path} << std::endl;
        return false;
    }
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool hash_and_store(const std::string& path, const char* password)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE] = "";
    crypt_data work{};
    const char* hash = nullptr;
    if (crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt))
        hash = crypt_r(password, salt, &work);
    bool stored = false;
    // Checked as the desk will check it, so that what is stored always opens the desk.
    if (!hash || !valid_setting(hash, std::strlen(hash)))
        std::cerr << me << "el sistema no puede cifrar la clave con yescrypt" << std::endl;
    else
        stored = store(path, hash);
    explicit_bzero(&work, sizeof work);
    return stored;
}

int main()
{
    std::string path = setting_path();
    if (path.empty()) {
        std::cerr << me << "no hay CANINOS_PASSWORD_FILE, XDG_CONFIG_HOME ni HOME: no se sabe "
                           "donde guardar la clave"
                  << std::endl;
        return 1;
    }
    bool on_terminal = isatty(STDIN_FILENO);
    char password[20] = "";
    char again[20] = "";
    bool read = ask_password(password, "Nueva clave de acceso: ", on_terminal);
    // A wrong form is told at once, before the password is asked again.
    if (read && on_terminal && of_the_form(password))
        read = ask_password(again, "Repita la clave: ", on_terminal);
    bool nothing = !read && std::cin.gcount() == 0 && std::cin.eof();

    int status = 1;
    if (nothing)
        std::cerr << me << "no llega ninguna clave por la entrada" << std::endl;
    else if (!read || !of_the_form(password))
        std::cerr << me << "la clave debe ser una palabra de 4 letras, un espacio y una palabra "
                           "de 3 letras (solo letras de la A a la Z); no se ha cambiado nada"
                  << std::endl;
    else if (on_terminal && std::strcmp(password, again) != 0)
        std::cerr << me << "las dos claves no coinciden; no se ha cambiado nada" << std::endl;
    else if (hash_and_store(path, password)) {
        std::cout << "Clave de acceso guardada en " << Verbatim{path} << std::endl;
        status = 0;
    }
    explicit_bzero(password, sizeof password);
    explicit_bzero(again, sizeof again);
    return status;
}
