#pragma once
// The chat's emoticon codes in the order of their pictures. The client draws them; the server
// tells a line with one from a line without (rooms may forbid them).
#include <array>

inline constexpr std::array<const char*, 75> kEmoticonCodes = {
    ":)",       ":(",       ":D",        "(cool)",  "(oh)",       ";)",        ";(",      "(grin)",
    "(blush)",  "(kiss)",   ":P",        "(sleep)", "(puke)",     "(wasntme)", "(hi)",    "(envy)",
    "(clap)",   ":?",       "(whew)",    "(nod)",   "(happy)",    "(rofl)",    "(box)",   "(shake)",
    "(y)",      "(n)",      "(chuckle)", "(clock)", "(club)",     "(diamond)", "(heart)", "(spade)",
    "(flex)",   "(music)",  ";/",        "(yawn)",  ":@",         "(emo)",     "(deal)",  "(devil)",
    "(wait)",   "(makeup)", "(:[",       ":[",      "(dull)",     "(doh)",     ":8",      ":s",
    "(bow)",    "(party)",  "(call)",    "(hug)",   "(h)",        "(u)",       "(rain)",  "(sun)",
    "(smirk)",  "(mail)",   "(pizza)",   "(cake)",  "(cash)",     "(flower)",  "(movie)", "(dance)",
    "(drink)",  "(drunk)",  "(smoke)",   "(rock)",  "(headbang)", "(fubar)",   "(mmm)",   "(phone)",
    "(coffee)", "(beer)",   ":x",
};
