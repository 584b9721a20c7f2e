#pragma once
// A connection that keeps what is sent and lets a test fill the receive buffer.
#include <string>
#include <vector>

#include "view/PlenvoView.h"

class FakeLink : public COnlineLink {
public:
    std::string buffer;
    std::vector<std::string> sent; // whole messages as they went on the wire, final "|" included
    bool failSends = false;
    std::string& ReceiveBuffer() override { return buffer; }
    bool Send(const std::string& bytes) override {
        if (failSends) return false;
        sent.push_back(bytes);
        return true;
    }
};
