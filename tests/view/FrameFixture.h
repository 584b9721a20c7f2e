#pragma once
// The real frame with its menu and bars, in a program folder whose translations the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "app/Main.h"
#include "platform/App.h"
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

// The frame as the main window at a game's table: the table's picture folders of the build linked
// into the test's program folder, no new-version notice, no scripted answer left over.
class TableFrameFixture : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUpTable(std::initializer_list<const char*> folders) {
        built = platform::ProgramFolder();
        FrameFixture::SetUp();
        for (const char* folder : folders) {
            const std::filesystem::path to = dir.path() + folder;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::create_directory_symlink(built + folder, to);
        }
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
        testkit::Script().Clear();
    }
    void TearDown() override {
        testkit::Script().Clear();
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }

    std::string built; // the build's program folder
};
