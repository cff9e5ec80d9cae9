// Sources read for the checks of the source tree: the include directives as the preprocessor
// reads them ("#" and "include" with any spaces or tabs around them, quoted and angle forms,
// comments before or after the directive, an include inside a comment being none, lines joined
// by a backslash), the text without its comments, and the calls of the C library's printf family
// that format a floating-point value.
#ifndef SHELL_TESTS_SOURCE_READER_H
#define SHELL_TESTS_SOURCE_READER_H

#include <filesystem>
#include <string>
#include <vector>

struct IncludeZeile {
    std::string header;  // as written between the quotes or the angle brackets
    bool angle;          // <...>
    int line;            // line of the directive, from 1
};

// The includes of a text; a directive that names its header through a macro is left out.
std::vector<IncludeZeile> Includes_In(const std::string& text);
// The includes of a file (none when it cannot be read).
std::vector<IncludeZeile> Includes_Of_File(const std::filesystem::path& file);

// The text with every character of its comments blanked, line breaks kept (string, character
// and raw string literals as they are).
std::string Without_Comments(const std::string& text);

// The calls of the C library's printf family (printf, fprintf, sprintf, snprintf, their v forms,
// dprintf, asprintf; plain, std:: or ::) whose format holds a floating-point conversion (f F e E
// g G a A after flags, width, precision and length): "<name>:<line>: <call> <conversions>". The
// format is read from the string literals of its argument; members of a table (->, .) are no
// call of the library.
std::vector<std::string> Float_Printf_Calls(const std::string& name, const std::string& text);

#endif
