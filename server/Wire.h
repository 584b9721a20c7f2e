#pragma once
// The wire form both ways: fields each ended by "|", and the one check every outgoing message passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mgserver {

using Message = std::vector<std::string>; // the code first ("*" and its letter, "$" and its letter)

struct RelayRule;

// Why the client's reader could not take this message, or "" when it can. `relay` is the rule of a "$"
// message's received letter (null for every other code); `atTable` whether the addressee sits at a table.
std::string CheckOutgoing(const Message& m, const RelayRule* relay, bool atTable);

// "A|B|" for {"A", "B"}.
std::string Encode(const Message& m);

// Cuts a byte stream into fields; a field's last "|" is not part of it.
class FieldSplitter {
public:
    // Appends bytes; false when the unfinished field grows past `maxField`.
    bool Append(const char* data, std::size_t n, std::size_t maxField);
    // Appends bytes; a field past `maxField` keeps only its first maxField + 1 bytes (so that every
    // check refuses it) and the rest up to its "|" is passed over. The number of such fields cut.
    int AppendCutting(const char* data, std::size_t n, std::size_t maxField);
    // Bytes of the unfinished field, the cut ones included.
    std::size_t UnfinishedBytes() const { return m_partial.size() + m_skipped; }
    std::vector<std::string>& Fields() { return m_fields; }
    std::size_t PartialBytes() const { return m_partial.size(); }

private:
    std::string m_partial;
    std::size_t m_skipped = 0; // passed over of the unfinished field
    std::vector<std::string> m_fields;
};

// The client's login character rule: letters A-Z and a-z, digits, "_" and "-".
bool IsValidLoginText(const std::string& text);
// "" when the name may be an account's name, else the reason.
std::string NameProblem(const std::string& name);
// Passwords: 3 to 12 characters of the login characters.
bool IsValidPassword(const std::string& password);
// The client's e-mail test, repeated here so that the server holds the same line.
bool IsValidEmail(const std::string& text);
// Only digits, 1 to `maxLen` of them.
bool IsNumber(const std::string& text, std::size_t maxLen);
// The lobby's table password characters: ASCII letters, digits and _ - blank ) ( : ? ! + , . ; = @ / %.
bool IsTablePassword(const std::string& text);
// Chips in hundredths as the client reads them: "1000", "12.50".
std::string Money(std::int64_t cents);
// A price as the client writes it ("200", "200.00", "0.5"): false for anything else, negatives included.
bool ParseMoney(const std::string& text, std::int64_t* cents);
// Lower-case copy (ASCII).
std::string Lower(std::string text);
// A text for the log: at most `max` bytes, control bytes shown as "?".
std::string Printable(const std::string& text, std::size_t max = 120);

} // namespace mgserver
