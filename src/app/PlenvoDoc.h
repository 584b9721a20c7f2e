#pragma once
// The document of the single-document frame: it holds no data.
class CPlenvoDoc {
public:
    virtual ~CPlenvoDoc() = default;
    bool OnNewDocument() { return true; }
    void Serialize() {}
};
