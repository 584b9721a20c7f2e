// The accounts' figures: chips, VIP time, ratings per game and the tournaments.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "Accounts.h"
#include "Connections.h"

namespace mgserver {

namespace {

bool Exec(QSqlQuery& q) {
    if (q.exec()) return true;
    LogLine("accounts", "query failed: " + q.lastError().text());
    return false;
}

} // namespace

bool Accounts::EnsureWallet(const std::string& name) {
    const Forget forget(m_cache);
    if (Find(name).empty()) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("INSERT OR IGNORE INTO wallets (name, chips, vip_until) VALUES (?, ?, 0)");
    q.addBindValue(ToQString(name));
    q.addBindValue(static_cast<qlonglong>(kStartChips));
    return Exec(q);
}

bool Accounts::EnsureFigures(const std::string& name, const std::string& game) {
    const Forget forget(m_cache);
    if (Find(name).empty()) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("INSERT OR IGNORE INTO figures (name, game, rating, chips, results) VALUES (?, ?, ?, ?, 0)");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    q.addBindValue(kStartRating);
    q.addBindValue(static_cast<qlonglong>(kStartChips));
    return Exec(q);
}

Accounts::Figures Accounts::LoadFigures(const std::string& name, const std::string& game) {
    Figures f;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT rating, chips, results FROM figures WHERE name = ? AND game = ?");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    if (Exec(q) && q.next()) {
        f.rating = q.value(0).toInt();
        f.gameChips = q.value(1).toLongLong();
        f.results = q.value(2).toInt();
    }
    return f;
}

std::int64_t Accounts::LoadChips(const std::string& name) {
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT chips FROM wallets WHERE name = ?");
    q.addBindValue(ToQString(name));
    return Exec(q) && q.next() ? q.value(0).toLongLong() : kStartChips;
}

std::int64_t Accounts::LoadVipUntil(const std::string& name) {
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT vip_until FROM wallets WHERE name = ?");
    q.addBindValue(ToQString(name));
    return Exec(q) && q.next() ? q.value(0).toLongLong() : 0;
}

template <class Work> Accounts::Paid Accounts::Pay(const std::string& name, std::int64_t price, Work work) {
    const Forget forget(m_cache);
    if (price < 0 || !EnsureWallet(name)) return Paid::Failed;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    if (!db.transaction()) return Paid::Failed;
    QSqlQuery q(db);
    q.prepare("UPDATE wallets SET chips = chips - ? WHERE name = ? AND chips >= ?");
    q.addBindValue(static_cast<qlonglong>(price));
    q.addBindValue(ToQString(name));
    q.addBindValue(static_cast<qlonglong>(price));
    if (!Exec(q)) {
        db.rollback();
        return Paid::Failed;
    }
    if (q.numRowsAffected() != 1) {
        db.rollback();
        return Paid::Short;
    }
    if (!work(db) || !db.commit()) {
        db.rollback();
        return Paid::Failed;
    }
    return Paid::Ok;
}

Accounts::Paid Accounts::Charge(const std::string& name, std::int64_t price) {
    return Pay(name, price, [](QSqlDatabase&) { return true; });
}

bool Accounts::Credit(const std::string& name, std::int64_t amount) {
    const Forget forget(m_cache);
    if (amount < 0) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE wallets SET chips = chips + ? WHERE name = ?");
    q.addBindValue(static_cast<qlonglong>(amount));
    q.addBindValue(ToQString(name));
    return Exec(q) && q.numRowsAffected() == 1;
}

Accounts::Paid Accounts::BuyVip(const std::string& name, std::int64_t price, std::int64_t seconds,
                                std::int64_t now) {
    if (seconds <= 0) return Paid::Failed;
    return Pay(name, price, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare("UPDATE wallets SET vip_until = MAX(vip_until, ?) + ? WHERE name = ?");
        q.addBindValue(static_cast<qlonglong>(now));
        q.addBindValue(static_cast<qlonglong>(seconds));
        q.addBindValue(ToQString(name));
        return Exec(q) && q.numRowsAffected() == 1;
    });
}

Accounts::Paid Accounts::DeleteResults(const std::string& name, const std::string& game, std::int64_t price) {
    return Pay(name, price, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare("UPDATE figures SET rating = ?, results = 0 WHERE name = ? AND game = ?");
        q.addBindValue(kStartRating);
        q.addBindValue(ToQString(name));
        q.addBindValue(ToQString(game));
        return Exec(q);
    });
}

Accounts::Paid Accounts::RestartTournament(const std::string& name, const std::string& game,
                                           std::int64_t price) {
    if (!TournamentEntry(name, game).in) return Paid::Failed;
    return Pay(name, price, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare("UPDATE participants SET games = 0, points = 0 WHERE name = ? AND game = ?");
        q.addBindValue(ToQString(name));
        q.addBindValue(ToQString(game));
        return Exec(q) && q.numRowsAffected() == 1;
    });
}

bool Accounts::SetFigures(const std::string& name, const std::string& game, const Figures& f) {
    const Forget forget(m_cache);
    if (f.gameChips < 0 || !EnsureFigures(name, game)) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE figures SET rating = ?, chips = ?, results = ? WHERE name = ? AND game = ?");
    q.addBindValue(f.rating);
    q.addBindValue(static_cast<qlonglong>(f.gameChips));
    q.addBindValue(f.results);
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    return Exec(q);
}

bool Accounts::SetChips(const std::string& name, std::int64_t chips) {
    const Forget forget(m_cache);
    if (chips < 0 || !EnsureWallet(name)) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE wallets SET chips = ? WHERE name = ?");
    q.addBindValue(static_cast<qlonglong>(chips));
    q.addBindValue(ToQString(name));
    return Exec(q);
}

bool Accounts::SetVipUntil(const std::string& name, std::int64_t until) {
    const Forget forget(m_cache);
    if (!EnsureWallet(name)) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE wallets SET vip_until = ? WHERE name = ?");
    q.addBindValue(static_cast<qlonglong>(until));
    q.addBindValue(ToQString(name));
    return Exec(q);
}

bool Accounts::EnterTournament(const std::string& name, const std::string& game) {
    const Forget forget(m_cache);
    if (Find(name).empty()) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("INSERT OR IGNORE INTO participants (name, game, games, points, entered) "
              "VALUES (?, ?, 0, 0, (SELECT COALESCE(MAX(entered), 0) + 1 FROM participants))");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    return Exec(q);
}

Accounts::Entry Accounts::LoadEntry(const std::string& name, const std::string& game) {
    Entry e;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("SELECT COUNT(*) FROM participants WHERE game = ?");
    q.addBindValue(ToQString(game));
    if (Exec(q) && q.next()) e.participants = q.value(0).toInt();
    q.prepare("SELECT p.games, p.points, (SELECT COUNT(*) FROM participants o WHERE o.game = p.game AND "
              "(o.points > p.points OR (o.points = p.points AND o.entered < p.entered))) "
              "FROM participants p WHERE p.name = ? AND p.game = ?");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    if (Exec(q) && q.next()) {
        e.in = true;
        e.games = q.value(0).toInt();
        e.points = q.value(1).toInt();
        e.place = q.value(2).toInt() + 1;
    }
    return e;
}

bool Accounts::CountTournamentGame(const std::string& name, const std::string& game) {
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE participants SET games = games + 1 WHERE name = ? AND game = ?");
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    return Exec(q) && q.numRowsAffected() == 1;
}

bool Accounts::AddTournamentPoints(const std::string& name, const std::string& game, int points) {
    const Forget forget(m_cache);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare("UPDATE participants SET points = points + ? WHERE name = ? AND game = ?");
    q.addBindValue(points);
    q.addBindValue(ToQString(name));
    q.addBindValue(ToQString(game));
    return Exec(q) && q.numRowsAffected() == 1;
}

} // namespace mgserver
