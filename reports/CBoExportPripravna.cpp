#include "reports/CBoExportPripravna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

CBoExportPripravna::CBoExportPripravna(QString zaklad)
    : m_zaklad(std::move(zaklad)), m_slozka(m_zaklad)
{
}

QString CBoExportPripravna::Cesta(const QString& relativni)
{
    if (!m_otevrena) {
        if (!QDir().mkpath(m_zaklad)) {
            m_chyba = QDir::toNativeSeparators(m_zaklad);
            return {};
        }
        // Opening takes away first what the folders of killed runs left there.
        if (!m_slozka.Open()) {
            m_chyba = m_slozka.ErrorString();
            return {};
        }
        m_otevrena = true;
    }
    // The private folder holds files only: each staged under its number, which keeps two
    // files of one name in different subfolders apart, and its own name for its extension.
    const QString nazev =
        QString::number(m_soubory.size()) + QLatin1Char('-') + QFileInfo(relativni).fileName();
    m_soubory.emplace_back(nazev, relativni);
    return m_slozka.FilePath(nazev);
}

bool CBoExportPripravna::Presunout()
{
    // Only the files of the names this run wrote are replaced: whatever else lies in the tree,
    // also of names like these, is not this run's to remove.
    for (const auto& [nazev, relativni] : m_soubory) {
        const QString cil = QDir(m_zaklad).filePath(relativni);
        // One rename that replaces the earlier file: the name holds the old file or the new.
        std::error_code chyba;
        if (QDir().mkpath(QFileInfo(cil).absolutePath()))
            std::filesystem::rename(QFile::encodeName(m_slozka.FilePath(nazev)).toStdString(),
                                    QFile::encodeName(cil).toStdString(), chyba);
        if (chyba || !QFileInfo::exists(cil)) {
            m_chyba = QDir::toNativeSeparators(cil);
            return false;
        }
    }
    return true;
}
