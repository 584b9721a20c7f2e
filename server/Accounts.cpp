#include "Accounts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <argon2.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "Connections.h"

namespace mgserver {

namespace {

std::string S(const QVariant& v) {
    return v.toString().toStdString();
}

const char* ListName(Accounts::List list) {
    return list == Accounts::List::Ignore ? "ignore" : "friends";
}

} // namespace

Accounts::Accounts(HashCost cost) : m_cost(cost) {
    static std::atomic<int> serial{0};
    m_connection = "accounts" + QString::number(++serial);
}

Accounts::~Accounts() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid()) db.close();
    }
    if (QSqlDatabase::contains(m_connection)) QSqlDatabase::removeDatabase(m_connection);
}

bool Accounts::Open(const QString& path, QString* error) {
    m_cache = {};
    m_path = path;
    // Only the server may read the accounts: the file is created private (SQLite gives its journal
    // the file's mode), and one left readable by an older server is made private.
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) ::chmod((file + journal).constData(), 0600);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL",
          "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY COLLATE NOCASE, hash TEXT NOT NULL, "
          "email TEXT NOT NULL, language TEXT NOT NULL, created INTEGER NOT NULL)",
          "CREATE TABLE IF NOT EXISTS lists (owner TEXT NOT NULL COLLATE NOCASE, list TEXT NOT NULL, "
          "name TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY (owner, list, name))",
          "CREATE TABLE IF NOT EXISTS wallets (name TEXT PRIMARY KEY COLLATE NOCASE, "
          "chips INTEGER NOT NULL CHECK (chips >= 0), vip_until INTEGER NOT NULL)",
          "CREATE TABLE IF NOT EXISTS figures (name TEXT NOT NULL COLLATE NOCASE, game TEXT NOT NULL, "
          "rating INTEGER NOT NULL, chips INTEGER NOT NULL CHECK (chips >= 0), results INTEGER NOT NULL, "
          "PRIMARY KEY (name, game))",
          "CREATE TABLE IF NOT EXISTS participants (name TEXT NOT NULL COLLATE NOCASE, game TEXT NOT NULL, "
          "games INTEGER NOT NULL, points INTEGER NOT NULL, entered INTEGER NOT NULL, PRIMARY KEY (name, game))"}) {
        if (!q.exec(sql)) {
            if (error) *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

std::string Accounts::Hash(const std::string& password) const {
    unsigned char salt[16];
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(salt), reinterpret_cast<quint32*>(salt + 16));
    const std::size_t len = argon2_encodedlen(m_cost.passes, m_cost.memoryKiB, 1, sizeof salt, 32, Argon2_id);
    std::string encoded(len, '\0');
    if (argon2id_hash_encoded(m_cost.passes, m_cost.memoryKiB, 1, password.data(), password.size(), salt,
                              sizeof salt, 32, encoded.data(), encoded.size()) != ARGON2_OK)
        return {};
    encoded.resize(encoded.find('\0') == std::string::npos ? encoded.size() : encoded.find('\0'));
    return encoded;
}

bool Accounts::Matches(const std::string& hash, const std::string& password) {
    return !hash.empty() && argon2id_verify(hash.c_str(), password.data(), password.size()) == ARGON2_OK;
}

Accounts::Added Accounts::Register(const std::string& name, const std::string& password, const std::string& email,
                                   const std::string& language) {
    if (!Find(name).empty()) return Added::Taken;
    return RegisterHashed(name, Hash(password), email, language);
}

Accounts::Added Accounts::RegisterHashed(const std::string& name, const std::string& hash, const std::string& email,
                                         const std::string& language) {
    if (!Find(name).empty()) return Added::Taken;
    if (hash.empty()) return Added::Failed;
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("INSERT INTO accounts (name, hash, email, language, created) VALUES (?, ?, ?, ?, strftime('%s'))");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(hash));
    q.addBindValue(ToQString(email));
    q.addBindValue(ToQString(language));
    if (!q.exec()) {
        LogLine("accounts", "cannot store an account: " + q.lastError().text());
        return Find(name).empty() ? Added::Failed : Added::Taken;
    }
    return Added::Ok;
}

std::string Accounts::Verify(const std::string& name, const std::string& password) {
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT name, hash FROM accounts WHERE name = ?");
    q.addBindValue(ToQString(name));
    if (!q.exec() || !q.next()) return {};
    return Matches(S(q.value(1)), password) ? S(q.value(0)) : std::string();
}

std::string Accounts::StoredHash(const std::string& name, std::string* hash) {
    hash->clear();
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT name, hash FROM accounts WHERE name = ?");
    q.addBindValue(ToQString(name));
    if (!q.exec() || !q.next()) return {};
    *hash = S(q.value(1));
    return S(q.value(0));
}

bool Accounts::ChangePassword(const std::string& name, const std::string& oldPassword,
                              const std::string& newPassword) {
    if (Verify(name, oldPassword).empty()) return false;
    return SetHash(name, Hash(newPassword));
}

bool Accounts::SetHash(const std::string& name, const std::string& hash) {
    if (hash.empty()) return false;
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE accounts SET hash = ? WHERE name = ?");
    q.addBindValue(ToQString(hash));
    q.addBindValue(ToQString(name));
    return q.exec() && q.numRowsAffected() == 1;
}

std::string Accounts::Find(const std::string& name) {
    return Cached(m_cache.found, name, [&] { return LoadFind(name); });
}

std::vector<std::string> Accounts::Names(const std::string& owner, List list) {
    const auto key = std::make_pair(owner, static_cast<int>(list));
    if (const auto it = m_cache.names.find(key); it != m_cache.names.end()) return it->second;
    auto names = LoadNames(owner, list);
    if (m_cache.Size() > 50000) m_cache = {};
    return m_cache.names.emplace(key, std::move(names)).first->second;
}

Accounts::Figures Accounts::GameFigures(const std::string& name, const std::string& game) {
    return Cached(m_cache.figures, name + '\n' + game, [&] { return LoadFigures(name, game); });
}

std::int64_t Accounts::Chips(const std::string& name) {
    return Cached(m_cache.chips, name, [&] { return LoadChips(name); });
}

std::int64_t Accounts::VipUntil(const std::string& name) {
    return Cached(m_cache.vipUntil, name, [&] { return LoadVipUntil(name); });
}

Accounts::Entry Accounts::TournamentEntry(const std::string& name, const std::string& game) {
    return Cached(m_cache.entries, name + '\n' + game, [&] { return LoadEntry(name, game); });
}

std::string Accounts::LoadFind(const std::string& name) {
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT name FROM accounts WHERE name = ?");
    q.addBindValue(ToQString(name));
    if (!q.exec() || !q.next()) return {};
    return S(q.value(0));
}

int Accounts::Count() {
    if (m_cache.count) return *m_cache.count;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (!q.exec("SELECT COUNT(*) FROM accounts") || !q.next()) return 0;
    m_cache.count = q.value(0).toInt();
    return *m_cache.count;
}

std::vector<std::string> Accounts::NamesStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT name FROM accounts WHERE substr(lower(name), 1, ?) = lower(?)");
    q.addBindValue(static_cast<int>(prefix.size()));
    q.addBindValue(ToQString(prefix));
    if (q.exec())
        while (q.next()) names.push_back(S(q.value(0)));
    return names;
}

std::vector<std::string> Accounts::LoadNames(const std::string& owner, List list) {
    std::vector<std::string> names;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT name FROM lists WHERE owner = ? AND list = ? ORDER BY rowid");
    q.addBindValue(ToQString(owner));
    q.addBindValue(ListName(list));
    if (q.exec())
        while (q.next()) names.push_back(S(q.value(0)));
    return names;
}

void Accounts::AddName(const std::string& owner, List list, const std::string& name) {
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("INSERT OR IGNORE INTO lists (owner, list, name) VALUES (?, ?, ?)");
    q.addBindValue(ToQString(owner));
    q.addBindValue(ListName(list));
    q.addBindValue(ToQString(name));
    q.exec();
}

void Accounts::RemoveName(const std::string& owner, List list, const std::string& name) {
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("DELETE FROM lists WHERE owner = ? AND list = ? AND name = ?");
    q.addBindValue(ToQString(owner));
    q.addBindValue(ListName(list));
    q.addBindValue(ToQString(name));
    q.exec();
}

} // namespace mgserver
