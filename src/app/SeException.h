#pragma once
// Hardware and system faults described as an exception of the program's own family. A signal
// cannot safely become a C++ exception, so nothing installs SeTranslator as a handler: the
// platform's event guards catch what escapes a handler instead. The class keeps the names and
// texts so that a fault that is reported reads the same.
#include <cstdint>
#include <exception>
#include <string>

// The fault record handed over with a code: where it happened.
struct SeExceptionPointers {
    std::uintptr_t exceptionAddress = 0;
};

class CException : public std::exception {
public:
    ~CException() override = default;
    virtual bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const;
    virtual int ReportError(unsigned type = 0, unsigned messageId = 0) const;
    void Delete() { delete this; }
};

class CSeException : public CException {
public:
    CSeException(std::uint32_t code, const SeExceptionPointers* pointers);
    ~CSeException() override = default;

    bool FormatMessageText(std::string& out) const;
    bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const override;
    int ReportError(unsigned type = 0, unsigned messageId = 0) const override;
    const char* what() const noexcept override;

    std::uint32_t m_nSeCode;
    const SeExceptionPointers* m_pExcPointers;

private:
    mutable std::string m_what;
};

// Throws a CSeException for a code, as a pointer that the catch site deletes.
[[noreturn]] void SeTranslator(std::uint32_t code, const SeExceptionPointers* pointers);
// The name of a known fault code ("ACCESS_VIOLATION"), or nullptr.
const char* SeCodeName(std::uint32_t code);
