/*
 * Tests the veterinary desk program end to end. A table of cases feeds it whole dialogues on
 * standard input and compares its full standard output, plus an exit status for cases cut short.
 * Further tests look for leaked memory on each way out of the desk and for echo handling on a
 * pseudo-terminal. Expected outputs are built by joining the string constants below, so each
 * prompt text is kept in one place and each case lists only the pieces its dialogue passes
 * through. Every dialogue starts with the password, whose hash the tests' setting holds.
 */
#include "harness.h"

#include <signal.h>
#include <termios.h>

// The test setting holds the hash of "Roca Mar".
const std::string pw = "Roca Mar\n";

const std::string welcome = "Bienvenido al programa de consultas veterinarias\n";
// The right password at the first try.
const std::string logged_in = welcome + "Contraseña: \fBienvenido :D\n\n";
// Ends at "Te quedan "; each use adds the tries left and " intentos\n\n", going 3, 2, 1, 0 over
// four misses.
const std::string wrong_try = "Contraseña: \nContraseña incorrecta\nTe quedan ";
const std::string menu =
    "Menú de opciones\n>> 1 Ingresar animalito(s)\n>> 2 Añadir consulta\n>> 3 Imprimir consulta\n"
    ">> 4 Salir del programa\n   Opción: ";
// Asked after each option, before going back to the menu.
const std::string question = "Volver al programa[1] || Salir del programa[2]\n Opcion: ";
const std::string farewell = "\nGracias por usar este programa :D";
// The menu answered with 4: a "\f" then the farewell, with no final line end.
const std::string bye = menu + "\f" + farewell;   // option 4 at the menu
// err1 follows a menu or question answer not offered; err2 and err3, wrapped in blank lines,
// follow a refused value and an age or year that does not fit the kind of animal.
const std::string err1 = "Error TSOB1_0: Opción no disponible\n";
const std::string err2 = "\nError TSOB2_0: Valor no admitido\n\n";
const std::string err3 = "\nError TSOB3_0: El año ingresado no es admtible para el tipo de animal\n\n";
// Shown when animals are entered again while a list exists; the new list replaces the old.
const std::string warning =
    "Advertencia: Se han eliminado los animales anteriormente ingresados para esta nueva consulta.\n\n";
const std::string how_many = "Ingrese la cantidad de animales que va ingresar para la consulta: ";
const std::string kinds = "Tipo de animal\n >>Perros\n >>Gatos\n >>Roedores\n >>Caballos\n";
// no_animals answers a booking or printout before any entry; no_more answers any booking after the
// first, even after a new entry; no_booking answers a printout before any booking.
const std::string no_animals = "No puede hacer una consulta sin antes ingresar animales\n";
const std::string no_more = "No se puede hacer mas consultas\n";
const std::string no_booking = "No se ha creado una cita\n";

// The prompts of one animal entered without an error.
std::string animal_prompts(int id)
{
    // Piped input shows no echo, so the prompts run together; the kind list shows once for a kind
    // accepted at the first try.
    return "ID " + std::to_string(id) + "\nNombre: Teléfono: Edad: " + kinds +
           "Nacimiento\nDia: Mes: Año: \n";
}

// Two animals: a dog and a cat.
const std::string two_in = "1\n2\nFirulais\n5551234\n5\nPerros\n10\n3\n2019\n"
                           "Michi\n05559876\n3\nGatos\n1\n12\n2021\n";
// two_in answers menu option 1 and a count of 2; this is what the desk writes for it, up to the
// question.
const std::string two_out = menu + "\f" + how_many + "\f" + animal_prompts(1) + animal_prompts(2);

// The vet records as printed; the last id has four digits after VET.
const std::string dog_vet = "ID: VET001\nNombre: Zevo Dalvento\nEspecialidad: Perros\nPaís: Ecuador\nEdad: 35\n\n";
const std::string cat_vet = "ID: VET002\nNombre: Nalia Castemora\nEspecialidad: Gatos\nPaís: España\nEdad: 42\n\n";
const std::string horse_vet = "ID: VET0010\nNombre: Pelia Quive\nEspecialidad: Caballos\nPaís: Venezuela\nEdad: 36\n\n";
// The list shown when dogs are the kind asked for a booking.
const std::string dogs_vets =
    "Veterinarios disponibles\n" + dog_vet +
    "ID: VET005\nNombre: Pelia Quive\nEspecialidad: Perros\nPaís: Chile\nEdad: 45\n\n"
    "ID: VET008\nNombre: Tirsen Urbol\nEspecialidad: Perros\nPaís: Costa Rica\nEdad: 28\n\n";
// The dog of two_in as listed; the cat's phone 05559876 shows as 5559876.
const std::string firulais =
    "ID: 1\nNombre: Firulais\nTeléfono: 5551234\nEdad: 5\nTipo: Perros\nNacimiento: 10/3/2019\n\n";
const std::string michi =
    "ID: 2\nNombre: Michi\nTeléfono: 5559876\nEdad: 3\nTipo: Gatos\nNacimiento: 1/12/2021\n\n";
// Entered as "Firulais Maximiliano del Valle": the name keeps its first 19 characters.
const std::string firulais_cut =
    "ID: 1\nNombre: Firulais Maximilian\nTeléfono: 5551234\nEdad: 5\nTipo: Perros\nNacimiento: 10/3/2019\n\n";

// A booking of both animals for dogs with VET001, on 15/6/2024.
const std::string book_in = "2\nPerros\nVET001\n2\n2\n1\nVacunas anuales\nAna Rojas\n15\n6\n2024\n";
// For book_in: the kinds, the dog vets, the entered animals of that kind (only the dog), then one
// ID prompt for each of the 2 animals added, the reason, the owner and the date.
const std::string book_out =
    menu + "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
    "Ingrese el ID del encargado: Animales ingresados\n" + firulais +
    "Número de animales a añadir a la consulta: "
    "Ingrese el ID para la consulta: Ingrese el ID para la consulta: "
    "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: \n";
// Both animals print in ID order, though book_in gives their IDs as 2 then 1.
const std::string printout = "Fecha de consulta: 15/6/2024\n\n" + dog_vet +
                             "Cliente: Ana Rojas\n\nAnimales para la consulta\n" + firulais + michi +
                             "Descripción de la cita: Vacunas anuales\n\n";

// A reason of 149 characters, the most the booking keeps whole.
const std::string reason149(149, 'r');

// Mobile numbers of 10 and 15 digits, beyond int.
const std::string mobiles_in = "1\n2\nFirulais\n3001234567\n5\nPerros\n10\n3\n2019\n"
                               "Michi\n573001234567890\n3\nGatos\n1\n12\n2021\n";
const std::string firulais_mobile =
    "ID: 1\nNombre: Firulais\nTeléfono: 3001234567\nEdad: 5\nTipo: Perros\nNacimiento: 10/3/2019\n\n";
const std::string michi_mobile =
    "ID: 2\nNombre: Michi\nTeléfono: 573001234567890\nEdad: 3\nTipo: Gatos\nNacimiento: 1/12/2021\n\n";

// Each case gives a name, the whole standard input, the exact standard output and, for inputs that
// stop early, the status 1 expected when input runs out. Bounds shown by the cases: the count
// takes 1 to 100, a name and an owner keep 19 characters, a reason keeps 149, and phones of 10 and
// 15 digits print whole while a leading zero is lost.
const Case cases[] = {
    // Login
    {"right_password_first_try_then_leave", pw + "4\n", logged_in + bye},
    {"four_wrong_tries_end_without_farewell", "roca mar\nRoca Mar \n Roca Mar\nRocaMar\nRoca Mar\n",
     welcome + wrong_try + "3 intentos\n\n" + wrong_try + "2 intentos\n\n" + wrong_try +
         "1 intentos\n\n" + wrong_try + "0 intentos\n\n\fMáximos intentos ingresados"},
    {"right_password_at_fourth_try", "a\nb\nc\n" + pw + "4\n",
     welcome + wrong_try + "3 intentos\n\n" + wrong_try + "2 intentos\n\n" + wrong_try +
         "1 intentos\n\nContraseña: \fBienvenido :D\n\n" + bye},
    {"password_line_too_long_fails_and_its_rest_is_dropped",
     "Roca Mar Roca Mar Roca Mar\n" + pw + "4\n",
     welcome + wrong_try + "3 intentos\n\nContraseña: \fBienvenido :D\n\n" + bye},
    // The hash would see only what comes before the NUL.
    {"try_holding_a_nul_never_matches",
     std::string("Roca Mar\0\n", 10) + std::string("Roca Mar\0Gato\n", 14) + pw + "4\n",
     welcome + wrong_try + "3 intentos\n\n" + wrong_try + "2 intentos\n\nContraseña: \fBienvenido :D\n\n" +
         bye},
    {"end_of_input_during_login", "Roca\n",
     welcome + wrong_try + "3 intentos\n\n" + wrong_try + "2 intentos\n\n", 1},

    // Menu and question
    {"menu_answers_not_offered", pw + "0\n5\n-1\nabc\n99999999999\n4\n",
     logged_in + menu + "\f\f" + err1 + menu + "\f\f" + err1 + menu + "\f\f" + err1 + menu +
         "\f\f" + err1 + menu + "\f\f" + err1 + bye},
    {"question_answers_not_offered_then_back_to_menu",
     pw + "1\n1\nFirulais\n5551234\n5\nPerros\n10\n3\n2019\n3\n0\nx\n1\n4\n",
     logged_in + menu + "\f" + how_many + "\f" + animal_prompts(1) + question + "\n" + err1 +
         question + "\n" + err1 + question + "\n" + err1 + question + "\f" + bye},
    {"end_of_input_at_menu", pw, logged_in + menu + "\f\f" + err1, 1},
    {"end_of_input_at_question_releases_the_list", pw + two_in,
     logged_in + two_out + question + "\n" + err1, 1},
    {"leave_at_question_after_entry_and_booking", pw + two_in + "1\n" + book_in + "2\n",
     logged_in + two_out + question + "\f" + book_out + question + farewell},

    // Animal entry
    {"count_refused_after_clear_and_100_accepted",
     pw + "1\n0\n101\n-3\nabc\n100\n",
     logged_in + menu + "\f" + how_many + "\f" + err2 + how_many + "\f" + err2 + how_many + "\f" +
         err2 + how_many + "\f" + err2 + how_many + "\fID 1\nNombre: Teléfono: Edad: " + err2,
     1},
    {"age_bounds_and_kind_limits",
     // age 0, 31 refused; 30 is too old for a dog, fine for a horse
     pw + "1\n3\nA\n1\n0\n31\n30\nPerros\nCaballos\n1\n1\n1994\n"
          // 21 is too old for a dog and a cat: the kind is read again without the list
          "B\n2\n21\nPerros\nGatos\nCaballos\n2\n2\n2003\n"
          // a kind in lower case brings the list back without a message
          "C\n3\n3\nperros\nRoedores\n3\n3\n2021\n2\n",
     logged_in + menu + "\f" + how_many + "\fID 1\nNombre: Teléfono: Edad: " + err2 + "Edad: " +
         err2 + "Edad: " + kinds + err3 + "Nacimiento\nDia: Mes: Año: \n" +
         "ID 2\nNombre: Teléfono: Edad: " + kinds + err3 + err3 +
         "Nacimiento\nDia: Mes: Año: \n" + "ID 3\nNombre: Teléfono: Edad: " + kinds + kinds +
         "Nacimiento\nDia: Mes: Año: \n" + question + farewell},
    {"largest_ages_accepted_and_rodent_of_four_refused",
     pw + "1\n3\nA\n1\n20\nPerros\n1\n1\n2004\nB\n1\n3\nRoedores\n1\n1\n2021\n"
          "C\n1\n4\nRoedores\nGatos\n1\n1\n2020\n2\n",
     logged_in + menu + "\f" + how_many + "\f" + animal_prompts(1) + animal_prompts(2) +
         "ID 3\nNombre: Teléfono: Edad: " + kinds + err3 + "Nacimiento\nDia: Mes: Año: \n" +
         question + farewell},
    {"birth_date_rules",
     // day 0 and 32, month 13 and 0 refused; Feb 30 refused with the day kept; Apr 31 kept;
     // age 5 must be born in 2019: 2020 one block, 1990 two
     pw + "1\n2\nA\n1\n5\nPerros\n0\n32\n31\n13\n0\n2\n4\n2020\n1990\n2019\n"
          // Feb 29 in any year; rodent of 2 born 2005: the age block then the rodent block
          "B\n1\n2\nRoedores\n29\n2\n2005\n2022\n2\n",
     logged_in + menu + "\f" + how_many + "\fID 1\nNombre: Teléfono: Edad: " + kinds +
         "Nacimiento\nDia: " + err2 + "Dia: " + err2 + "Dia: Mes: " + err2 + "Mes: " + err2 +
         "Mes: " + err2 + "Mes: Año: " + err2 + "Año: " + err2 + err2 + "Año: \n" +
         "ID 2\nNombre: Teléfono: Edad: " + kinds + "Nacimiento\nDia: Mes: Año: " + err2 + err3 +
         "Año: \n" + question + farewell},
    {"february_30_refused_and_only_the_month_asked_again",
     pw + "1\n1\nA\n1\n5\nPerros\n30\n2\n3\n2019\n2\n",
     logged_in + menu + "\f" + how_many + "\fID 1\nNombre: Teléfono: Edad: " + kinds +
         "Nacimiento\nDia: Mes: " + err2 + "Mes: Año: \n" + question + farewell},
    {"name_too_long_keeps_19_and_the_phone_age_and_date_are_read",
     pw + "1\n1\nFirulais Maximiliano del Valle\n5551234\n5\nPerros\n10\n3\n2019\n1\n"
          "2\nPerros\nVET001\n1\n1\nx\ny\n1\n1\n2024\n1\n3\n2\n",
     logged_in + menu + "\f" + how_many + "\f" + animal_prompts(1) + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
         "Ingrese el ID del encargado: Animales ingresados\n" + firulais_cut +
         "Número de animales a añadir a la consulta: Ingrese el ID para la consulta: "
         "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: \n" +
         question + "\f" + menu + "\fFecha de consulta: 1/1/2024\n\n" + dog_vet +
         "Cliente: y\n\nAnimales para la consulta\n" + firulais_cut + "Descripción de la cita: x\n\n" +
         question + farewell},
    {"phones_beyond_int_are_kept_whole", pw + mobiles_in + "1\n" + book_in + "1\n3\n2\n",
     logged_in + two_out + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
         "Ingrese el ID del encargado: Animales ingresados\n" + firulais_mobile +
         "Número de animales a añadir a la consulta: "
         "Ingrese el ID para la consulta: Ingrese el ID para la consulta: "
         "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: \n" +
         question + "\f" + menu + "\fFecha de consulta: 15/6/2024\n\n" + dog_vet +
         "Cliente: Ana Rojas\n\nAnimales para la consulta\n" + firulais_mobile + michi_mobile +
         "Descripción de la cita: Vacunas anuales\n\n" + question + farewell},
    {"second_entry_warns_and_replaces_the_list",
     // phone 05559876 shows without its zero; the new entry starts again at id 1
     pw + two_in + "1\n1\n1\nRex\n42\n7\nPerros\n1\n1\n2017\n1\n2\nPerros\nVET005\n1\n1\nr\no\n1\n1\n2024\n1\n3\n2\n",
     logged_in + two_out + question + "\f" + menu + "\f" + warning + how_many + "\f" +
         animal_prompts(1) + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
         "Ingrese el ID del encargado: Animales ingresados\n"
         "ID: 1\nNombre: Rex\nTeléfono: 42\nEdad: 7\nTipo: Perros\nNacimiento: 1/1/2017\n\n"
         "Número de animales a añadir a la consulta: Ingrese el ID para la consulta: "
         "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: \n" +
         question + "\f" + menu + "\fFecha de consulta: 1/1/2024\n\n"
         "ID: VET005\nNombre: Pelia Quive\nEspecialidad: Perros\nPaís: Chile\nEdad: 45\n\n"
         "Cliente: o\n\nAnimales para la consulta\n"
         "ID: 1\nNombre: Rex\nTeléfono: 42\nEdad: 7\nTipo: Perros\nNacimiento: 1/1/2017\n\n"
         "Descripción de la cita: r\n\n" +
         question + farewell},

    // Booking
    {"booking_before_any_entry_refused", pw + "2\n4\n", logged_in + menu + "\f" + no_animals + "\n" + bye},
    {"booking_rules",
     // vet ids in lower case, with a blank, too long: asked again; VET0010 is row 9 even for dogs.
     // No rodents entered: nothing listed. Number 0 and 3 refused; ids 0 and 3 not registered;
     // ids 2 then 1 print as 1 then 2.
     pw + two_in + "1\n2\nRoedores\nvet001\nVET001 \nVET001VET001VET001VET001\nVET0010\n0\n3\n2\n0\n3\n2\n1\n"
          "Control\nLuis\n1\n1\n2009\n2010\n1\n3\n2\n",
     logged_in + two_out + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds +
         "Veterinarios disponibles\n"
         "ID: VET003\nNombre: Tirsen Urbol\nEspecialidad: Roedores\nPaís: Mexico\nEdad: 30\n\n"
         "ID: VET006\nNombre: Zevo Dalvento\nEspecialidad: Roedores\nPaís: Colombia\nEdad: 33\n\n"
         "Ingrese el ID del encargado: Ingrese el ID del encargado: Ingrese el ID del encargado: "
         "Ingrese el ID del encargado: Animales ingresados\n"
         "Número de animales a añadir a la consulta: " + err2 +
         "Número de animales a añadir a la consulta: " + err2 +
         "Número de animales a añadir a la consulta: "
         "Ingrese el ID para la consulta: \nID no registrada\n"
         "Ingrese el ID para la consulta: \nID no registrada\n"
         "Ingrese el ID para la consulta: Ingrese el ID para la consulta: "
         "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: " + err3 +
         "Año: \n" + question + "\f" + menu + "\fFecha de consulta: 1/1/2010\n\n" + horse_vet +
         "Cliente: Luis\n\nAnimales para la consulta\n" + firulais + michi +
         "Descripción de la cita: Control\n\n" + question + farewell},
    {"booking_other_specialty_id_twice_year_bounds",
     // dogs with VET002 (cats); id 1 twice marks one animal; 2025 refused, 1994 accepted;
     // the reason of 149 characters is kept whole
     pw + two_in + "1\n2\nPerros\nVET002\n2\n1\n1\n" + reason149 + "\nAna\n3\n4\n2025\n1994\n1\n3\n2\n",
     logged_in + two_out + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
         "Ingrese el ID del encargado: Animales ingresados\n" + firulais +
         "Número de animales a añadir a la consulta: "
         "Ingrese el ID para la consulta: Ingrese el ID para la consulta: "
         "Motivo de la consulta: Nombre del dueño: \nFecha de consulta\nDia: Mes: Año: " + err2 +
         "Año: \n" + question + "\f" + menu + "\fFecha de consulta: 3/4/1994\n\n" + cat_vet +
         "Cliente: Ana\n\nAnimales para la consulta\n" + firulais + "Descripción de la cita: " +
         reason149 + "\n\n" + question + farewell},
    {"reason_and_owner_too_long_keep_what_fits_and_the_date_is_read",
     pw + two_in + "1\n2\nPerros\nVET001\n2\n2\n1\n" + reason149 + " y algo mas\n" +
         "Maria Fernanda Lopez Ruiz\n15\n6\n2024\n1\n3\n2\n",
     logged_in + two_out + question + "\f" + book_out + question + "\f" + menu +
         "\fFecha de consulta: 15/6/2024\n\n" + dog_vet +
         "Cliente: Maria Fernanda Lope\n\nAnimales para la consulta\n" + firulais + michi +
         "Descripción de la cita: " + reason149 + "\n\n" + question + farewell},
    {"second_booking_for_one_entry_refused", pw + two_in + "1\n" + book_in + "1\n2\n4\n",
     logged_in + two_out + question + "\f" + book_out + question + "\f" + menu + "\f" + no_more + bye},
    {"end_of_input_during_booking_releases_both", pw + two_in + "1\n2\nPerros\nVET001\n",
     logged_in + two_out + question + "\f" + menu +
         "\fIngrese el tipo de animal que desea hacer su consulta: \n" + kinds + dogs_vets +
         "Ingrese el ID del encargado: Animales ingresados\n" + firulais +
         "Número de animales a añadir a la consulta: " + err2,
     1},

    // Printout
    {"printout_before_any_entry_refused", pw + "3\n4\n",
     logged_in + menu + "\f" + no_animals + no_booking + bye},
    {"printout_before_booking_refused_then_booking_allowed", pw + two_in + "1\n3\n" + book_in + "2\n",
     logged_in + two_out + question + "\f" + menu + "\f" + no_booking + book_out + question + farewell},
    {"printout_twice_then_booking_refused", pw + two_in + "1\n" + book_in + "1\n3\n1\n3\n1\n2\n4\n",
     logged_in + two_out + question + "\f" + book_out + question + "\f" + menu + "\f" + printout +
         question + "\f" + menu + "\f" + printout + question + "\f" + menu + "\f" + no_more + bye},
    {"printout_after_a_new_entry_has_no_animals",
     pw + two_in + "1\n" + book_in + "1\n1\n1\nRex\n42\n7\nPerros\n1\n1\n2017\n1\n3\n1\n2\n4\n",
     logged_in + two_out + question + "\f" + book_out + question + "\f" + menu + "\f" + warning +
         how_many + "\f" + animal_prompts(1) + question + "\f" + menu +
         "\fFecha de consulta: 15/6/2024\n\n" + dog_vet +
         "Cliente: Ana Rojas\n\nAnimales para la consulta\nDescripción de la cita: Vacunas anuales\n\n" +
         question + "\f" + menu + "\f" + no_more + bye},
};
RUN_CASES(cases);

namespace {

// The desk's globals keep its blocks reachable, which hides a missed release from the
// leak check; without globals as roots, a block the desk took and kept shows up with
// a frame of the desk's own source.
TEST(Release, EveryLeavingPathGivesBackWhatItTook)
{
#if !defined(__SANITIZE_ADDRESS__)
    // Without AddressSanitizer no leak check runs, so the test is skipped.
    GTEST_SKIP() << "only a sanitize build sees the free store";
#endif
    // Each input leaves the desk by another route: the farewell from the question or the menu,
    // after a second entry and booking, end of input at the question, in a booking, in a new entry
    // or after a printout, and both ends of the login.
    const std::string paths[] = {
        pw + two_in + "1\n" + book_in + "2\n",
        pw + two_in + "1\n" + book_in + "1\n4\n",
        pw + two_in + "1\n" + book_in + "1\n1\n1\nRex\n42\n7\nPerros\n1\n1\n2017\n1\n"
             "2\nPerros\nVET001\n1\n1\nr\no\n1\n1\n2024\n2\n",
        pw + two_in,
        pw + two_in + "1\n2\nPerros\nVET001\n",
        pw + two_in + "1\n" + book_in + "1\n1\n0\n",
        pw + two_in + "1\n" + book_in + "1\n3\n",
        pw + "4\n",
        "a\nb\nc\nd\n",
    };
    // Set in this process, so each run started below inherits it; unset again after the loop.
    setenv("LSAN_OPTIONS", "use_globals=0", 1);
    for (const auto& input : paths) {
        Outcome o = run_piped(PROGRAM, input);
        // A leak with frames in the desk's own code names caninos.cpp in the report.
        EXPECT_EQ(o.err.find("caninos.cpp"), std::string::npos) << readable(input) << "\n" << o.err;
    }
    unsetenv("LSAN_OPTIONS");
}

TEST(Terminal, PasswordIsNotEchoedAndEchoComesBack)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("Contraseña: "));
    // The password is typed only once echo is off.
    ASSERT_TRUE(pty.wait_for_no_echo());
    pty.type("Roca Mar\n");
    ASSERT_TRUE(pty.wait_for("Bienvenido :D"));
    ASSERT_TRUE(pty.wait_for("   Opción: "));
    // At the menu the terminal is back in line mode, so the answer 4 is echoed.
    ASSERT_TRUE(pty.wait_for_line_mode());
    pty.type("4\n");
    ASSERT_TRUE(pty.wait_for("Gracias por usar este programa :D"));
    // After the farewell the desk waits in raw mode for one key; "k" lets it end.
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
    // The password is not in the output, but the menu answer is, echoed with CR LF.
    EXPECT_EQ(pty.output().find("Roca"), std::string::npos) << readable(pty.output());
    EXPECT_NE(pty.output().find("   Opción: 4\r\n"), std::string::npos) << readable(pty.output());
}

// Output held after the banner stops the desk at its prompt, unless that was written
// already: either way echo must be off by then.
TEST(Terminal, PasswordPromptShowsOnlyOnceEchoIsOff)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("Bienvenido al programa de consultas veterinarias\r\n"));
    // Held right after the banner, so the next write stops the desk if the prompt has not been
    // written yet.
    pty.hold_output();
    ASSERT_TRUE(pty.wait_for_held_write("Contraseña: "));
    // Read while the desk is stopped at the prompt.
    EXPECT_EQ(pty.local_flags() & ECHO, 0u) << "echo on as the prompt is written";
    pty.release_output();
    ASSERT_TRUE(pty.wait_for("Contraseña: "));
    pty.type("Roca Mar\n");
    // Status 0 needs both the menu answer 4 and a key at the farewell.
    ASSERT_TRUE(pty.wait_for("   Opción: "));
    pty.type("4\n");
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
    EXPECT_EQ(pty.output().find("Roca"), std::string::npos) << readable(pty.output());
}

TEST(Terminal, CtrlCAtThePasswordGivesTheEchoBack)
{
    PtySession pty(PROGRAM, {}, "C.UTF-8");
    ASSERT_TRUE(pty.wait_for(utf8(u8"Contraseña: ")));
    ASSERT_TRUE(pty.wait_for_no_echo());
    // Ctrl-C in the middle of the password, with echo still off.
    pty.type("Roca\x03");
    // -1 pairs with ended_by reporting SIGINT: the desk was ended by the signal, not by exit.
    EXPECT_EQ(pty.wait_exit(), -1);
    EXPECT_EQ(pty.ended_by(), SIGINT);
    // The flags match those seen at the start, so the desk put echo back before the signal ended
    // it.
    EXPECT_EQ(pty.local_flags(), pty.first_local_flags());
}

} // namespace
