#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/Log.h"
#include "platform/qt/QtWnd.h"

namespace platform {
namespace {

struct ProfileState {
    std::mutex mutex;
    std::string registryKey = "Morvanti Games";
    std::string profileName = "Morvanti Games";
    std::unique_ptr<QSettings> settings;
};

ProfileState& State() {
    static ProfileState* state = new ProfileState; // lives to the end of the process
    return *state;
}

std::string PathLocked(const ProfileState& st) {
    if (const char* env = std::getenv("MORVANTI_SETTINGS"); env && *env) return env;
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + "/.config";
    return (config + "/" + qt::ToQ(st.registryKey) + "/" + qt::ToQ(st.profileName) + ".ini").toStdString();
}

QSettings& Open(ProfileState& st) {
    if (!st.settings) {
        const QString path = qt::ToQ(PathLocked(st));
        QDir().mkpath(QFileInfo(path).absolutePath());
        st.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    return *st.settings;
}

// QSettings escapes every character of a key outside letters, digits, "-", "_" and "." in the INI
// file, so keys such as "Speed[2]" round-trip with their case.
QString KeyOf(const std::string& section, const std::string& key) {
    return section.empty() ? qt::ToQ(key) : qt::ToQ(section) + "/" + qt::ToQ(key);
}

bool Flush(QSettings& s, const std::string& key) {
    s.sync();
    if (s.status() != QSettings::NoError) {
        Log("profile", "cannot write settings file " + s.fileName().toStdString() + " (key " + key + ")");
        return false;
    }
    return true;
}

} // namespace

void SetRegistryKey(const std::string& key) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    st.registryKey = key;
    st.settings.reset();
}

void SetProfileName(const std::string& name) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    st.profileName = name;
    st.settings.reset();
}

std::string ProfileFilePath() {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    return st.settings ? st.settings->fileName().toStdString() : PathLocked(st);
}

void FlushProfile() {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    if (st.settings) Flush(*st.settings, "(all)");
}

int GetProfileInt(const std::string& section, const std::string& key, int def) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    const QVariant v = Open(st).value(KeyOf(section, key));
    if (!v.isValid()) return def;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

std::string GetProfileString(const std::string& section, const std::string& key, const std::string& def) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    const QVariant v = Open(st).value(KeyOf(section, key));
    if (!v.isValid()) return def;
    // A hand-edited value with an unquoted comma reads back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(",").toStdString();
    return v.toString().toStdString();
}

bool WriteProfileInt(const std::string& section, const std::string& key, int value) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    QSettings& s = Open(st);
    s.setValue(KeyOf(section, key), value);
    return Flush(s, key);
}

bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    QSettings& s = Open(st);
    s.setValue(KeyOf(section, key), qt::ToQ(value));
    return Flush(s, key);
}

bool DeleteProfileValue(const std::string& section, const std::string& key) {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    QSettings& s = Open(st);
    s.remove(KeyOf(section, key));
    return Flush(s, key);
}

void ResetProfile() {
    auto& st = State();
    std::lock_guard lock(st.mutex);
    st.settings.reset();
}

} // namespace platform
