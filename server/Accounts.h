#pragma once
// Accounts in SQLite: names, argon2id password hashes with a random salt each, and each account's
// friends and ignore lists. Passwords never reach the file or the log in the clear.
#include <QString>

#include <cstdint>
#include <string>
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

    enum class Added { Ok, Taken, Failed };
    Added Register(const std::string& name, const std::string& password, const std::string& email,
                   const std::string& language);
    // The stored spelling of the name when the password is right, else "".
    std::string Verify(const std::string& name, const std::string& password);
    bool ChangePassword(const std::string& name, const std::string& oldPassword, const std::string& newPassword);
    // The stored spelling, or "" when there is no such account.
    std::string Find(const std::string& name);
    int Count();

    enum class List { Ignore, Friends };
    std::vector<std::string> Names(const std::string& owner, List list);
    void AddName(const std::string& owner, List list, const std::string& name);
    void RemoveName(const std::string& owner, List list, const std::string& name);

    std::string Hash(const std::string& password) const;
    static bool Matches(const std::string& hash, const std::string& password);

private:
    QString m_connection;
    HashCost m_cost;
};

} // namespace mgserver
