// The desk's password, as caninos reads it and caninos-passwd writes it: in one place,
// so that the two can never disagree.
#pragma once

#include <cstddef>
#include <string>

// The setting's file: CANINOS_PASSWORD_FILE, else caninos/password in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config); empty when none is known.
std::string setting_path();

// Whether the setting's line (without its line end) is a yescrypt hash of the form
// caninos-passwd writes, checked without hashing. A NUL anywhere makes it no hash.
bool valid_setting(const char* line, std::size_t length);

// Writes the prompt and reads one password line into an array of 20, not echoed on a
// terminal: echo goes off before the prompt shows, so nothing typed as soon as it
// shows is shown. True when the line stands whole in the text: it fit, and held no
// NUL that would hide the rest of it from the hash.
bool read_password(char* text, const char* prompt);
