// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

/* Makes Qt 6.4 honour QT_NO_CPU_FEATURE, for running the tests as on a processor without the
 * instruction sets named there (tests/tools/as_plainer_processor).
 *
 * Qt reads the variable, splits it with strtok_r and compares each word with its own names of
 * the features; those names start with a space, so no word ever matches and the variable has no
 * effect. Preloaded, this strtok_r hands Qt's feature detection each word with that space in
 * front, and every other caller what the C library gives. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <string.h>

typedef char *(*Strtok)(char *, const char *, char **);

char *strtok_r(char *text, const char *delimiters, char **rest) {
    static Strtok real;
    if (!real)
        real = (Strtok)dlsym(RTLD_NEXT, "strtok_r");
    char *word = real(text, delimiters, rest);
    Dl_info caller;
    if (!word || !dladdr(__builtin_return_address(0), &caller) || !caller.dli_sname ||
        strcmp(caller.dli_sname, "qDetectCpuFeatures") != 0)
        return word;
    static __thread char spaced[64];
    const size_t length = strlen(word);
    if (length + 2 > sizeof spaced)
        return word;
    spaced[0] = ' ';
    memcpy(spaced + 1, word, length + 1);
    return spaced;
}
