#include "reports/CBoExportPripravna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

CBoExportPripravna::CBoExportPripravna(QString zaklad) : m_zaklad(std::move(zaklad)) {}

CBoExportPripravna::~CBoExportPripravna() = default;

QString CBoExportPripravna::Cesta(const QString& relativni)
{
    if (!m_slozka) {
        if (!QDir().mkpath(m_zaklad)) {
            m_chyba = QDir::toNativeSeparators(m_zaklad);
            return {};
        }
        m_slozka = std::make_unique<QTemporaryDir>(
            QDir(m_zaklad).filePath(QStringLiteral(".zulpas-XXXXXX")));
        if (!m_slozka->isValid()) {
            m_chyba = m_slozka->errorString();
            m_slozka.reset();
            return {};
        }
    }
    const QString cesta = QDir(m_slozka->path()).filePath(relativni);
    if (!QDir().mkpath(QFileInfo(cesta).absolutePath())) {
        m_chyba = QDir::toNativeSeparators(QFileInfo(cesta).absolutePath());
        return {};
    }
    m_soubory.push_back(relativni);
    return cesta;
}

bool CBoExportPripravna::Presunout()
{
    if (!m_slozka)
        return true;
    const QString pripravna = m_slozka->path();
    // Only the files of the names this run wrote are replaced: whatever else lies in the tree,
    // also of names like these, is not this run's to remove.
    for (const QString& relativni : m_soubory) {
        const QString cil = QDir(m_zaklad).filePath(relativni);
        // One rename that replaces the earlier file: the name holds the old file or the new.
        std::error_code chyba;
        if (QDir().mkpath(QFileInfo(cil).absolutePath()))
            std::filesystem::rename(
                QFile::encodeName(QDir(pripravna).filePath(relativni)).toStdString(),
                QFile::encodeName(cil).toStdString(), chyba);
        if (chyba || !QFileInfo::exists(cil)) {
            m_chyba = QDir::toNativeSeparators(cil);
            return false;
        }
    }
    return true;
}
