#include "app/SeException.h"

#include <cstdio>
#include <cstring>

namespace {
struct CodeName {
    std::uint32_t code;
    const char* name;
};
constexpr CodeName kCodes[] = {
    {0xC0000005u, "ACCESS_VIOLATION"},        {0x80000002u, "DATATYPE_MISALIGNMENT"},
    {0x80000003u, "BREAKPOINT"},              {0x80000004u, "SINGLE_STEP"},
    {0xC000008Cu, "ARRAY_BOUNDS_EXCEEDED"},   {0xC000008Du, "FLT_DENORMAL_OPERAND"},
    {0xC000008Eu, "FLT_DIVIDE_BY_ZERO"},      {0xC000008Fu, "FLT_INEXACT_RESULT"},
    {0xC0000090u, "FLT_INVALID_OPERATION"},   {0xC0000091u, "FLT_OVERFLOW"},
    {0xC0000092u, "FLT_STACK_CHECK"},         {0xC0000093u, "FLT_UNDERFLOW"},
    {0xC0000094u, "INT_DIVIDE_BY_ZERO"},      {0xC0000095u, "INT_OVERFLOW"},
    {0xC0000096u, "PRIV_INSTRUCTION"},        {0xC0000006u, "IN_PAGE_ERROR"},
    {0xC000001Du, "ILLEGAL_INSTRUCTION"},     {0xC0000025u, "NONCONTINUABLE_EXCEPTION"},
    {0xC00000FDu, "STACK_OVERFLOW"},          {0xC0000026u, "INVALID_DISPOSITION"},
    {0x80000001u, "GUARD_PAGE"},              {0xC0000008u, "INVALID_HANDLE"},
};
} // namespace

const char* SeCodeName(std::uint32_t code) {
    for (const auto& c : kCodes)
        if (c.code == code) return c.name;
    return nullptr;
}

bool CException::GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (buffer && size > 0) buffer[0] = '\0';
    return false;
}

int CException::ReportError(unsigned, unsigned) const { return 0; }

CSeException::CSeException(std::uint32_t code, const SeExceptionPointers* pointers)
    : m_nSeCode(code), m_pExcPointers(pointers) {}

bool CSeException::FormatMessageText(std::string& out) const {
    const char* name = SeCodeName(m_nSeCode);
    if (!name) {
        out = "Unknown exception.";
        return false;
    }
    const auto address = m_pExcPointers ? static_cast<unsigned long long>(m_pExcPointers->exceptionAddress) : 0ULL;
    char buf[160];
    std::snprintf(buf, sizeof buf, "Exception %s (0x%.8x) at address 0x%.8llx.", name,
                  static_cast<unsigned>(m_nSeCode), address);
    out = buf;
    return true;
}

bool CSeException::GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext) const {
    if (helpContext) *helpContext = 0;
    std::string text;
    FormatMessageText(text);
    if (!buffer || size == 0) return false;
    if (text.size() >= size) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// A fault that escapes a handler ends that one message quietly.
int CSeException::ReportError(unsigned, unsigned) const {
    std::string text;
    FormatMessageText(text);
    return 0;
}

const char* CSeException::what() const noexcept {
    FormatMessageText(m_what);
    return m_what.c_str();
}

void SeTranslator(std::uint32_t code, const SeExceptionPointers* pointers) {
    throw new CSeException(code, pointers);
}
