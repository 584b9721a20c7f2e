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

protected:
    void OnCountdownEnd() override { OnOK(); }
};
