#pragma once
#include <string>

#include "app/OK.h"

// A question with Yes and No; the count-down answers No.
class CYESNO : public CCountdownBox {
public:
    explicit CYESNO(CWnd* parent = nullptr);
    void SetText(const std::string& text) { m_Text = text; }
    bool OnInitDialog() override;
    void OnClicked(int id) override;
    void OnYes();
    void OnNo();
    std::string m_Text;

protected:
    void OnCountdownEnd() override { OnNo(); }
};
