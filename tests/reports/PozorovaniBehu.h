#pragma once

// What a report run killed at any moment leaves: before each statement the run's connection
// executes, another connection to the same file reads what is committed then, which is what a
// kill before that statement would leave on the disk.

#include "db/CDaoSqlitePrikaz.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utility>
#include <vector>

class PozorovaniBehu
{
public:
    // `datum` counts the report's data rows with a creation date, `radky` the work-table rows.
    PozorovaniBehu(const QString& soubor, QByteArray datum, QByteArray radky)
        : m_datum(std::move(datum)), m_radky(std::move(radky))
    {
        sqlite3_open_v2(QFile::encodeName(soubor).constData(), &m_cteni, SQLITE_OPEN_READONLY,
                        nullptr);
    }
    ~PozorovaniBehu()
    {
        Prestat();
        sqlite3_close(m_cteni);
    }
    PozorovaniBehu(const PozorovaniBehu&) = delete;
    PozorovaniBehu& operator=(const PozorovaniBehu&) = delete;

    // Reads before each statement of the connection from now on.
    void Sledovat(void* spojeni)
    {
        m_spojeni = static_cast<sqlite3*>(spojeni);
        sqlite3_trace_v2(m_spojeni, SQLITE_TRACE_STMT, &PozorovaniBehu::sleduj, this);
    }
    void Prestat()
    {
        if (m_spojeni)
            sqlite3_trace_v2(m_spojeni, 0, nullptr, nullptr);
        m_spojeni = nullptr;
    }
    // What stood committed now: whether a creation date stands, and the rows.
    std::pair<bool, qint32> Stav() const
    {
        return {hodnota(m_datum.constData()) > 0, hodnota(m_radky.constData())};
    }
    // The states seen, one before each statement.
    const std::vector<std::pair<bool, qint32>>& Stavy() const { return m_stavy; }
    // A run that replaced `drivejsich` rows by `novych` left, killed before any statement,
    // the earlier rows with their date first, and then under a date only the earlier rows or
    // the new ones, never none or a part.
    void OveritCele(qint32 drivejsich, qint32 novych) const
    {
        ASSERT_GT(m_stavy.size(), 10u);
        EXPECT_EQ(m_stavy.front(), std::pair(true, drivejsich));
        for (const auto& [datum, radky] : m_stavy) {
            if (datum) {
                EXPECT_TRUE(radky == drivejsich || radky == novych) << radky;
            }
        }
    }

private:
    static int sleduj(unsigned, void* kontext, void*, void*)
    {
        auto& p = *static_cast<PozorovaniBehu*>(kontext);
        p.m_stavy.push_back(p.Stav());
        return 0;
    }
    qint32 hodnota(const char* sql) const
    {
        int kod = SQLITE_OK;
        const CDaoSqlitePrikaz prikaz = CDaoSqlitePripravit(m_cteni, sql, kod);
        return prikaz && sqlite3_step(prikaz.get()) == SQLITE_ROW
                   ? sqlite3_column_int(prikaz.get(), 0)
                   : -1;
    }

    QByteArray m_datum;
    QByteArray m_radky;
    sqlite3* m_cteni = nullptr;
    sqlite3* m_spojeni = nullptr;
    std::vector<std::pair<bool, qint32>> m_stavy;
};
