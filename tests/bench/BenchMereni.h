#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <span>
#include <stdexcept>
#include <vector>

// What the hand-run benchmarks measure alike: the wall and CPU time of a stretch of work, the
// peak memory, and raw prepared inserts of the same rows to compare with.
namespace bench {

// Wall and CPU time since it was made, in milliseconds.
class Stopky
{
public:
    Stopky() : m_cpu(std::clock()) { m_hodiny.start(); }

    qint64 ms() const { return m_hodiny.elapsed(); }
    double msPresne() const { return double(m_hodiny.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return double(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC; }

private:
    QElapsedTimer m_hodiny;
    std::clock_t m_cpu;
};

// The peak resident memory of the process in kB (0 where the system does not tell).
inline long spicka()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& radek : status.readAll().split('\n')) {
        if (radek.startsWith("VmHWM:"))
            return radek.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Inserts every row of the tables into the empty copy, through one prepared statement per
// table, in one transaction; the number of rows.
inline qint64 vlozitPrimo(const QSqlDatabase& zdroj, QSqlDatabase cil,
                          std::span<const char* const> tabulky)
{
    qint64 radku = 0;
    cil.transaction();
    for (const char* tabulka : tabulky) {
        QSqlQuery cteni(zdroj);
        cteni.setForwardOnly(true);
        if (!cteni.exec(QStringLiteral("SELECT * FROM [%1]").arg(QString::fromLatin1(tabulka))))
            continue;
        const QSqlRecord zaznam = cteni.record();
        QStringList sloupce, otazniky;
        for (int c = 0; c < zaznam.count(); ++c) {
            sloupce << QStringLiteral("[%1]").arg(zaznam.fieldName(c));
            otazniky << QStringLiteral("?");
        }
        QSqlQuery vlozeni(cil);
        vlozeni.prepare(
            QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                .arg(QString::fromLatin1(tabulka), sloupce.join(u','), otazniky.join(u',')));
        while (cteni.next()) {
            for (int c = 0; c < zaznam.count(); ++c)
                vlozeni.bindValue(c, cteni.value(c));
            if (!vlozeni.exec())
                throw std::runtime_error(vlozeni.lastError().text().toStdString());
            ++radku;
        }
    }
    cil.commit();
    return radku;
}

// Runs `beh` for each number of employees given as an argument, else for the default ones;
// 0 when every run passed its checks, 2 otherwise.
inline int spustit(int argc, char** argv, std::vector<int> pocty, bool (*beh)(int))
{
    if (argc > 1)
        pocty.clear();
    for (int i = 1; i < argc; ++i)
        pocty.push_back(std::max(1, std::atoi(argv[i])));
    bool ok = true;
    for (const int pocet : pocty)
        ok = beh(pocet) && ok;
    return ok ? 0 : 2;
}

} // namespace bench
