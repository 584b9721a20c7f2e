#pragma once
// A bare Belote core with hands set by hand, for the tests of the card codes, the queries, the
// announcements, the pictures and the drawing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "games/belote/Belot.h"

class BeloteCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<CBelot>();
        game->m_PlayerCount = 4;
    }
    // The seat's hand from its first slot; the rest of its slots empty.
    void Hand(int seat, std::initializer_list<int> cards) {
        int slot = 8 * seat - 7;
        for (int i = slot; i < slot + 8; ++i) game->m_Hand[static_cast<std::size_t>(i)] = 0;
        for (int c : cards) game->m_Hand[static_cast<std::size_t>(slot++)] = c;
    }
    int& HandSlot(int slot) { return game->m_Hand[static_cast<std::size_t>(slot)]; }
    std::unique_ptr<CBelot> game;
};
