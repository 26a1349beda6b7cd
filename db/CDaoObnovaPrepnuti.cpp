#include "db/CDaoObnovaPrepnuti.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

CDaoObnovaPrepnuti::CDaoObnovaPrepnuti(QString databaze, QString skupina)
    : m_databaze(std::move(databaze)), m_skupina(std::move(skupina))
{
}

bool CDaoObnovaPrepnuti::Zaznamenat() const
{
    if (!QFile::exists(NovaDatabaze()) || (!m_skupina.isEmpty() && !QFile::exists(NovaSkupina())))
        return false;
    // Written whole under a temporary name and renamed: the step exists complete or not at all.
    QSaveFile krok(KrokSoubor());
    if (!krok.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text =
        "restore switch\n" + m_databaze.toUtf8() + '\n' + m_skupina.toUtf8() + '\n';
    return krok.write(text) == text.size() && krok.commit();
}

void CDaoObnovaPrepnuti::odstranitDenik(const QString& cesta)
{
    QFile::remove(cesta + QStringLiteral("-wal"));
    QFile::remove(cesta + QStringLiteral("-shm"));
    QFile::remove(cesta + QStringLiteral("-journal"));
}

bool CDaoObnovaPrepnuti::prepnout(const QString& cesta)
{
    const QString nova = cekajici(cesta);
    // Already in place (a switch stopped after this file and finished again).
    if (!QFile::exists(nova))
        return true;
    // A journal left by the old file would be played into the new one when it is opened.
    odstranitDenik(cesta);
    odstranitDenik(nova);
    std::error_code chyba;
    // One rename that replaces the old file: the path holds the old file or the new one.
    std::filesystem::rename(QFile::encodeName(nova).toStdString(),
                            QFile::encodeName(cesta).toStdString(), chyba);
    return !chyba;
}

bool CDaoObnovaPrepnuti::Uzavrit() const
{
    return QFile::remove(KrokSoubor()) || !QFile::exists(KrokSoubor());
}

void CDaoObnovaPrepnuti::ZahoditRozbalene() const
{
    for (const QString& cesta : {CiziDatabaze(), CiziSkupina()}) {
        if (cesta.isEmpty())
            continue;
        QFile::remove(cesta);
        odstranitDenik(cesta);
    }
}

void CDaoObnovaPrepnuti::Zahodit() const
{
    ZahoditRozbalene();
    for (const QString& cesta : {NovaDatabaze(), NovaSkupina()}) {
        if (cesta.isEmpty())
            continue;
        QFile::remove(cesta);
        odstranitDenik(cesta);
    }
}

CDaoObnovaPrepnuti::Vysledek CDaoObnovaPrepnuti::Dokoncit() const
{
    if (QFile::exists(KrokSoubor())) {
        ZahoditRozbalene();
        if (!PrepnoutDatabazi() || !PrepnoutSkupinu() || !Uzavrit())
            return Vysledek::Chyba;
        return Vysledek::Dokonceno;
    }
    if (!QFile::exists(NovaDatabaze()) && !QFile::exists(NovaSkupina()) &&
        !QFile::exists(CiziDatabaze()) && !QFile::exists(CiziSkupina()))
        return Vysledek::Nic;
    Zahodit();
    return Vysledek::Vraceno;
}
