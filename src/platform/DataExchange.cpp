// Dialog data exchange and validation with the behaviour and the messages of the original class
// library: a value that does not parse or is out of range shows its message, the focus goes to the
// control, and UpdateData returns false with the dialog still open.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/TextTranslator.h"
#include "platform/qt/QtWnd.h"

using namespace platform::qt;

namespace {
platform::TextTranslator g_translator = nullptr;
}

void platform::SetTextTranslator(TextTranslator translator) {
    g_translator = translator;
}

std::string platform::Translate(const std::string& english) {
    return g_translator ? g_translator(english) : english;
}

void CDataExchange::Fail() {
    throw DataExchangeFailure{};
}

namespace {

CControl* Prepare(CDataExchange* pDX, int id) {
    pDX->m_lastControl = id;
    return pDX->m_pDlgWnd->GetDlgItem(id);
}

unsigned FindTemplateStyle(CDataExchange* pDX, int id) {
    if (const DialogTemplate* t = platform::FindDialogTemplate(pDX->m_pDlgWnd->TemplateId()))
        for (const ControlTemplate& c : t->controls)
            if (c.id == id) return c.style;
    return 0;
}

void FailWith(CDataExchange* pDX, const std::string& message) {
    platform::AfxMessageBox(message, MB_ICONWARNING);
    pDX->Fail();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Leading and trailing blanks are allowed around the number; anything else is an error.
std::string TrimBlanks(const std::string& text) {
    std::size_t i = 0, e = text.size();
    while (i < e && IsSpace(text[i]))
        ++i;
    while (e > i && IsSpace(text[e - 1]))
        --e;
    return text.substr(i, e - i);
}

bool ParseWholeInt(const std::string& text, int& out) {
    const std::string core = TrimBlanks(text);
    if (core.empty()) return false;
    const char* s = core.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseWholeDouble(const std::string& text, double& out) {
    const std::string core = TrimBlanks(text);
    if (core.empty()) return false;
    const char* s = core.c_str();
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s, &end);
    if (end == s || *end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

std::string FormatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", DBL_DIG, v);
    return buf;
}

// Characters as the user counts them (code points of the UTF-8 text).
int CharCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Fills each "%d" of a translated text in turn; the text comes from a language file, so it is never
// handed to printf as a format.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
    std::size_t from = 0;
    for (const std::string& v : values) {
        const std::size_t at = text.find("%d", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        from = at + v.size();
    }
    return text;
}

} // namespace

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    if (pDX->m_bSaveAndValidate)
        value = c->GetWindowText();
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    if (pDX->m_bSaveAndValidate) {
        int v = 0;
        if (!ParseWholeInt(c->GetWindowText(), v))
            FailWith(pDX, platform::Translate("Please enter an integer."));
        value = v;
    } else {
        c->SetWindowText(std::to_string(value));
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseWholeDouble(c->GetWindowText(), v))
            FailWith(pDX, platform::Translate("Please enter a number."));
        value = v;
    } else {
        c->SetWindowText(FormatDouble(value));
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    auto* b = dynamic_cast<CButton*>(c);
    if (!b) return;
    if (pDX->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    CDialog* d = pDX->m_pDlgWnd;
    auto* first = FindControl(*d, firstId);
    pDX->m_lastControl = firstId;
    if (!first) return;
    auto& controls = DialogAccess::State(*d).controls;
    int index = static_cast<int>(first - controls.data());
    std::vector<QWidget*> group = RadioGroup(d, index);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            Bridge* b = BridgeOf(group[i]);
            auto* r = b ? dynamic_cast<CButton*>(b->target) : nullptr;
            if (r && r->GetCheck() == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i < group.size(); ++i)
            if (Bridge* b = BridgeOf(group[i]))
                if (auto* r = dynamic_cast<CButton*>(b->target))
                    r->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    auto* cb = dynamic_cast<CComboBox*>(c);
    if (!cb) return;
    if (pDX->m_bSaveAndValidate)
        index = cb->GetCurSel();
    else
        cb->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    auto* cb = dynamic_cast<CComboBox*>(c);
    if (!cb) return;
    const bool editable = (FindTemplateStyle(pDX, id) & ctl::Editable) != 0;
    if (pDX->m_bSaveAndValidate) {
        int sel = cb->GetCurSel();
        value = editable ? cb->GetWindowText() : sel < 0 ? std::string() : cb->GetLBText(sel);
    } else if (cb->SelectString(-1, value) < 0) {
        cb->SetCurSel(-1);
        if (editable) cb->SetWindowText(value); // a typed text that is not in the list stays
    }
}

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
    CControl* c = Prepare(pDX, id);
    if (!c) return;
    auto* s = dynamic_cast<CSliderCtrl*>(c);
    if (!s) return;
    if (pDX->m_bSaveAndValidate)
        value = s->GetPos();
    else
        s->SetPos(value);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int lo, int hi) {
    if (!pDX->m_bSaveAndValidate) return;
    if (value < lo || value > hi)
        FailWith(pDX, Fill(platform::Translate("Please enter an integer between %d and %d."),
                           {std::to_string(lo), std::to_string(hi)}));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double lo, double hi) {
    if (!pDX->m_bSaveAndValidate) return;
    if (value < lo || value > hi)
        FailWith(pDX, Fill(platform::Translate("Please enter a number between %d and %d."),
                           {FormatDouble(lo), FormatDouble(hi)}));
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int max) {
    if (!pDX->m_bSaveAndValidate) {
        // Showing the value: the edit itself stops the user at the limit.
        if (CControl* c = pDX->m_pDlgWnd->GetDlgItem(pDX->m_lastControl); c && c->Kind() == ControlKind::Edit)
            if (auto* e = dynamic_cast<CEdit*>(c)) e->SetLimitText(max);
        return;
    }
    if (CharCount(value) > max)
        FailWith(pDX, Fill(platform::Translate("Please enter no more than %d characters."),
                           {std::to_string(max)}));
}
