#pragma once
// Text routines the online code (and the rest of the program) shares: what a name, field or address
// from the server may hold, cutting UTF-8 text, and query values for web addresses.
#include <cstddef>
#include <string>
#include <vector>

namespace onlinetext {

// ASCII letters in lower case; other bytes stay.
std::string Lower(std::string s);
// Space, tab, carriage return, line feed, form feed or vertical tab.
bool IsBlank(char c);
// Every occurrence of `from` (not empty) replaced, left to right, without rescanning the inserted text.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to);

// Characters (not bytes) of UTF-8 text; a malformed byte counts as one.
std::size_t Utf8Length(const std::string& text);
// At most `count` characters of UTF-8 text (never cut inside a letter); `cut` tells whether
// anything was left off.
std::string Utf8Left(const std::string& text, std::size_t count, bool& cut);
// At most `maxBytes` bytes of UTF-8 text, never cut inside a letter.
std::string Utf8LeftBytes(const std::string& text, std::size_t maxBytes);

// Percent-encodes every byte but the unreserved ones (RFC 3986), for a value in a query.
std::string PercentEncode(const std::string& text);
// A user's profile page on the site at `domain`, in `language`; both values percent-encoded.
std::string UserPage(const std::string& domain, const std::string& name, const std::string& language);

// A text without control characters.
bool IsPrintable(const std::string& text);
bool AllPrintable(const std::vector<std::string>& fields);
// One field of an outgoing message: not empty and no separator.
bool IsFieldText(const std::string& text);
// A user name as the server gives it: 1..maxLength bytes, no control character, no blank, and
// usable in a file name ("_" + name + ".gif") and a settings key (no "/", "\", "|", ";").
bool IsPlainName(const std::string& name, std::size_t maxLength = 20);
// A host name or an IPv4 or IPv6 address: letters, digits, ".", "-", "_", ":", "[" and "]".
bool IsHostAddress(const std::string& address);
// An http or https address without blanks or control characters.
bool IsWebAddress(const std::string& address);

// Decimal digits only (1..9 of them), value in [lo, hi].
bool ParseInt(const std::string& text, int lo, int hi, int& value);
// The leading number of a text (optional sign, digits, decimals); false when there is none or it
// is beyond +-1e12.
bool ParseLeadingNumber(const std::string& text, double& value);

} // namespace onlinetext
