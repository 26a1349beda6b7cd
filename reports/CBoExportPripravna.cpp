#include "reports/CBoExportPripravna.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

CBoExportPripravna::CBoExportPripravna(QString zaklad, QRegularExpression nazvy)
    : m_zaklad(std::move(zaklad)), m_nazvy(std::move(nazvy))
{
}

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
    // What an earlier run of these files left in the base folder's tree goes first.
    QDirIterator stare(m_zaklad, QDir::Files, QDirIterator::Subdirectories);
    std::vector<QString> smazat;
    while (stare.hasNext()) {
        const QString cesta = stare.next();
        if (cesta.startsWith(pripravna + QLatin1Char('/')))
            continue;
        if (m_nazvy.match(stare.fileName()).hasMatch())
            smazat.push_back(cesta);
    }
    for (const QString& cesta : smazat)
        QFile::remove(cesta);
    for (const QString& relativni : m_soubory) {
        const QString cil = QDir(m_zaklad).filePath(relativni);
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::remove(cil);
        if (!QFile::rename(QDir(pripravna).filePath(relativni), cil)) {
            m_chyba = QDir::toNativeSeparators(cil);
            return false;
        }
    }
    return true;
}
