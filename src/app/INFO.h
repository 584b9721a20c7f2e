#pragma once
#include <string>

#include "app/OK.h"

// A titled information box with a message area.
class CINFO : public CCountdownBox {
public:
    explicit CINFO(CWnd* parent = nullptr);
    void SetText(const std::string& text) { m_Text = text; }
    bool OnInitDialog() override;
    std::string m_Text;
    // The box waits for its OK, without a count-down: a notice for somebody who may be away.
    bool m_Lasting = false;

protected:
    void OnCountdownEnd() override { OnOK(); }
};
