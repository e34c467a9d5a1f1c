// Consultas veterinarias: ingreso de animalitos, una consulta y su impresión.
#include "console.h"
#include "setting.h"

#include <crypt.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

// One row of the fixed table that fill_vets builds; specialty always holds one of the four names
// in types, and impVets_Consultation uses that to match a vet to the kind of animal asked for.
struct Vet {
    char name[20];
    char country[20];
    char specialty[20];
    char id[20];
    int age;
};

// One entry of the ing_Animals array; id is always its place plus one, so
// vrf_id_Animal_Consultation can turn a typed id back into an index by subtracting one.
struct Animal {
    char name[20];
    char type[20];
    int age;
    long long phone;   // wide enough for any telephone number
    int day;
    int month;
    int year;
    int id;
};

// Fields of the single consultation kept in ing_Consultation; reason has room for the 150
// characters that read_line is given when it is asked.
struct Consultation {
    char owner[20];
    char reason[150];
    int day;
    int month;
    int year;
};

// The four kinds, used as menu text, as vet specialties and as the exact strings kind_of compares
// against; largest_age and the specialties table in fill_vets index into this order.
char types[4][20] = {"Perros", "Gatos", "Roedores", "Caballos"};
// Largest age by kind index, so Roedores (index 2) accept at most 3; it is checked only while
// animals are being entered (option 1).
const int largest_age[4] = {20, 20, 3, 30};
char country[10][20] = {"Argentina", "Chile",  "Colombia", "Costa Rica", "Ecuador",
                        "España",    "Mexico", "Peru",     "Uruguay",    "Venezuela"};

Vet ing_Vets[10] = {};
Animal* ing_Animals = nullptr;
// Place k holds k when the animal with id k+1 was chosen for the consultation, and not_chosen
// otherwise; impConsultation prints only places whose value equals their index, and 100 places
// match the largest count option 1 accepts.
int ing_vrf_n_Animals[100] = {};
Consultation* ing_Consultation = nullptr;

// Cursors shared with impVets and impAniamls, which print whatever record the cursor points at, so
// every caller sets them to an array start and steps them itself.
Vet* i_Vets = nullptr;
Animal* i_Animals = nullptr;
Consultation* i_Consultation = nullptr;

// No index from 0 to 99 equals 101, so a place holding it is never printed.
const int not_chosen = 101;

// ---- The password setting: a yescrypt hash in a file, never the password itself.

// The first line of the file, without its line end (LF or CR LF). Opened without
// blocking and refused unless it is a regular file, so a FIFO or a device never
// keeps the desk waiting.
bool read_setting(char* stored, int size)
{
    std::string path = setting_path();
    const char* fix = " Use caninos-passwd para fijarla.";
    // An empty path means none of the three variables gave a place to look, so there is nothing to
    // open.
    if (path.empty()) {
        std::cerr << "caninos: no se encuentra la clave de acceso: no hay CANINOS_PASSWORD_FILE, "
                     "XDG_CONFIG_HOME ni HOME." << fix << std::endl;
        return false;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file gets its own message, since it is the usual state before caninos-passwd
        // has been run once.
        if (errno == ENOENT)
            std::cerr << "caninos: falta la clave de acceso: no existe el archivo "
                      << Verbatim{path} << "." << fix << std::endl;
        else
            std::cerr << "caninos: no se puede leer la clave de acceso en " << Verbatim{path}
                      << "." << fix << std::endl;
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        std::cerr << "caninos: " << Verbatim{path}
                  << " no es un archivo normal y no guarda la clave de acceso." << fix << std::endl;
        return false;
    }
    // Reads at most size - 1 bytes, so one byte is always left for the terminator; it stops at end
    // of file, on an error, or after the first chunk that holds a line end, and retries a read cut
    // short by a signal.
    int got = 0;
    bool failed = false;
    while (got < size - 1) {
        ssize_t n = read(fd, stored + got, static_cast<std::size_t>(size - 1 - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        bool line_ended = std::memchr(stored + got, '\n', static_cast<std::size_t>(n)) != nullptr;
        got += static_cast<int>(n);
        if (line_ended)
            break;
    }
    close(fd);
    // An empty file and a failed read both leave nothing to check, so both are refused the same
    // way.
    if (got == 0 || failed) {
        std::cerr << "caninos: no se puede leer la clave de acceso en " << Verbatim{path} << "."
                  << fix << std::endl;
        return false;
    }
    // Cuts at the first LF and also drops a CR just before it, so "hash\r\n" leaves only "hash";
    // with no LF the cut falls at got, which is at most size - 1 and so still inside the buffer.
    auto* end = static_cast<char*>(std::memchr(stored, '\n', static_cast<std::size_t>(got)));
    if (!end)
        end = stored + got;
    else if (end > stored && end[-1] == '\r')
        --end;
    *end = '\0';
    if (!valid_setting(stored, static_cast<std::size_t>(end - stored))) {
        std::cerr << "caninos: " << Verbatim{path}
                  << " no guarda una clave de acceso cifrada correcta." << fix << std::endl;
        return false;
    }
    return true;
}

// Compared in full, so the time taken says nothing about how much matched.
bool same_hash(const char* a, const char* b)
{
    // diff starts at 1 when the lengths differ, so a hash that is only a prefix of the other never
    // matches; the loop runs over the shorter length only.
    std::size_t la = std::strlen(a), lb = std::strlen(b);
    unsigned diff = la != lb;
    for (std::size_t i = 0; i < la && i < lb; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// crypt_r is given the stored hash as its setting, so it reuses that salt and those parameters; a
// result starting with '*' is the library's failure marker and never counts as a match, and the
// work area is wiped because it held data derived from the typed password.
bool matches(const char* typed, const char* stored)
{
    crypt_data work{};
    const char* hashed = crypt_r(typed, stored, &work);
    bool same = hashed && hashed[0] != '*' && same_hash(hashed, stored);
    explicit_bzero(&work, sizeof work);
    return same;
}

// ---- Desk

void error_TSOB01() { std::cout << "Error TSOB1_0: Opción no disponible" << std::endl; }

void error_TSOB02() { std::cout << std::endl << "Error TSOB2_0: Valor no admitido" << std::endl << std::endl; }

void error_TSOB03()
{
    std::cout << std::endl
              << "Error TSOB3_0: El año ingresado no es admtible para el tipo de animal" << std::endl
              << std::endl;
}

// Prints the record i_Vets points at, so the caller must set i_Vets first.
void impVets()
{
    std::cout << "ID: " << i_Vets->id << std::endl;
    std::cout << "Nombre: " << i_Vets->name << std::endl;
    std::cout << "Especialidad: " << i_Vets->specialty << std::endl;
    std::cout << "País: " << i_Vets->country << std::endl;
    std::cout << "Edad: " << i_Vets->age << std::endl << std::endl;
}

void impAniamls()
{
    std::cout << "ID: " << i_Animals->id << std::endl;
    std::cout << "Nombre: " << i_Animals->name << std::endl;
    std::cout << "Teléfono: " << i_Animals->phone << std::endl;
    std::cout << "Edad: " << i_Animals->age << std::endl;
    std::cout << "Tipo: " << i_Animals->type << std::endl;
    std::cout << "Nacimiento: " << i_Animals->day << "/" << i_Animals->month << "/" << i_Animals->year
              << std::endl << std::endl;
}

// Fills all ten rows; names repeat, so the id is what tells two vets apart, and the format gives
// "VET001" for row 0 but "VET0010" for row 9.
void fill_vets()
{
    static const char* const names[10] = {
        "Zevo Dalvento", "Nalia Castemora", "Tirsen Urbol", "Ile Sorvaldo", "Pelia Quive",
        "Zevo Dalvento", "Nalia Castemora", "Tirsen Urbol", "Ile Sorvaldo", "Pelia Quive"};
    static const int countries[10] = {4, 5, 6, 0, 1, 2, 7, 3, 8, 9};
    static const int specialties[10] = {0, 1, 2, 3, 0, 2, 3, 0, 1, 3};
    static const int ages[10] = {35, 42, 30, 38, 45, 33, 40, 28, 37, 36};
    for (int row = 0; row < 10; ++row) {
        std::strcpy(ing_Vets[row].name, names[row]);
        std::strcpy(ing_Vets[row].country, country[countries[row]]);
        std::strcpy(ing_Vets[row].specialty, types[specialties[row]]);
        std::snprintf(ing_Vets[row].id, sizeof ing_Vets[row].id, "VET00%d", row + 1);
        ing_Vets[row].age = ages[row];
    }
}

// Each function that asks again returns false once standard input has ended.
bool login(char* password, bool* logged_in)
{
    std::cout << "Bienvenido al programa de consultas veterinarias" << std::endl;
    // Four tries in all: after each failure except the first, ready_to_ask_again decides whether
    // to go on, and a read that does not return whole counts as a failure.
    for (int failures = 0; failures < 4;) {
        if (failures > 0 && !ready_to_ask_again())
            return false;
        char typed[20] = "";
        bool whole = read_password(typed, "Contraseña: ");
        bool match = whole && matches(typed, password);
        explicit_bzero(typed, sizeof typed);
        // The typed text is wiped before this branch, so no copy of the password outlives the
        // comparison.
        if (match) {
            clear_screen();
            std::cout << "Bienvenido :D" << std::endl << std::endl;
            *logged_in = true;
            return true;
        }
        ++failures;
        // After the first failure 4 - 1 shows 3 tries left.
        std::cout << "\nContraseña incorrecta" << "\nTe quedan " << 4 - failures << " intentos\n\n"
                  << std::flush;
    }
    // Returns true with logged_in still false, which main tells apart from ended input: it waits
    // for a key and exits with status 0.
    clear_screen();
    std::cout << "Máximos intentos ingresados";
    return true;
}

void release_records()
{
    // Both pointers are reset to null, so calling this again later deletes null, which does
    // nothing.
    delete[] ing_Animals;
    ing_Animals = nullptr;
    delete ing_Consultation;
    ing_Consultation = nullptr;
}

void finish()
{
    std::cout << std::endl << "Gracias por usar este programa :D";
    release_records();
    wait_key();
}

// Case-sensitive exact match, so "perros" gives -1 just like any unknown text.
int kind_of(const char* text)
{
    for (int kind = 0; kind < 4; ++kind)
        if (std::strcmp(text, types[kind]) == 0)
            return kind;
    return -1;
}

bool vrf_type_Animal(bool* recognised, char* type, int* age, int* option)
{
    // Runs only while *recognised is false, so the caller must pass false; it loops until the text
    // names one of the four kinds.
    while (!*recognised) {
        std::cout << "Tipo de animal" << std::endl;
        for (int kind = 0; kind < 4; ++kind)
            std::cout << " >>" << types[kind] << std::endl;
        read_line(type, 20);
        // With option 1 a kind whose limit is below the age already entered is refused: age 5 with
        // "Roedores" (limit 3) shows TSOB3 and only the type is read again; a reread that is no
        // kind at all falls through to the outer loop, which lists the kinds again.
        while (*option == 1 && kind_of(type) >= 0 && *age > largest_age[kind_of(type)]) {
            error_TSOB03();
            if (!ready_to_ask_again())
                return false;
            read_line(type, 20);
        }
        if (kind_of(type) >= 0)
            *recognised = true;
        else if (!ready_to_ask_again())
            return false;
    }
    return true;
}

// Day must be 1 to 31 and month 1 to 12, with February capped at day 29; the day is not checked
// against the length of other months.
bool vrf_date(int* day, int* month, int* year, char* type, int* option, int* age)
{
    std::cout << "Dia: ";
    std::cin >> *day;
    while (*day > 31 || *day < 1) {
        error_TSOB02();
        if (!ready_to_ask_again())
            return false;
        std::cout << "Dia: ";
        std::cin >> *day;
    }
    std::cout << "Mes: ";
    std::cin >> *month;
    while (*month > 12 || *month < 1 || (*month == 2 && *day > 29)) {
        error_TSOB02();
        if (!ready_to_ask_again())
            return false;
        std::cout << "Mes: ";
        std::cin >> *month;
    }
    while (true) {
        std::cout << "Año: ";
        std::cin >> *year;
        bool refused = false;
        // With option 1 the year is tied to the age: age 3 needs 2021, and age 30 needs 1994, the
        // lowest year the range below accepts; both messages can print in one pass.
        if (*option == 1 && *year != 2024 - *age) {
            error_TSOB02();
            refused = true;
        }
        if (*year < 1994 || *year > 2024) {
            error_TSOB02();
            refused = true;
        } else if (std::strcmp(type, "Roedores") == 0 && *year <= 2009) {
            error_TSOB03();
            refused = true;
        }
        if (!refused)
            return true;
        if (!ready_to_ask_again())
            return false;
    }
}

// Lists only vets whose specialty equals type exactly, stepping i_Vets over all ten rows.
void impVets_Consultation(char* type)
{
    std::cout << "Veterinarios disponibles" << std::endl;
    i_Vets = ing_Vets;
    for (int row = 0; row < 10; ++row) {
        if (std::strcmp(i_Vets->specialty, type) == 0)
            impVets();
        ++i_Vets;
    }
}

// The id is looked up among all ten rows, so specialty plays no part here; the matching row goes
// back through row and main keeps it as vet_Index for impConsultation.
bool vrf_Vets(bool* found, char* id, int* row)
{
    while (!*found) {
        std::cout << "Ingrese el ID del encargado: ";
        read_line(id, 20);
        for (int r = 0; r < 10 && !*found; ++r) {
            if (std::strcmp(id, ing_Vets[r].id) == 0) {
                *row = r;
                *found = true;
            }
        }
        if (!*found && !ready_to_ask_again())
            return false;
    }
    return true;
}

void vrf_type_Animal_Consultation(char* type, int count_Animals)
{
    std::cout << "Animales ingresados" << std::endl;
    i_Animals = ing_Animals;
    for (int place = 0; place < count_Animals; ++place) {
        if (std::strcmp(i_Animals->type, type) == 0)
            impAniamls();
        ++i_Animals;
    }
}

// Asks to_add times; each id from 1 to count_Animals marks place id - 1, and the same id given
// twice marks one place but uses up two turns.
bool vrf_id_Animal_Consultation(bool* found, int count_Animals, int to_add)
{
    for (int added = 0; added < to_add; ++added) {
        *found = false;
        while (!*found) {
            int id = 0;
            std::cout << "Ingrese el ID para la consulta: ";
            std::cin >> id;
            // Discards the rest of the line, including text that failed to read as a number, so
            // the next prompt starts on fresh input.
            std::cin.ignore(10000, '\n');
            if (id >= 1 && id <= count_Animals) {
                ing_vrf_n_Animals[id - 1] = id - 1;
                *found = true;
            } else {
                std::cout << "\nID no registrada\n" << std::flush;
                if (!ready_to_ask_again())
                    return false;
            }
        }
    }
    return true;
}

// Needs ing_Consultation set, which main ensures by checking consultation_Created before calling;
// prints date, the vet at vet_Index, owner, the chosen animals and the reason.
void impConsultation(int vet_Index, int count_Animals)
{
    i_Consultation = ing_Consultation;
    i_Vets = ing_Vets;
    i_Animals = ing_Animals;
    std::cout << "Fecha de consulta: " << i_Consultation->day << "/" << i_Consultation->month << "/"
              << i_Consultation->year << std::endl << std::endl;
    for (int row = 0; row < 10; ++row) {
        if (row == vet_Index)
            impVets();
        ++i_Vets;
    }
    std::cout << "Cliente: " << i_Consultation->owner << std::endl << std::endl;
    std::cout << "Animales para la consulta" << std::endl;
    // i_Animals moves in step with place, so impAniamls prints the animal at the place just
    // tested.
    for (int place = 0; place < count_Animals; ++place) {
        if (ing_vrf_n_Animals[place] == place)
            impAniamls();
        ++i_Animals;
    }
    std::cout << "Descripción de la cita: " << i_Consultation->reason << std::endl << std::endl;
}

int main()
{
    select_spanish_ctype();
    // Holds the stored hash, not a password, so it is sized to crypt output.
    char password[CRYPT_OUTPUT_SIZE] = "";
    // A missing or unreadable setting ends the program with status 2 before any login, separate
    // from status 1 for ended input.
    if (!read_setting(password, sizeof password))
        return 2;
    fill_vets();

    bool logged_in = false;
    if (!login(password, &logged_in))
        return 1;
    if (!logged_in) {
        wait_key();
        return 0;
    }

    // animals_Entered is never cleared once set; consultation_Allowed permits one option 2 per
    // option 1; consultation_Created unlocks option 3; times_Entered counts completed option 1
    // runs and only drives the warning.
    int option = 0;
    bool animals_Entered = false;
    bool consultation_Allowed = false;
    bool consultation_Created = false;
    int times_Entered = 0;
    int count_Animals = 0;
    int vet_Index = 0;

    for (bool first_pass = true;; first_pass = false) {
        // Before every menu but the first, ready_to_ask_again decides whether to go on; false
        // means input ended, so records are freed and status is 1.
        if (!first_pass && !ready_to_ask_again()) {
            release_records();
            return 1;
        }
        std::cout << "Menú de opciones" << std::endl;
        std::cout << ">> 1 Ingresar animalito(s)" << std::endl;
        std::cout << ">> 2 Añadir consulta" << std::endl;
        std::cout << ">> 3 Imprimir consulta" << std::endl;
        std::cout << ">> 4 Salir del programa" << std::endl;
        std::cout << "   Opción: ";
        option = 0;   // an answer that stores nothing must not act as the one before
        std::cin >> option;
        clear_screen();

        bool input_ended = false;
        if (option == 1) {
            animals_Entered = true;
            consultation_Allowed = true;
            if (times_Entered > 0)
                std::cout << "Advertencia: Se han eliminado los animales anteriormente ingresados "
                             "para esta nueva consulta." << std::endl << std::endl;
            int count = 0;
            std::cout << "Ingrese la cantidad de animales que va ingresar para la consulta: ";
            std::cin >> count;
            // 1 to 100 keeps every place inside ing_vrf_n_Animals.
            while (!input_ended && (count > 100 || count < 1)) {
                clear_screen();
                error_TSOB02();
                if (!ready_to_ask_again()) {
                    input_ended = true;
                    break;
                }
                std::cout << "Ingrese la cantidad de animales que va ingresar para la consulta: ";
                std::cin >> count;
            }
            if (!input_ended) {
                count_Animals = count;
                // Old marks are cleared before new animals are entered, so choices from an earlier
                // consultation cannot be printed for this batch.
                for (int place = 0; place < count_Animals; ++place)
                    ing_vrf_n_Animals[place] = not_chosen;
                delete[] ing_Animals;
                // The () zeroes every field, so names start empty.
                ing_Animals = new Animal[count_Animals]();
                clear_screen();
            }
            for (int k = 0; !input_ended && k < count_Animals; ++k) {
                Animal& animal = ing_Animals[k];
                int age = 0;
                char type[20] = "";
                int day = 0, month = 0, year = 0;
                bool recognised = false;
                std::cout << "ID " << k + 1 << std::endl;
                animal.id = k + 1;
                // Drops the line end left by the last number read, so read_line gets the name
                // rather than an empty line.
                std::cin.ignore(10000, '\n');
                std::cout << "Nombre: ";
                read_line(animal.name, 20);
                std::cout << "Teléfono: ";
                std::cin >> animal.phone;
                std::cout << "Edad: ";
                std::cin >> age;
                while (age < 1 || age > 30) {
                    error_TSOB02();
                    if (!ready_to_ask_again()) {
                        input_ended = true;
                        break;
                    }
                    std::cout << "Edad: ";
                    std::cin >> age;
                }
                if (input_ended)
                    break;
                animal.age = age;
                std::cin.ignore(10000, '\n');
                // option is 1 here, so vrf_type_Animal applies the age limit of the kind.
                if (!vrf_type_Animal(&recognised, type, &age, &option)) {
                    input_ended = true;
                    break;
                }
                std::strcpy(animal.type, type);
                std::cout << "Nacimiento" << std::endl;
                if (!vrf_date(&day, &month, &year, type, &option, &age)) {
                    input_ended = true;
                    break;
                }
                animal.day = day;
                animal.month = month;
                animal.year = year;
                std::cout << std::endl;
            }
            if (!input_ended)
                ++times_Entered;
        } else if (option == 2) {
            if (!animals_Entered) {
                std::cout << "No puede hacer una consulta sin antes ingresar animales" << std::endl
                          << std::endl;
                continue;
            }
            if (!consultation_Allowed) {
                std::cout << "No se puede hacer mas consultas" << std::endl;
                continue;
            }
            consultation_Created = true;
            // The previous consultation is replaced even before the new one is complete; if input
            // ends meanwhile the program exits, so the half-filled record is never printed.
            delete ing_Consultation;
            ing_Consultation = new Consultation();

            char type[20] = "";
            char vet_id[20] = "";
            int to_add = 0;
            char reason[150] = "";
            char owner[20] = "";
            int day = 0, month = 0, year = 0;
            // Passing age 0 while option is 2 turns off both age rules in vrf_type_Animal and
            // vrf_date.
            int no_age = 0;
            bool recognised = false, found = false;
            std::cin.ignore(10000, '\n');
            std::cout << "Ingrese el tipo de animal que desea hacer su consulta: " << std::endl;
            input_ended = !vrf_type_Animal(&recognised, type, &no_age, &option);
            if (!input_ended) {
                impVets_Consultation(type);
                input_ended = !vrf_Vets(&found, vet_id, &vet_Index);
            }
            if (!input_ended) {
                vrf_type_Animal_Consultation(type, count_Animals);
                std::cout << "Número de animales a añadir a la consulta: ";
                std::cin >> to_add;
                while (to_add > count_Animals || to_add < 1) {
                    error_TSOB02();
                    if (!ready_to_ask_again()) {
                        input_ended = true;
                        break;
                    }
                    std::cout << "Número de animales a añadir a la consulta: ";
                    std::cin >> to_add;
                }
            }
            if (!input_ended) {
                found = false;
                input_ended = !vrf_id_Animal_Consultation(&found, count_Animals, to_add);
            }
            if (!input_ended) {
                std::cout << "Motivo de la consulta: ";
                read_line(reason, 150);
                std::cout << "Nombre del dueño: ";
                read_line(owner, 20);
                std::cout << std::endl << "Fecha de consulta" << std::endl;
                input_ended = !vrf_date(&day, &month, &year, type, &option, &no_age);
            }
            if (!input_ended) {
                std::strcpy(ing_Consultation->owner, owner);
                std::strcpy(ing_Consultation->reason, reason);
                ing_Consultation->day = day;
                ing_Consultation->month = month;
                ing_Consultation->year = year;
                // Only one consultation per batch of animals: another needs option 1 again.
                consultation_Allowed = false;
                std::cout << std::endl;
            }
        } else if (option == 3) {
            if (!consultation_Created) {
                if (!animals_Entered)
                    std::cout << "No puede hacer una consulta sin antes ingresar animales" << std::endl;
                std::cout << "No se ha creado una cita" << std::endl;
                continue;
            }
            // Printing also closes the batch to further consultations.
            consultation_Allowed = false;
            impConsultation(vet_Index, count_Animals);
        } else if (option == 4) {
            finish();
            return 0;
        } else {
            clear_screen();
            error_TSOB01();
            continue;
        }
        // Ended input anywhere in options 1 to 3 leads here, freeing the records and exiting with
        // status 1.
        if (input_ended) {
            release_records();
            return 1;
        }

        // The question: back to the menu or leave.
        while (true) {
            std::cout << "Volver al programa[1] || Salir del programa[2]" << std::endl;
            std::cout << " Opcion: ";
            // Reset so a failed read cannot reuse the menu choice just made.
            option = 0;
            std::cin >> option;
            if (option == 1 || option == 2)
                break;
            std::cout << std::endl;
            error_TSOB01();
            if (!ready_to_ask_again()) {
                release_records();
                return 1;
            }
        }
        if (option == 2) {
            finish();
            return 0;
        }
        clear_screen();
    }
}
