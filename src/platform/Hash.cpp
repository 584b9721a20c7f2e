#include "platform/Hash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace platform {

std::string Sha256Hex(std::string_view bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

bool Sha256OfFile(const std::string& path, std::string& hex) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads in blocks: a package may be large.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return false;
    hex = hash.result().toHex().toStdString();
    return true;
}

} // namespace platform
