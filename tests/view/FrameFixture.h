#pragma once
// The real frame with its menu and bars, in a program folder whose translations the test writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "app/Main.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolder(dir.path());
        WriteTranslations();
        CMain::SetLanguage("English");
        res::RegisterAll();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        view = frame->View();
        view->m_FirstTickDone = true;
    }
    void TearDown() override {
        frame.reset();
        CMain::SetLanguage("");
        platform::SetProgramFolder("");
    }
    // The translations the frame starts with, written before the language is chosen.
    virtual void WriteTranslations() = 0;
    void Translation(const std::string& folder, const std::string& content) {
        platform::MakeDirectories(dir.path() + "files/translations/" + folder);
        dir.Write("files/translations/" + folder + "/translations.js", content);
    }

    testkit::TempDir dir;
    std::unique_ptr<CMainFrame> frame;
    CPlenvoView* view = nullptr;
};
