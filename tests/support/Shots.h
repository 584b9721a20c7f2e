#pragma once
// Screenshots for looking at by eye: written only when MG_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/System.h"
#include "platform/testkit/TestKit.h"

inline void SaveShot(CWnd& wnd, const std::string& name) {
    const char* dir = std::getenv("MG_SHOT_DIR");
    if (!dir || !*dir) return;
    platform::MakeDirectories(dir);
    EXPECT_TRUE(testkit::SaveWindowPng(wnd, std::string(dir) + "/" + name));
}
