// Every game's letter table against the server's rows: each letter the server delivers to a client
// of the game is one the client knows, with as many fields as the server sends. A client that reads
// fewer leaves the rest in its buffer, read as the next message; one that reads more waits for ever.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Games.h"
#include "common/GameFacts.h"
#include "games/GameFactory.h"
#include "games/table/Messages.h"
#include "view/GameEntry.h"

namespace {

TEST(GameLetterTables, EveryLetterTheServerDeliversHasTheFieldsItSends) {
    int games = 0;
    for (const gamefacts::Table& t : gamefacts::kTables) {
        const std::string id(t.gameId);
        const mgserver::GameInfo* info = mgserver::FindGame(std::string(t.title), false);
        ASSERT_NE(info, nullptr) << id;
        if (info->relay.size() <= 1 || info->received.empty())
            continue; // only the refusal: no online letters yet
        const std::unique_ptr<CGameEntry> entry = games::MakeOnlineGame(id, t.arg);
        if (!entry) continue;
        const auto* letters = dynamic_cast<const table::MessageGame*>(entry.get());
        ASSERT_NE(letters, nullptr) << id;
        ++games;
        for (const auto& [letter, layout] : info->received) {
            SCOPED_TRACE(id + " \"" + std::string(1, letter) + "\"");
            // A chip table's seat list holds two fields per seat of the table.
            if (info->events.seatList && letter == info->events.seatList) continue;
            const table::Letter* known = nullptr;
            for (const table::Letter& l : letters->GameLetters())
                if (l.letter == letter) known = &l;
            ASSERT_NE(known, nullptr) << "the server delivers a letter the client does not know";
            EXPECT_EQ(known->separators, static_cast<int>(layout.size()));
        }
    }
    EXPECT_GE(games, 10);
}

} // namespace
