#pragma once
// Accounts in SQLite: names, argon2id password hashes with a random salt each, each account's friends
// and ignore lists, its chips and VIP time, its rating and chips in every game, and its place in each
// game's tournament. Passwords never reach the file or the log in the clear. Chips are kept in hundredths.
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mgserver {

struct HashCost {
    std::uint32_t passes = 2;
    std::uint32_t memoryKiB = 19 * 1024;
};

class Accounts {
public:
    explicit Accounts(HashCost cost = {});
    ~Accounts();
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    bool Open(const QString& path, QString* error);
    const QString& Path() const { return m_path; }
    // Forgets what was read: another connection has written the file.
    void ClearCache() { m_cache = {}; }

    enum class Added { Ok, Taken, Failed };
    Added Register(const std::string& name, const std::string& password, const std::string& email,
                   const std::string& language);
    // The stored spelling of the name when the password is right, else "".
    std::string Verify(const std::string& name, const std::string& password);
    // The stored spelling and the password hash of an account (to check on another thread with
    // Matches), or "" for both.
    std::string StoredHash(const std::string& name, std::string* hash);
    bool ChangePassword(const std::string& name, const std::string& oldPassword, const std::string& newPassword);
    // The stored spelling, or "" when there is no such account.
    std::string Find(const std::string& name);
    int Count();
    // The stored spellings of the names that begin with `prefix` (any case).
    std::vector<std::string> NamesStartingWith(const std::string& prefix);

    enum class List { Ignore, Friends };
    std::vector<std::string> Names(const std::string& owner, List list);
    void AddName(const std::string& owner, List list, const std::string& name);
    void RemoveName(const std::string& owner, List list, const std::string& name);

    // What a new account starts with.
    static constexpr int kStartRating = 30;
    static constexpr std::int64_t kStartChips = 100000; // 1000 chips

    // A registered name's figures in one game (the starting ones until something is recorded).
    struct Figures {
        int rating = kStartRating;
        std::int64_t gameChips = kStartChips;
        int results = 0;
    };
    Figures GameFigures(const std::string& name, const std::string& game);
    std::int64_t Chips(const std::string& name);
    // Calendar second at which the VIP time ends; 0 when there never was any.
    std::int64_t VipUntil(const std::string& name);

    enum class Paid { Ok, Short, Failed };
    // Each takes the price from the chips and does its work in one transaction: all of it or nothing.
    Paid BuyVip(const std::string& name, std::int64_t price, std::int64_t seconds, std::int64_t now);
    Paid DeleteResults(const std::string& name, const std::string& game, std::int64_t price);
    Paid RestartTournament(const std::string& name, const std::string& game, std::int64_t price);
    Paid Charge(const std::string& name, std::int64_t price);
    // Gives back what a charge took.
    bool Credit(const std::string& name, std::int64_t amount);
    // Sets figures outright (the games' results and the tests).
    bool SetFigures(const std::string& name, const std::string& game, const Figures& f);
    bool SetChips(const std::string& name, std::int64_t chips);
    bool SetVipUntil(const std::string& name, std::int64_t until);

    // The tournament of a game: who takes part, their games and points, and the places.
    struct Entry {
        bool in = false;
        int games = 0;
        int points = 0;
        int place = 0;        // 1 for the most points; among equal points the earlier entrant first
        int participants = 0; // everybody in this game's tournament
    };
    bool EnterTournament(const std::string& name, const std::string& game);
    Entry TournamentEntry(const std::string& name, const std::string& game);
    bool CountTournamentGame(const std::string& name, const std::string& game);
    bool AddTournamentPoints(const std::string& name, const std::string& game, int points);

    // A new account whose password was hashed beforehand (on a worker, with Hash).
    Added RegisterHashed(const std::string& name, const std::string& hash, const std::string& email,
                         const std::string& language);
    bool SetHash(const std::string& name, const std::string& hash);

    // Thread-safe: they touch no database.
    std::string Hash(const std::string& password) const;
    static bool Matches(const std::string& hash, const std::string& password);

private:
    // What the lobby reads again and again, kept until the next write of any kind: a lobby request
    // costs no query.
    struct Cache {
        std::optional<int> count;
        std::unordered_map<std::string, std::string> found;
        std::unordered_map<std::string, Figures> figures;
        std::unordered_map<std::string, std::int64_t> chips, vipUntil;
        std::unordered_map<std::string, Entry> entries;
        std::map<std::pair<std::string, int>, std::vector<std::string>> names;
        std::size_t Size() const {
            return found.size() + figures.size() + chips.size() + vipUntil.size() + entries.size() + names.size();
        }
    };
    // Empties the cache where it is made and again where it ends (a write's own reads may refill it).
    struct Forget {
        explicit Forget(Cache& c) : cache(c) { cache = {}; }
        ~Forget() { cache = {}; }
        Forget(const Forget&) = delete;
        Forget& operator=(const Forget&) = delete;
        Cache& cache;
    };
    template <class Map, class Load>
    auto Cached(Map& map, const std::string& key, Load load) -> typename Map::mapped_type {
        if (const auto it = map.find(key); it != map.end()) return it->second;
        auto value = load();
        if (m_cache.Size() > 50000) m_cache = {};
        return map.emplace(key, value).first->second;
    }
    std::string LoadFind(const std::string& name);
    Figures LoadFigures(const std::string& name, const std::string& game);
    std::int64_t LoadChips(const std::string& name);
    std::int64_t LoadVipUntil(const std::string& name);
    Entry LoadEntry(const std::string& name, const std::string& game);
    std::vector<std::string> LoadNames(const std::string& owner, List list);

    bool EnsureWallet(const std::string& name);
    bool EnsureFigures(const std::string& name, const std::string& game);
    template <class Work>
    Paid Pay(const std::string& name, std::int64_t price, Work work);

    QString m_connection;
    QString m_path;
    HashCost m_cost;
    Cache m_cache;
};

} // namespace mgserver
